<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ChannelAddress</name>
    <message>
        <source>the %1 address %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</source>
        <translation>the %1 address %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</translation>
    </message>
    <message>
        <source>the %1 address %2 leaves no room for the field&apos;s %3 bytes below FFFF (the write would wrap past FFFF into 0000, over another field; the last start it takes is %4)</source>
        <translation>the %1 address %2 leaves no room for the field&apos;s %3 bytes below FFFF (the write would wrap past FFFF into 0000, over another field; the last start it takes is %4)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>print unit</source>
        <translation>print unit</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>display name</translation>
    </message>
    <message>
        <source>显示单位</source>
        <translation>display unit</translation>
    </message>
    <message>
        <source>打印单位</source>
        <translation>print unit</translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>%1: the character %2 has no GB2312 code</source>
        <translation>%1: the character %2 has no GB2312 code</translation>
    </message>
    <message>
        <source>%1: %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</source>
        <translation>%1: %2 is not an address (four upper-case hexadecimal digits, optionally followed by H)</translation>
    </message>
    <message>
        <source>Channel %1: the %2 stored is not GB2312 text</source>
        <translation>Channel %1: the %2 stored is not GB2312 text</translation>
    </message>
    <message>
        <source>%1 is empty: it needs the header line %2</source>
        <translation>%1 is empty: it needs the header line %2</translation>
    </message>
    <message>
        <source>%1, line %2: unknown column %3 (the columns are %4)</source>
        <translation>%1, line %2: unknown column %3 (the columns are %4)</translation>
    </message>
    <message>
        <source>%1, line %2: the column %3 is given twice</source>
        <translation>%1, line %2: the column %3 is given twice</translation>
    </message>
    <message>
        <source>%1, line %2: the header lacks the column %3</source>
        <translation>%1, line %2: the header lacks the column %3</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3</source>
        <translation>%1: %2 fields where the header has %3</translation>
    </message>
    <message>
        <source>%1: the channel number %2 is not a whole number</source>
        <translation>%1: the channel number %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1: the channel number %2 is given again; line %3 has it already (each channel takes one row)</source>
        <translation>%1: the channel number %2 is given again; line %3 has it already (each channel takes one row)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, line %2</translation>
    </message>
</context>
<context>
    <name>ChannelImport</name>
    <message>
        <source>地址表中有通道不能用，没有写入任何内容。
%1:
%2</source>
        <translation>Some channels of the address list cannot be used; nothing was written.
%1:
%2</translation>
    </message>
    <message>
        <source>旧版通道表中有通道不能用，没有写入任何内容。
%1:
%2</source>
        <translation>Some channels of the old channel table cannot be used; nothing was written.
%1:
%2</translation>
    </message>
    <message>
        <source>地址表读不出，没有写入任何内容。
%1</source>
        <translation>The address list cannot be read; nothing was written.
%1</translation>
    </message>
    <message>
        <source>旧版通道表读不出，没有写入任何内容。
%1</source>
        <translation>The old channel table cannot be read; nothing was written.
%1</translation>
    </message>
</context>
<context>
    <name>ChannelQuery</name>
    <message>
        <source>%1 failed: the result has no row</source>
        <translation>%1 failed: the result has no row</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>通道 %1 的%2地址不能用：地址是四位十六进制数（可加 H），整个字段须在 FFFF 以内。
Channel %1: %3</source>
        <translation>The %2 address of channel %1 cannot be used: an address is four hexadecimal digits (H may follow), and the whole field must lie within FFFF.
Channel %1: %3</translation>
    </message>
    <message>
        <source>通道 %1 已有一行，每个通道只占一行。
Channel %1 has a row already; each channel takes one row.</source>
        <translation>Channel %1 has a row already; each channel takes one row.</translation>
    </message>
    <message>
        <source>%1 is not an address</source>
        <translation>%1 is not an address</translation>
    </message>
    <message>
        <source>通道号须是整数。
%1 is not a whole number</source>
        <translation>The channel number must be a whole number.
%1 is not a whole number</translation>
    </message>
    <message>
        <source>这些通道不能写入通道表，通道表没有改动：
%1</source>
        <translation>These channels cannot be written to the channel table; the table is unchanged:
