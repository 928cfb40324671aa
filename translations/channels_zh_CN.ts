<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ChannelAddress</name>
    <message>
        <source>the %1 address %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</source>
        <translation>%1地址 %2 不是地址（地址是四位大写十六进制数字，后面可加 H）</translation>
    </message>
    <message>
        <source>the %1 address %2 leaves no room for the field&apos;s %3 bytes below FFFF (the write would wrap past FFFF into 0000, over another field; the last start it takes is %4)</source>
        <translation>%1地址 %2 以后到 FFFF 为止放不下这个字段的 %3 个字节（写入会越过 FFFF 回到 0000，覆盖别的字段；它最多只能从 %4 开始）</translation>
    </message>
    <message>
        <source>name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>print unit</source>
        <translation>打印单位</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>显示单位</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>打印单位</source>
        <translation>打印单位</translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>%1: the character %2 has no GB2312 code</source>
        <translation>%1：字符 %2 没有 GB2312 编码</translation>
    </message>
    <message>
        <source>%1: %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</source>
        <translation>%1：%2 不是地址（地址是四位大写十六进制数字，后面可加 H）</translation>
    </message>
    <message>
        <source>Channel %1: the %2 stored is not GB2312 text</source>
        <translation>通道 %1：存储的 %2 不是 GB2312 文本</translation>
    </message>
    <message>
        <source>%1 is empty: it needs the header line %2</source>
        <translation>%1 是空的：它需要标题行 %2</translation>
    </message>
    <message>
        <source>%1, line %2: unknown column %3 (the columns are %4)</source>
        <translation>%1，第 %2 行：未知的列 %3（列有 %4）</translation>
    </message>
    <message>
        <source>%1, line %2: the column %3 is given twice</source>
        <translation>%1，第 %2 行：列 %3 出现了两次</translation>
    </message>
    <message>
        <source>%1, line %2: the header lacks the column %3</source>
        <translation>%1，第 %2 行：标题行缺少列 %3</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3</source>
        <translation>%1：有 %2 个字段，而标题行有 %3 个</translation>
    </message>
    <message>
        <source>%1: the channel number %2 is not a whole number</source>
        <translation>%1：通道号 %2 不是整数</translation>
    </message>
    <message>
        <source>%1: the channel number %2 is given again; line %3 has it already (each channel takes one row)</source>
        <translation>%1：通道号 %2 重复了，第 %3 行已有这个通道（每个通道只占一行）</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
</context>
<context>
    <name>ChannelImport</name>
    <message>
        <source>地址表中有通道不能用，没有写入任何内容。
%1:
%2</source>
        <translation>地址表中有通道不能用，没有写入任何内容。
%1:
%2</translation>
    </message>
    <message>
        <source>旧版通道表中有通道不能用，没有写入任何内容。
%1:
%2</source>
        <translation>旧版通道表中有通道不能用，没有写入任何内容。
%1:
%2</translation>
    </message>
    <message>
        <source>地址表读不出，没有写入任何内容。
%1</source>
        <translation>地址表读不出，没有写入任何内容。
%1</translation>
    </message>
    <message>
        <source>旧版通道表读不出，没有写入任何内容。
%1</source>
        <translation>旧版通道表读不出，没有写入任何内容。
%1</translation>
    </message>
</context>
<context>
    <name>ChannelQuery</name>
    <message>
        <source>%1 failed: the result has no row</source>
        <translation>%1失败：结果中没有行</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>通道 %1 的%2地址不能用：地址是四位十六进制数（可加 H），整个字段须在 FFFF 以内。
Channel %1: %3</source>
        <translation>通道 %1 的%2地址不能用：地址是四位十六进制数（可加 H），整个字段须在 FFFF 以内。
通道 %1：%3</translation>
    </message>
    <message>
        <source>通道 %1 已有一行，每个通道只占一行。
Channel %1 has a row already; each channel takes one row.</source>
        <translation>通道 %1 已有一行，每个通道只占一行。</translation>
    </message>
    <message>
        <source>%1 is not an address</source>
        <translation>%1 不是地址</translation>
    </message>
    <message>
        <source>通道号须是整数。
%1 is not a whole number</source>
        <translation>通道号须是整数。
%1 不是整数</translation>
    </message>
    <message>
        <source>这些通道不能写入通道表，通道表没有改动：
%1</source>
        <translation>这些通道不能写入通道表，通道表没有改动：