%1</translation>
    </message>
    <message>
        <source>通道 %1 出现了不止一次，每个通道只占一行 (channel %1 is given more than once)</source>
        <translation>Channel %1 is given more than once; each channel takes one row</translation>
    </message>
    <message>
        <source>通道 %1 的%2地址不能用 (channel %1: %3)</source>
        <translation>Channel %1, %2: %3</translation>
    </message>
    <message>
        <source>通道 %1 的%2（%3）</source>
        <translation>the %2 of channel %1 (%3)</translation>
    </message>
    <message>
        <source>%1与%2重叠</source>
        <translation>Overlap: %1 and %2</translation>
    </message>
    <message>
        <source>通道 %1 占了 %2 行（重复通道号），运行时用第一行的地址</source>
        <translation>Channel %1 is on %2 rows (a repeated channel number); a run uses the addresses of the first row</translation>
    </message>
    <message>
        <source>通道 %1 的%2地址不能用 (%3)</source>
        <translation>Channel %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>无法连接通道设置数据库&quot;Kiv_ChanDisplay.db&quot;，请设置通道数据库路径!</source>
        <translation>Cannot connect to the channel database &quot;Kiv_ChanDisplay.db&quot;; please set the channel database path!</translation>
    </message>
    <message>
        <source>Kiv仪表</source>
        <translation>Kiv Meter</translation>
    </message>
    <message>
        <source>请输入数据库所在文件夹路径:         </source>
        <translation>Enter the path of the database folder:         </translation>
    </message>
    <message>
        <source>Checking the channel table</source>
        <translation>Checking the channel table</translation>
    </message>
    <message>
        <source>The channel table %1 is damaged (SQLite&apos;s integrity check: %2); restore it from a backup, or make it again with kivmeter table init</source>
        <translation>The channel table %1 is damaged (SQLite&apos;s integrity check: %2); restore it from a backup, or make it again with kivmeter table init</translation>
    </message>
    <message>
        <source>The channel table is not connected</source>
        <translation>The channel table is not connected</translation>
    </message>
    <message>
        <source>The database folder %1 does not exist</source>
        <translation>The database folder %1 does not exist</translation>
    </message>
    <message>
        <source>The database folder %1 is not a folder</source>
        <translation>The database folder %1 is not a folder</translation>
    </message>
    <message>
        <source>The folder %1 holds no channel table %2</source>
        <translation>The folder %1 holds no channel table %2</translation>
    </message>
    <message>
        <source>The channel table %1 is not a file</source>
        <translation>The channel table %1 is not a file</translation>
    </message>
    <message>
        <source>The channel table %1 cannot be read: %2</source>
        <translation>The channel table %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The channel table %1 is an empty file, not a channel table</source>
        <translation>The channel table %1 is an empty file, not a channel table</translation>
    </message>
    <message>
        <source>The file %1 is a channel table in the Paradox format of an older installation; import it with: kivmeter table import-paradox %1 %2</source>
        <translation>The file %1 is a channel table in the Paradox format of an older installation; import it with: kivmeter table import-paradox %1 %2</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: it is not an SQLite database</source>
        <translation>The file %1 is not a channel table: it is not an SQLite database</translation>
    </message>
    <message>
        <source>Opening the channel table</source>
        <translation>Opening the channel table</translation>
    </message>
    <message>
        <source>Reading the columns of the channel table</source>
        <translation>Reading the columns of the channel table</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: it holds no table Kiv_ChanDisplay</source>
        <translation>The file %1 is not a channel table: it holds no table Kiv_ChanDisplay</translation>
    </message>
    <message>
        <source>The file %1 is not a channel table: Kiv_ChanDisplay lacks the column(s) %2</source>
        <translation>The file %1 is not a channel table: Kiv_ChanDisplay lacks the column(s) %2</translation>
    </message>
    <message>
        <source>Reading the channel table</source>
        <translation>Reading the channel table</translation>
    </message>
    <message>
        <source>Reading channel %1 from the channel table</source>
        <translation>Reading channel %1 from the channel table</translation>
    </message>
    <message>
        <source>Storing the display %1 of channel %2 in the channel table</source>
        <translation>Storing the display %1 of channel %2 in the channel table</translation>
    </message>
    <message>
        <source>文件夹中有旧版软件的通道数据库（Paradox 格式），共 %3 行，是否导入为新格式？旧文件将保留为 %2。