%1</translation>
    </message>
    <message>
        <source>通道 %1 出现了不止一次，每个通道只占一行 (channel %1 is given more than once)</source>
        <translation>通道 %1 出现了不止一次，每个通道只占一行</translation>
    </message>
    <message>
        <source>通道 %1 的%2地址不能用 (channel %1: %3)</source>
        <translation>通道 %1 的%2地址不能用（%3）</translation>
    </message>
    <message>
        <source>通道 %1 的%2（%3）</source>
        <translation>通道 %1 的%2（%3）</translation>
    </message>
    <message>
        <source>%1与%2重叠</source>
        <translation>%1与%2重叠</translation>
    </message>
    <message>
        <source>通道 %1 占了 %2 行（重复通道号），运行时用第一行的地址</source>
        <translation>通道 %1 占了 %2 行（重复通道号），运行时用第一行的地址</translation>
    </message>
    <message>
        <source>通道 %1 的%2地址不能用 (%3)</source>
        <translation>通道 %1 的%2地址不能用（%3）</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>无法连接通道设置数据库&quot;Kiv_ChanDisplay.db&quot;，请设置通道数据库路径!</source>
        <translation>无法连接通道设置数据库&quot;Kiv_ChanDisplay.db&quot;，请设置通道数据库路径!</translation>
    </message>
    <message>
        <source>Kiv仪表</source>
        <translation>Kiv仪表</translation>
    </message>
    <message>
        <source>请输入数据库所在文件夹路径:         </source>
        <translation>请输入数据库所在文件夹路径:         </translation>
    </message>
    <message>
        <source>Checking the channel table</source>
        <translation>检查通道表</translation>
    </message>
    <message>
        <source>The channel table %1 is damaged (SQLite&apos;s integrity check: %2); restore it from a backup, or make it again with kivmeter table init</source>
        <translation>通道表 %1 已损坏（SQLite 完整性检查：%2）；请从备份恢复，或用 kivmeter table init 重新建立</translation>
    </message>
    <message>
        <source>The channel table is not connected</source>
        <translation>通道表未连接</translation>
    </message>
    <message>
        <source>The database folder %1 does not exist</source>
        <translation>数据库文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>The database folder %1 is not a folder</source>
        <translation>数据库文件夹 %1 不是文件夹</translation>
    </message>
    <message>
        <source>The folder %1 holds no channel table %2</source>
        <translation>文件夹 %1 中没有通道表 %2</translation>
    </message>
    <message>
        <source>The channel table %1 is not a file</source>
        <translation>通道表 %1 不是文件</translation>
    </message>
    <message>
        <source>The channel table %1 cannot be read: %2</source>
        <translation>通道表 %1 读不出：%2</translation>
    </message>
    <message>
        <source>The channel table %1 is an empty file, not a channel table</source>
        <translation>通道表 %1 是空文件，不是通道表</translation>
    </message>
    <message>
        <source>The file %1 is a channel table in the Paradox format of an older installation; import it with: kivmeter table import-paradox %1 %2</source>
        <translation>文件 %1 是旧版软件的 Paradox 格式通道表；请这样导入：kivmeter table import-paradox %1 %2</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: it is not an SQLite database</source>
        <translation>文件 %1 不是通道表：它不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>Opening the channel table</source>
        <translation>打开通道表</translation>
    </message>
    <message>
        <source>Reading the columns of the channel table</source>
        <translation>读取通道表的列</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: it holds no table Kiv_ChanDisplay</source>
        <translation>文件 %1 不是通道表：其中没有表 Kiv_ChanDisplay</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: Kiv_ChanDisplay lacks the column(s) %2</source>
        <translation>文件 %1 不是通道表：Kiv_ChanDisplay 缺少列 %2</translation>
    </message>
    <message>
        <source>Reading the channel table</source>
        <translation>读取通道表</translation>
    </message>
    <message>
        <source>Reading channel %1 from the channel table</source>
        <translation>从通道表读取通道 %1</translation>
    </message>
    <message>
        <source>Storing the display %1 of channel %2 in the channel table</source>
        <translation>把通道 %2 的%1存入通道表</translation>
    </message>
    <message>
        <source>文件夹中有旧版软件的通道数据库（Paradox 格式），共 %3 行，是否导入为新格式？旧文件将保留为 %2。
The folder %1 holds a channel table in the Paradox format of an older installation, %3 row(s). Import it into the new format? The old file is kept beside it as %2.</source>
        <translation>文件夹 %1 中有旧版软件的通道数据库（Paradox 格式），共 %3 行，是否导入为新格式？旧文件将保留为 %2。</translation>
    </message>
    <message>
        <source>通道数据库已导入，旧文件保留为 %1。
The channel table has been imported; the old file is kept as %1.</source>
        <translation>通道数据库已导入，旧文件保留为 %1。</translation>
    </message>
    <message>
        <source>Channel %1 has no row in the channel table %2</source>
        <translation>通道表 %2 中没有通道 %1 的行</translation>
    </message>
    <message>
        <source>Recording the print unit of channel %1 written to device %2</source>
        <translation>记录写入设备 %2 的通道 %1 的打印单位</translation>
    </message>
    <message>
        <source>Checking that the record of what each meter holds can be written</source>
        <translation>检查各仪表所存内容的记录能否写入</translation>
    </message>
    <message>
        <source>通道设置数据库不能写入，显示设置不能保存，请检查通道设置数据库!
%1</source>
        <translation>通道设置数据库不能写入，显示设置不能保存，请检查通道设置数据库!
%1</translation>
    </message>
    <message>
        <source>Checking that channel %1 can be stored in the channel table</source>
        <translation>检查通道 %1 能否存入通道表</translation>
    </message>
    <message>
        <source>%1 failed: Kiv_ChanDisplay in %2 is a view, not a table, so the names and units written cannot be stored; make it a table (kivmeter table export, then table init)</source>
        <translation>%1失败：%2 中的 Kiv_ChanDisplay 是视图而不是表，写入的名称和单位无法保存；请把它改成表（先 kivmeter table export，再 table init）</translation>
    </message>
    <message>
        <source>The channel table %1 holds a row whose channel number %2 is not a whole number</source>
        <translation>通道表 %1 中有一行的通道号 %2 不是整数</translation>
    </message>
</context>
<context>
    <name>ChannelTableEdit</name>
    <message>
        <source>Channel %1 in %2 was changed or removed by another program since the table was read</source>
        <translation>读取通道表之后，%2 中的通道 %1 已被其他程序修改或删除</translation>
    </message>
    <message>
        <source>Channel %1 would be on %2 rows of %3; each channel takes one row</source>
        <translation>通道 %1 会在 %3 中占 %2 行；每个通道只占一行</translation>
    </message>
    <message>
        <source>Reading the channel table</source>
        <translation>读取通道表</translation>
    </message>
    <message>
        <source>The channel table %1 holds a row whose channel number %2 is not a whole number</source>
        <translation>通道表 %1 中有一行的通道号 %2 不是整数</translation>
    </message>
    <message>
        <source>Writing the channel table</source>
        <translation>写入通道表</translation>
    </message>
    <message>
        <source>Taking back the last change of the channel table</source>
        <translation>撤销通道表的上一次改动</translation>
    </message>
</context>
<context>
    <name>ChannelTableFile</name>
    <message>
        <source>Writing the new channel table %1</source>
        <translation>写入新通道表 %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created</source>
        <translation>无法建立文件夹 %1</translation>
    </message>
    <message>
        <source>%1 exists already; it is left as it is</source>
        <translation>%1 已存在，没有改动</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>文件夹 %1 不能写入：%2</translation>
    </message>
    <message>
        <source>The new channel table cannot be named %1: %2</source>
        <translation>新通道表不能命名为 %1：%2</translation>
    </message>
</context>
<context>
    <name>ChannelUndo</name>
    <message>
        <source>%1 keeps no change to take back</source>
        <translation>%1 中没有可以撤销的改动</translation>
    </message>
    <message>
        <source>Channels of %1 were changed or removed by another program since the last import; nothing was taken back</source>
        <translation>上次导入之后，%1 中的通道已被其他程序修改或删除；什么也没有撤销</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>%1 is not UTF-8 text, nor GB18030 (GBK): save it from the spreadsheet as &quot;CSV UTF-8&quot;, or as CSV in the encoding GBK or GB18030</source>
        <translation>%1 既不是 UTF-8 文本，也不是 GB18030（GBK）文本：请在电子表格程序中另存为 &quot;CSV UTF-8&quot;，或存为编码是 GBK 或 GB18030 的 CSV</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is not closed</source>
        <translation>%1，第 %2 行：带引号的字段没有结束</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>something other than a file</source>
        <translation>文件以外的东西</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO（命名管道）</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 是%2，不是普通文件</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>将用地址表中的 %1 个通道在 %3 建立通道表，请先核对每个通道的地址。