The folder %1 holds a channel table in the Paradox format of an older installation, %3 row(s). Import it into the new format? The old file is kept beside it as %2.</source>
        <translation>The folder %1 holds a channel table in the Paradox format of an older installation, %3 row(s). Import it into the new format? The old file is kept beside it as %2.</translation>
    </message>
    <message>
        <source>通道数据库已导入，旧文件保留为 %1。
The channel table has been imported; the old file is kept as %1.</source>
        <translation>The channel table has been imported; the old file is kept as %1.</translation>
    </message>
    <message>
        <source>Channel %1 has no row in the channel table %2</source>
        <translation>Channel %1 has no row in the channel table %2</translation>
    </message>
    <message>
        <source>Recording the print unit of channel %1 written to device %2</source>
        <translation>Recording the print unit of channel %1 written to device %2</translation>
    </message>
    <message>
        <source>Checking that the record of what each meter holds can be written</source>
        <translation>Checking that the record of what each meter holds can be written</translation>
    </message>
    <message>
        <source>通道设置数据库不能写入，显示设置不能保存，请检查通道设置数据库!
%1</source>
        <translation>The channel database cannot be written, so the display settings cannot be saved; please check the channel database!
%1</translation>
    </message>
    <message>
        <source>Checking that channel %1 can be stored in the channel table</source>
        <translation>Checking that channel %1 can be stored in the channel table</translation>
    </message>
    <message>
        <source>%1 failed: Kiv_ChanDisplay in %2 is a view, not a table, so the names and units written cannot be stored; make it a table (kivmeter table export, then table init)</source>
        <translation>%1 failed: Kiv_ChanDisplay in %2 is a view, not a table, so the names and units written cannot be stored; make it a table (kivmeter table export, then table init)</translation>
    </message>
    <message>
        <source>The channel table %1 holds a row whose channel number %2 is not a whole number</source>
        <translation>The channel table %1 holds a row whose channel number %2 is not a whole number</translation>
    </message>
</context>
<context>
    <name>ChannelTableEdit</name>
    <message>
        <source>Channel %1 in %2 was changed or removed by another program since the table was read</source>
        <translation>Channel %1 in %2 was changed or removed by another program since the table was read</translation>
    </message>
    <message>
        <source>Channel %1 would be on %2 rows of %3; each channel takes one row</source>
        <translation>Channel %1 would be on %2 rows of %3; each channel takes one row</translation>
    </message>
    <message>
        <source>Reading the channel table</source>
        <translation>Reading the channel table</translation>
    </message>
    <message>
        <source>The channel table %1 holds a row whose channel number %2 is not a whole number</source>
        <translation>The channel table %1 holds a row whose channel number %2 is not a whole number</translation>
    </message>
    <message>
        <source>Writing the channel table</source>
        <translation>Writing the channel table</translation>
    </message>
    <message>
        <source>Taking back the last change of the channel table</source>
        <translation>Taking back the last change of the channel table</translation>
    </message>
</context>
<context>
    <name>ChannelTableFile</name>
    <message>
        <source>Writing the new channel table %1</source>
        <translation>Writing the new channel table %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created</source>
        <translation>The folder %1 cannot be created</translation>
    </message>
    <message>
        <source>%1 exists already; it is left as it is</source>
        <translation>%1 exists already; it is left as it is</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>The folder %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>The new channel table cannot be named %1: %2</source>
        <translation>The new channel table cannot be named %1: %2</translation>
    </message>
</context>
<context>
    <name>ChannelUndo</name>
    <message>
        <source>%1 keeps no change to take back</source>
        <translation>%1 keeps no change to take back</translation>
    </message>
    <message>
        <source>Channels of %1 were changed or removed by another program since the last import; nothing was taken back</source>
        <translation>Channels of %1 were changed or removed by another program since the last import; nothing was taken back</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>%1 is not UTF-8 text, nor GB18030 (GBK): save it from the spreadsheet as &quot;CSV UTF-8&quot;, or as CSV in the encoding GBK or GB18030</source>
        <translation>%1 is not UTF-8 text, nor GB18030 (GBK): save it from the spreadsheet as &quot;CSV UTF-8&quot;, or as CSV in the encoding GBK or GB18030</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is not closed</source>
        <translation>%1, line %2: a quoted field is not closed</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>something other than a file</source>
        <translation>something other than a file</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 is %2, not a regular file</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>a pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>将用地址表中的 %1 个通道在 %3 建立通道表，请先核对每个通道的地址。