A channel table of %1 channel(s) from the address list %2 will be made in %3.</source>
        <translation>将用地址表 %2 中的 %1 个通道在 %3 建立通道表，请先核对每个通道的地址。</translation>
    </message>
    <message>
        <source>将用旧版通道表中的 %1 个通道在 %3 建立通道表，旧文件不会改动。
A channel table of %1 channel(s) from the Paradox table %2 will be made in %3; the old file stays as it is.</source>
        <translation>将用旧版通道表 %2 中的 %1 个通道在 %3 建立通道表，旧文件不会改动。</translation>
    </message>
    <message>
        <source>通道表未能建立。
%1</source>
        <translation>通道表未能建立。
%1</translation>
    </message>
    <message>
        <source>通道表已建立：%1，共 %2 个通道。
The channel table %1 has been made with %2 channel(s).</source>
        <translation>通道表已建立：%1，共 %2 个通道。</translation>
    </message>
</context>
<context>
    <name>Iconv</name>
    <message>
        <source>iconv cannot convert from %1 to %2</source>
        <translation>iconv 不能从 %1 转换到 %2</translation>
    </message>
    <message>
        <source>the system cannot convert from %1 to %2</source>
        <translation>系统不能从 %1 转换到 %2</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is refused: it holds more than %2 MiB, the most a sheet or an address list is read to</source>
        <translation>%1 被拒绝：它超过了 %2 MiB，这是表格或地址表最多读入的大小</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 读不出：%2</translation>
    </message>
    <message>
        <source>the standard input</source>
        <translation>标准输入</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>%1: record %2 has the channel number %3, which is not a whole number</source>
        <translation>%1：第 %2 条记录的通道号 %3 不是整数</translation>
    </message>
    <message>
        <source>%1: record %2 has no channel number</source>
        <translation>%1：第 %2 条记录没有通道号</translation>
    </message>
    <message>
        <source>%1 is a Paradox table but not a channel table: it lacks the field(s) %2 (it has %3)</source>
        <translation>%1 是 Paradox 表，但不是通道表：它缺少字段 %2（它有 %3）</translation>
    </message>
    <message>
        <source>%1 is not a usable channel table: %2</source>
        <translation>%1 不是可用的通道表：%2</translation>
    </message>
    <message>
        <source>The backup %1 exists already; move it away and import again</source>
        <translation>备份 %1 已经存在；请把它移走后再导入</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 不能改名为 %2：%3</translation>
    </message>
    <message>
        <source>The imported table cannot be named %1: %2</source>
        <translation>导入的表不能命名为 %1：%2</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>无法写入输出文件!
%1</source>
        <translation>无法写入输出文件!
%1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 不能写入：%2</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>wrote %1
</source>
        <translation>已写入 %1
</translation>
    </message>
    <message>
        <source>%1: it is left as it is and nothing was written</source>
        <translation>%1：它保持原样，没有写入任何内容</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2; it is left as it was</source>
        <translation>%1 不能写入：%2；它保持原样</translation>
    </message>