A channel table of %1 channel(s) from the address list %2 will be made in %3.</source>
        <translation>A channel table of %1 channel(s) from the address list %2 will be made in %3. Check the address of each channel first.</translation>
    </message>
    <message>
        <source>将用旧版通道表中的 %1 个通道在 %3 建立通道表，旧文件不会改动。
A channel table of %1 channel(s) from the Paradox table %2 will be made in %3; the old file stays as it is.</source>
        <translation>A channel table of %1 channel(s) from the Paradox table %2 will be made in %3; the old file stays as it is.</translation>
    </message>
    <message>
        <source>通道表未能建立。
%1</source>
        <translation>The channel table could not be made.
%1</translation>
    </message>
    <message>
        <source>通道表已建立：%1，共 %2 个通道。
The channel table %1 has been made with %2 channel(s).</source>
        <translation>The channel table %1 has been made with %2 channel(s).</translation>
    </message>
</context>
<context>
    <name>Iconv</name>
    <message>
        <source>iconv cannot convert from %1 to %2</source>
        <translation>iconv cannot convert from %1 to %2</translation>
    </message>
    <message>
        <source>the system cannot convert from %1 to %2</source>
        <translation>the system cannot convert from %1 to %2</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is refused: it holds more than %2 MiB, the most a sheet or an address list is read to</source>
        <translation>%1 is refused: it holds more than %2 MiB, the most a sheet or an address list is read to</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>the standard input</source>
        <translation>the standard input</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>%1: record %2 has the channel number %3, which is not a whole number</source>
        <translation>%1: record %2 has the channel number %3, which is not a whole number</translation>
    </message>
    <message>
        <source>%1: record %2 has no channel number</source>
        <translation>%1: record %2 has no channel number</translation>
    </message>
    <message>
        <source>%1 is a Paradox table but not a channel table: it lacks the field(s) %2 (it has %3)</source>
        <translation>%1 is a Paradox table but not a channel table: it lacks the field(s) %2 (it has %3)</translation>
    </message>
    <message>
        <source>%1 is not a usable channel table: %2</source>
        <translation>%1 is not a usable channel table: %2</translation>
    </message>
    <message>
        <source>The backup %1 exists already; move it away and import again</source>
        <translation>The backup %1 exists already; move it away and import again</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 cannot be renamed to %2: %3</translation>
    </message>
    <message>
        <source>The imported table cannot be named %1: %2</source>
        <translation>The imported table cannot be named %1: %2</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>无法写入输出文件!
%1</source>
        <translation>Cannot write the output file!
%1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>the standard output</translation>
    </message>
    <message>
        <source>wrote %1
</source>
        <translation>wrote %1
</translation>
    </message>
    <message>
        <source>%1: it is left as it is and nothing was written</source>
        <translation>%1: it is left as it is and nothing was written</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2; it is left as it was</source>
        <translation>%1 cannot be written: %2; it is left as it was</translation>
    </message>