</context>
<context>
    <name>ParadoxTable</name>
    <message>
        <source>it is too short for a Paradox header</source>
        <translation>它太短，容不下 Paradox 文件头</translation>
    </message>
    <message>
        <source>its version byte %1 is none of Paradox&apos;s</source>
        <translation>它的版本字节 %1 不是 Paradox 的任何版本</translation>
    </message>
    <message>
        <source>its file type %1 is not that of a table (it may be an index)</source>
        <translation>它的文件类型 %1 不是表（可能是索引）</translation>
    </message>
    <message>
        <source>its block size %1 KiB is impossible</source>
        <translation>它的块大小 %1 KiB 不可能</translation>
    </message>
    <message>
        <source>its field count %1 or record size %2 is impossible</source>
        <translation>它的字段数 %1 或记录大小 %2 不可能</translation>
    </message>
    <message>
        <source>its header size %1 does not fit the file</source>
        <translation>它的文件头大小 %1 与文件不符</translation>
    </message>
    <message>
        <source>field %1 has the unknown type %2 or size %3</source>
        <translation>字段 %1 的类型 %2 或大小 %3 未知</translation>
    </message>
    <message>
        <source>its fields take %1 bytes but its records %2</source>
        <translation>它的字段共占 %1 字节，而记录占 %2 字节</translation>
    </message>
    <message>
        <source>its field names do not fit its header</source>
        <translation>它的字段名超出了文件头</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not a regular file</source>
        <translation>%1 读不出：它不是普通文件</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 读不出：%2</translation>
    </message>
    <message>
        <source>%1 is too large (%2 bytes) for a channel table</source>
        <translation>%1 太大（%2 字节），不会是通道表</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 未能完整读出</translation>
    </message>
    <message>
        <source>%1 is not a Paradox table: %2</source>
        <translation>%1 不是 Paradox 表：%2</translation>
    </message>
    <message>
        <source>%1 is a damaged Paradox table: %2</source>
        <translation>%1 是损坏的 Paradox 表：%2</translation>
    </message>
    <message>
        <source>%1 is a truncated Paradox table: its header needs %2 bytes, the file has %3</source>
        <translation>%1 是不完整的 Paradox 表：文件头需要 %2 字节，文件只有 %3 字节</translation>
    </message>
    <message>
        <source>Reading %1 took too long</source>
        <translation>读取 %1 用时过长</translation>
    </message>
    <message>
        <source>its block chain points to block %1 of %2</source>
        <translation>它的块链指向第 %1 块（共 %2 块）</translation>
    </message>
    <message>
        <source>its block chain runs in a circle at block %1</source>
        <translation>它的块链在第 %1 块处成环</translation>
    </message>
    <message>
        <source>block %1 gives an impossible record count</source>
        <translation>第 %1 块的记录数不可能</translation>
    </message>
    <message>
        <source>its header counts %1 records, its blocks hold %2</source>
        <translation>它的文件头记有 %1 条记录，各块中却有 %2 条</translation>
    </message>
    <message>
        <source>the field %1 is of type %2, not text</source>
        <translation>字段 %1 的类型是 %2，不是文本</translation>
    </message>
    <message>
        <source>the field %1 is of type %2, not a number</source>
        <translation>字段 %1 的类型是 %2，不是数字</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Opening the channel table</source>
        <translation>打开通道表</translation>
    </message>
    <message>
        <source>the file %1 was deleted, moved or replaced by another program while it was open; put the channel table back in its place</source>
        <translation>文件 %1 在打开期间被其他程序删除、移动或替换；请把通道表放回原处</translation>
    </message>
    <message>
        <source>the file %1 is read-only; give this user write permission on it and on its folder</source>
        <translation>文件 %1 是只读的；请给当前用户对它和它所在文件夹的写权限</translation>
    </message>
    <message>
        <source>the file %1 is locked by another program; close that program and try again</source>
        <translation>文件 %1 被其他程序锁定；请关闭那个程序后再试</translation>
    </message>
    <message>
        <source>the file %1 is not a channel table (not an SQLite database)</source>
        <translation>文件 %1 不是通道表（不是 SQLite 数据库）</translation>
    </message>
    <message>
        <source>the file %1 is damaged; restore it from a backup</source>
        <translation>文件 %1 已损坏；请从备份恢复</translation>
    </message>
    <message>
        <source>the file %1 cannot be opened, or its folder %2 cannot be written (SQLite keeps a journal beside the file while it writes)</source>
        <translation>文件 %1 打不开，或者它所在的文件夹 %2 不能写入（SQLite 写入时在文件旁边保存日志）</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>%1 所在的磁盘已满</translation>
    </message>
    <message>
        <source>reading or writing %1 failed</source>
        <translation>读写 %1 失败</translation>
    </message>
    <message>
        <source>access to %1 is denied</source>
        <translation>无权访问 %1</translation>
    </message>
    <message>
        <source>the file %1 does not hold a usable channel table</source>
        <translation>文件 %1 中没有可用的通道表</translation>
    </message>
    <message>
        <source>%1 failed: %2 (SQLite: %3)</source>
        <translation>%1失败：%2（SQLite：%3）</translation>
    </message>
</context>
<context>
    <name>SqliteStatement</name>
    <message>
        <source>%1 failed: the statement has no parameter %2</source>
        <translation>%1失败：语句没有参数 %2</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>KIV仪表通讯软件</source>
        <translation>KIV仪表通讯软件</translation>
    </message>
    <message>
        <source>Kiv_仪表显示设置程序</source>
        <translation>Kiv_仪表显示设置程序</translation>
    </message>
</context>
<context>
    <name>WrittenRecord</name>
    <message>
        <source>Reading the record of what each meter holds</source>
        <translation>读取各仪表所存内容的记录</translation>
    </message>
</context>
</TS>