</context>
<context>
    <name>ParadoxTable</name>
    <message>
        <source>it is too short for a Paradox header</source>
        <translation>it is too short for a Paradox header</translation>
    </message>
    <message>
        <source>its version byte %1 is none of Paradox&apos;s</source>
        <translation>its version byte %1 is none of Paradox&apos;s</translation>
    </message>
    <message>
        <source>its file type %1 is not that of a table (it may be an index)</source>
        <translation>its file type %1 is not that of a table (it may be an index)</translation>
    </message>
    <message>
        <source>its block size %1 KiB is impossible</source>
        <translation>its block size %1 KiB is impossible</translation>
    </message>
    <message>
        <source>its field count %1 or record size %2 is impossible</source>
        <translation>its field count %1 or record size %2 is impossible</translation>
    </message>
    <message>
        <source>its header size %1 does not fit the file</source>
        <translation>its header size %1 does not fit the file</translation>
    </message>
    <message>
        <source>field %1 has the unknown type %2 or size %3</source>
        <translation>field %1 has the unknown type %2 or size %3</translation>
    </message>
    <message>
        <source>its fields take %1 bytes but its records %2</source>
        <translation>its fields take %1 bytes but its records %2</translation>
    </message>
    <message>
        <source>its field names do not fit its header</source>
        <translation>its field names do not fit its header</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not a regular file</source>
        <translation>%1 cannot be read: it is not a regular file</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is too large (%2 bytes) for a channel table</source>
        <translation>%1 is too large (%2 bytes) for a channel table</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 could not be read whole</translation>
    </message>
    <message>
        <source>%1 is not a Paradox table: %2</source>
        <translation>%1 is not a Paradox table: %2</translation>
    </message>
    <message>
        <source>%1 is a damaged Paradox table: %2</source>
        <translation>%1 is a damaged Paradox table: %2</translation>
    </message>
    <message>
        <source>%1 is a truncated Paradox table: its header needs %2 bytes, the file has %3</source>
        <translation>%1 is a truncated Paradox table: its header needs %2 bytes, the file has %3</translation>
    </message>
    <message>
        <source>Reading %1 took too long</source>
        <translation>Reading %1 took too long</translation>
    </message>
    <message>
        <source>its block chain points to block %1 of %2</source>
        <translation>its block chain points to block %1 of %2</translation>
    </message>
    <message>
        <source>its block chain runs in a circle at block %1</source>
        <translation>its block chain runs in a circle at block %1</translation>
    </message>
    <message>
        <source>block %1 gives an impossible record count</source>
        <translation>block %1 gives an impossible record count</translation>
    </message>
    <message>
        <source>its header counts %1 records, its blocks hold %2</source>
        <translation>its header counts %1 records, its blocks hold %2</translation>
    </message>
    <message>
        <source>the field %1 is of type %2, not text</source>
        <translation>the field %1 is of type %2, not text</translation>
    </message>
    <message>
        <source>the field %1 is of type %2, not a number</source>
        <translation>the field %1 is of type %2, not a number</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Opening the channel table</source>
        <translation>Opening the channel table</translation>
    </message>
    <message>
        <source>the file %1 was deleted, moved or replaced by another program while it was open; put the channel table back in its place</source>
        <translation>the file %1 was deleted, moved or replaced by another program while it was open; put the channel table back in its place</translation>
    </message>
    <message>
        <source>the file %1 is read-only; give this user write permission on it and on its folder</source>
        <translation>the file %1 is read-only; give this user write permission on it and on its folder</translation>
    </message>
    <message>
        <source>the file %1 is locked by another program; close that program and try again</source>
        <translation>the file %1 is locked by another program; close that program and try again</translation>
    </message>
    <message>
        <source>the file %1 is not a channel table (not an SQLite database)</source>
        <translation>the file %1 is not a channel table (not an SQLite database)</translation>
    </message>
    <message>
        <source>the file %1 is damaged; restore it from a backup</source>
        <translation>the file %1 is damaged; restore it from a backup</translation>
    </message>
    <message>
        <source>the file %1 cannot be opened, or its folder %2 cannot be written (SQLite keeps a journal beside the file while it writes)</source>
        <translation>the file %1 cannot be opened, or its folder %2 cannot be written (SQLite keeps a journal beside the file while it writes)</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>the disk holding %1 is full</translation>
    </message>
    <message>
        <source>reading or writing %1 failed</source>
        <translation>reading or writing %1 failed</translation>
    </message>
    <message>
        <source>access to %1 is denied</source>
        <translation>access to %1 is denied</translation>
    </message>
    <message>
        <source>the file %1 does not hold a usable channel table</source>
        <translation>the file %1 does not hold a usable channel table</translation>
    </message>
    <message>
        <source>%1 failed: %2 (SQLite: %3)</source>
        <translation>%1 failed: %2 (SQLite: %3)</translation>
    </message>
</context>
<context>
    <name>SqliteStatement</name>
    <message>
        <source>%1 failed: the statement has no parameter %2</source>
        <translation>%1 failed: the statement has no parameter %2</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>KIV仪表通讯软件</source>
        <translation>KIV Meter Communication</translation>
    </message>
    <message>
        <source>Kiv_仪表显示设置程序</source>
        <translation>Kiv_Meter Display Setup</translation>
    </message>
</context>
<context>
    <name>WrittenRecord</name>
    <message>
        <source>Reading the record of what each meter holds</source>
        <translation>Reading the record of what each meter holds</translation>
    </message>
</context>
</TS>
