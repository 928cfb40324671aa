<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ApplyCommand</name>
    <message>
        <source>Writes the channels of a sheet into the meters on one line, one channel of one meter a row, as `kivmeter send` writes one: JOB.csv has a header naming its columns, in any order, from device, channel, name, unit, print_unit and model (--device and --model give the defaults of a row that leaves them empty), in UTF-8 or GB18030 as a spreadsheet saves it. An empty text is not sent. The whole sheet is checked before the first frame, as send checks its options (the texts, the channel and its addresses, the glyphs, the table): when any row is refused, every refused row is listed and nothing is sent. The rows then go out in order; a row&apos;s name and unit are stored once all its frames were answered. A meter that does not answer ends the job; with --keep-going the rows of other devices go on and the later rows of the silent device are not tried. Ends with a summary table (and --report FILE as CSV).
Exit status: 0 every row written, else that of the first row that failed, as for `kivmeter send`: 1 a glyph could not be read or the job was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 the sheet or an option was refused (nothing sent), 3 the port could not be opened or was lost, 4 a meter did not answer, 5 the channel table could not be read or written, or holds a bad address.</source>
        <translation>将表单中的通道一次写入同一线路上的各台仪表，每行是一台仪表的一个通道，写法与 `kivmeter send` 写一个通道相同：JOB.csv 的表头列出各列，顺序不限，取自 device、channel、name、unit、print_unit 和 model（某行留空时由 --device 和 --model 给出默认值），编码为 UTF-8 或 GB18030，与电子表格保存的一样。空的文本不发送。发出第一帧之前检查整张表单，如同 send 检查它的选项（文本、通道及其地址、字模、通道表）：只要有一行被拒绝，就列出所有被拒绝的行，什么也不发送。随后各行依次发出；一行的所有帧都得到应答后，才存储它的显示名称和显示单位。一台仪表不应答即结束作业；加 --keep-going 时，其他设备的行继续，不应答设备后面的行不再尝试。最后给出汇总表（加 --report FILE 时另存为 CSV）。
退出状态：0 每行都已写入，否则为第一个失败行的状态，与 `kivmeter send` 相同：1 字模无法读取或作业被停止（Ctrl-C、SIGTERM、SIGHUP），2 表单或某个选项被拒绝（什么也没发送），3 端口无法打开或已丢失，4 仪表未应答，5 通道表无法读取或写入，或含有错误的地址。</translation>
    </message>
    <message>
        <source>the meter did not answer</source>
        <translation>仪表未应答</translation>
    </message>
    <message>
        <source>the port was lost</source>
        <translation>端口已丢失</translation>
    </message>
    <message>
        <source>sent, but not stored in the channel table</source>
        <translation>已发送，但未存入通道表</translation>
    </message>
    <message>
        <source>stopped, not stored</source>
        <translation>已停止，未存储</translation>
    </message>
    <message>
        <source>a glyph could not be read, not stored</source>
        <translation>字模无法读取，未存储</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>--report %1: nothing was written, since no row went out (status %2)</source>
        <translation>--report %1：什么也没写，因为没有一行发出（状态 %2）</translation>
    </message>
    <message>
        <source>%1 of %2 row of the sheet is refused, so nothing was sent:</source>
        <translation>表单的 %2 行中有 %1 行被拒绝，因此什么也没发送：</translation>
    </message>
    <message>
        <source>%1 of %2 rows of the sheet is refused, so nothing was sent:</source>
        <translation>表单的 %2 行中有 %1 行被拒绝，因此什么也没发送：</translation>
    </message>
    <message>
        <source>%1 of %2 rows of the sheet are refused, so nothing was sent:</source>
        <translation>表单的 %2 行中有 %1 行被拒绝，因此什么也没发送：</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>row %1: channel %2 of device %3 on %4:</source>
        <translation>第 %1 行：设备 %3 的通道 %2，%4：</translation>
    </message>
    <message>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Apply summary (dry run):</source>
        <translation>表单写入汇总（试运行）：</translation>
    </message>
    <message>
        <source>Apply summary:</source>
        <translation>表单写入汇总：</translation>
    </message>
    <message>
        <source>%1 of %2 channel would be written</source>
        <translation>%2 个通道中将写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channel written</source>
        <translation>%2 个通道中已写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channels would be written</source>
        <translation>%2 个通道中将写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channels written</source>
        <translation>%2 个通道中已写入 %1 个</translation>
    </message>
    <message>
        <source>; %1 failed, %2 not tried</source>
        <translation>；%1 个失败，%2 个未尝试</translation>
    </message>
    <message>
        <source>; %1 unchanged (as the record of their device says)</source>
        <translation>；%1 个未改变（据其设备的写入记录）</translation>
    </message>
    <message>
        <source>would be written (%1 frame)</source>
        <translation>将写入（%1 帧）</translation>
    </message>
    <message>
        <source>would be written (%1 frames)</source>
        <translation>将写入（%1 帧）</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>written (%1 frame sent again)</source>
        <translation>已写入（%1 帧重发）</translation>
    </message>
    <message>
        <source>written (%1 frames sent again)</source>
        <translation>已写入（%1 帧重发）</translation>
    </message>
    <message>
        <source>FAILED (%1), not stored (status %2)</source>
        <translation>失败（%1），未存储（状态 %2）</translation>
    </message>
    <message>
        <source>FAILED: %1 (status %2)</source>
        <translation>失败：%1（状态 %2）</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未改变</translation>
    </message>
    <message>
        <source>not tried (%1)</source>
        <translation>未尝试（%1）</translation>
    </message>
    <message>
        <source>not tried: device %1 did not answer at row %2</source>
        <translation>未尝试：设备 %1 在第 %2 行未应答</translation>
    </message>
    <message>
        <source>not tried: the job ended at row %1</source>
        <translation>未尝试：作业在第 %1 行结束</translation>
    </message>
    <message>
        <source>Read %1 as %2: %3 row</source>
        <translation>已按 %2 读取 %1：%3 行</translation>
    </message>
    <message>
        <source>Read %1 as %2: %3 rows</source>
        <translation>已按 %2 读取 %1：%3 行</translation>
    </message>
    <message>
        <source>JOB.csv --port COMn|PATH [--device N] [--model MODEL] [--keep-going] [--report FILE] [options]</source>
        <translation>JOB.csv --port COMn|PATH [--device N] [--model MODEL] [--keep-going] [--report FILE] [选项]</translation>
    </message>
    <message>
        <source>the sheet: device,channel,name,unit,print_unit[,model]</source>
        <translation>表单：device,channel,name,unit,print_unit[,model]</translation>
    </message>
    <message>
        <source>when a meter does not answer, go on with the rows of the other devices (its own later rows are not tried)</source>
        <translation>某台仪表不应答时，继续其他设备的行（它自己后面的行不再尝试）</translation>
    </message>
    <message>
        <source>also write the summary to FILE as CSV</source>
        <translation>另将汇总以 CSV 写入 FILE</translation>
    </message>
    <message>
        <source>send only the rows whose texts (or model) the record of their device does not hold already; the others are &quot;unchanged&quot;</source>
        <translation>只发送其设备的写入记录中还没有其文本（或型号）的行；其余的行为“未改变”</translation>
    </message>
    <message>
        <source>give the sheet JOB.csv</source>
        <translation>请给出表单 JOB.csv</translation>
    </message>
    <message>
        <source>apply takes one sheet, not %1 arguments</source>
        <translation>apply 只接受一张表单，而不是 %1 个参数</translation>
    </message>
</context>
<context>
    <name>GlyphCommand</name>
    <message>
        <source>bytes %1 to %2:</source>
        <translation>字节 %1 至 %2：</translation>
    </message>
    <message>
        <source>%1  GB2312 %2, hzk16 record %3 (its own record)</source>
        <translation>%1  GB2312 %2，hzk16 记录 %3（它自己的记录）</translation>
    </message>
    <message>
        <source>%1  GB2312 %2, hzk16 record %3 (remapped as the old font files need)</source>
        <translation>%1  GB2312 %2，hzk16 记录 %3（按旧字库文件的需要重新映射）</translation>
    </message>
    <message>
        <source>&apos;%1&apos;  code %2, asc16 record %3</source>
        <translation>&apos;%1&apos;  代码 %2，asc16 记录 %3</translation>
    </message>
    <message>
        <source>as read (16x16, row bytes):</source>
        <translation>读出的字模（16x16，按行的字节）：</translation>
    </message>
    <message>
        <source>as read (8x16, row bytes):</source>
        <translation>读出的字模（8x16，按行的字节）：</translation>
    </message>
    <message>
        <source>arranged for %1: %2</source>
        <translation>为 %1 排列后：%2</translation>
    </message>
    <message>
        <source>TEXT [options]</source>
        <translation>TEXT [选项]</translation>
    </message>
    <message>
        <source>Shows the glyph of each character of TEXT as read from the font files and as arranged for a panel model, the bytes that the write frames carry.</source>
        <translation>显示 TEXT 中每个字符的字模：从字库文件读出的样子，以及为某种面板排列后的样子，即写入帧所带的字节。</translation>
    </message>
    <message>
        <source>the characters to show</source>
        <translation>要显示的字符</translation>
    </message>
    <message>
        <source>panel model: r_vfd or c_vfd (r_vfd)</source>
        <translation>面板型号：r_vfd 或 c_vfd（r_vfd）</translation>
    </message>
    <message>
        <source>hanzi direction on r_vfd: lr (a name) or ud (a unit) (lr)</source>
        <translation>r_vfd 上汉字的方向：lr（显示名称）或 ud（显示单位）（lr）</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>存放 hzk16 和 asc16 的文件夹</translation>
    </message>
    <message>
        <source>encoding of TEXT: the locale&apos;s by default, gb2312 for raw bytes</source>
        <translation>TEXT 的编码：默认为区域设置的编码，gb2312 表示原始字节</translation>
    </message>
    <message>
        <source>give exactly one TEXT</source>
        <translation>请只给出一个 TEXT</translation>
    </message>
    <message>
        <source>font folder: %1, %2</source>
        <translation>字库文件夹：%1，%2</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>Shows the port entries COM1 to COM16, the device each means and its state, and the
serial devices this computer has; or sets one entry.

  (nothing) or list      the port map and the devices present
  set COMn DEVICE        let COMn mean DEVICE (/dev/ttyUSB0, ttyACM0, a
                         /dev/serial/by-id/... link)
  reset COMn             let COMn mean its built-in port again

The map is kept in the user&apos;s own file; the environment variable
KIVMETER_PORT_COMn overrides an entry for one run.</source>
        <translation>显示端口项 COM1 至 COM16、每项所指的设备及其状态，以及本机的串口设备；
或设置其中一项。

  （无）或 list          端口映射和现有的设备
  set COMn DEVICE        让 COMn 指向 DEVICE（/dev/ttyUSB0、ttyACM0 或
                         /dev/serial/by-id/... 链接）
  reset COMn             让 COMn 重新指向它的内置端口

映射保存在用户自己的文件中；环境变量 KIVMETER_PORT_COMn
在一次运行中覆盖一项。</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>present</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>present, not a serial device</source>
        <translation>存在，不是串口设备</translation>
    </message>
    <message>
        <source>present, no access</source>
        <translation>存在，无权访问</translation>
    </message>
    <message>
        <source>present, %1</source>
        <translation>存在，%1</translation>
    </message>
    <message>
        <source>present, usable</source>
        <translation>存在，可用</translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation>驱动 %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Port map file: %1</source>
        <translation>端口映射文件：%1</translation>
    </message>
    <message>
        <source>Port map file: %1 (not written yet)</source>
        <translation>端口映射文件：%1（尚未写入）</translation>
    </message>
    <message>
        <source>Serial devices on this machine: none</source>
        <translation>本机的串口设备：无</translation>
    </message>
    <message>
        <source>Serial devices on this machine:</source>
        <translation>本机的串口设备：</translation>
    </message>
    <message>
        <source>Use one with: kivmeter ports set COMn PORT (COM1 ... COM16 are the entries of the same ports unless set)</source>
        <translation>用 kivmeter ports set COMn PORT 选用其中一个（未设置时，COM1 ... COM16 就是同名的端口）</translation>
    </message>
    <message>
        <source>Use one with: kivmeter ports set COMn DEVICE (a /dev/serial/by-id link keeps its name when plugged in elsewhere)</source>
        <translation>用 kivmeter ports set COMn DEVICE 选用其中一个（/dev/serial/by-id 链接换个插口名称也不变）</translation>
    </message>
    <message>
        <source>[list] | set COMn DEVICE | reset COMn</source>
        <translation>[list] | set COMn DEVICE | reset COMn</translation>
    </message>
    <message>
        <source>list, set or reset</source>
        <translation>list、set 或 reset</translation>
    </message>
    <message>
        <source>set takes COMn and DEVICE</source>
        <translation>set 需要 COMn 和 DEVICE</translation>
    </message>
    <message>
        <source>reset takes COMn</source>
        <translation>reset 需要 COMn</translation>
    </message>
    <message>
        <source>unknown action %1</source>
        <translation>未知的操作 %1</translation>
    </message>
    <message>
        <source>%1 is no entry; use COM1 ... COM16</source>
        <translation>%1 不是端口项；请用 COM1 ... COM16</translation>
    </message>
    <message>
        <source>%1 means %2 (%3)</source>
        <translation>%1 指向 %2（%3）</translation>
    </message>
    <message>
        <source>Note: %1 is set and overrides the file for this shell.</source>
        <translation>注意：已设置 %1，在这个 shell 中它覆盖文件中的设置。</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>--model MODEL [--name TEXT] [--unit TEXT] [options]</source>
        <translation>--model MODEL [--name TEXT] [--unit TEXT] [选项]</translation>
    </message>
    <message>
        <source>Shows the display name and display unit as the chosen panel will light them, drawn by the same code that writes them into the meter, in the terminal or as a PNG picture.</source>
        <translation>显示所选面板点亮显示名称和显示单位的样子，由把它们写入仪表的同一段代码绘制，显示在终端中或存为 PNG 图片。</translation>
    </message>
    <message>
        <source>panel model: r_vfd or c_vfd</source>
        <translation>面板型号：r_vfd 或 c_vfd</translation>
    </message>
    <message>
        <source>display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>display unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>encoding of the texts: the locale&apos;s by default, gb2312 for raw bytes</source>
        <translation>文本的编码：默认为区域设置的编码，gb2312 表示原始字节</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>存放 hzk16 和 asc16 的文件夹</translation>
    </message>
    <message>
        <source>write a picture to FILE instead</source>
        <translation>改为将图片写入 FILE</translation>
    </message>
    <message>
        <source>pixels per dot in the picture (8)</source>
        <translation>图片中每个点的像素数（8）</translation>
    </message>
    <message>
        <source>unit on %1:</source>
        <translation>显示单位（%1）：</translation>
    </message>
    <message>
        <source>name on %1:</source>
        <translation>显示名称（%1）：</translation>
    </message>
    <message>
        <source>give --name, --unit or both</source>
        <translation>请给出 --name、--unit 或两者</translation>
    </message>
    <message>
        <source>The picture for %1 cannot be made</source>
        <translation>无法生成 %1 的图片</translation>
    </message>
    <message>
        <source>font folder: %1, %2</source>
        <translation>字库文件夹：%1，%2</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>the channel table could not be read</source>
        <translation>无法读取通道表</translation>
    </message>
    <message>
        <source>the %1 stored (%2): %3</source>
        <translation>存储的%1（%2）：%3</translation>
    </message>
    <message>
        <source>; read as UTF-8 it is %1: store it as GB2312</source>
        <translation>；按 UTF-8 读是 %1：请以 GB2312 存储</translation>
    </message>
    <message>
        <source>channel %1: %2 rows - FAILED (status %3), nothing sent: the channel table holds %2 rows with the channel number %1 (name addresses %4); give each channel one row</source>
        <translation>通道 %1：%2 行 - 失败（状态 %3），什么也没发送：通道表中有 %2 行的通道号是 %1（显示名称地址 %4）；请让每个通道只占一行</translation>
    </message>
    <message>
        <source>channel %1: name %2, unit %3</source>
        <translation>通道 %1：显示名称 %2，显示单位 %3</translation>
    </message>
    <message>
        <source>channel %1: no record for device %2 - not sent (--from-table sends the channel table&apos;s texts)</source>
        <translation>通道 %1：没有设备 %2 的写入记录 - 未发送（--from-table 发送通道表中的文本）</translation>
    </message>
    <message>
        <source>channel %1: %2 (written %3 UTC)</source>
        <translation>通道 %1：%2（写入于 %3 UTC）</translation>
    </message>
    <message>
        <source>%1 - nothing stored, skipped</source>
        <translation>%1 - 没有存储的文本，已跳过</translation>
    </message>
    <message>
        <source>%1 - FAILED (status %2), nothing sent: %3</source>
        <translation>%1 - 失败（状态 %2），什么也没发送：%3</translation>
    </message>
    <message>
        <source>--port COMn|PATH --model MODEL --device N [--channels LIST] [options]</source>
        <translation>--port COMn|PATH --model MODEL --device N [--channels LIST] [选项]</translation>
    </message>
    <message>
        <source>Writes again, for one meter, the display name, display unit and print unit that the record says device N was last written, for every channel of the table (or the channels given), for example into a meter that replaced it; a channel without a record for N is listed and not sent. --from-table writes the name and unit stored in the channel table instead, as a table without any record does. Each row is checked as `kivmeter send` checks its options; a row that cannot be written, or a channel that has several rows, is reported as FAILED with the reason and nothing is sent for it. Ends with a summary; the exit status is that of the first failure, as for `kivmeter send`. --dry-run checks every row, opens no port and shows the frames that would go out.</source>
        <translation>为一台仪表重新写入写入记录所载设备 N 最近一次写入的显示名称、显示单位和打印单位，针对通道表的每个通道（或所给的通道），例如写入替换了它的仪表；没有 N 的写入记录的通道会列出，但不发送。--from-table 改为写入通道表中存储的显示名称和显示单位，没有任何写入记录的通道表也是如此。每行的检查与 `kivmeter send` 检查它的选项相同；无法写入的行或占了几行的通道报告为失败并给出原因，不为它发送任何内容。最后给出汇总；退出状态是第一个失败的状态，与 `kivmeter send` 相同。--dry-run 检查每一行，不打开端口，并显示将要发出的帧。</translation>
    </message>
    <message>
        <source>only these channels, e.g. 1,2,5-8 (default: every channel of the table)</source>
        <translation>只处理这些通道，例如 1,2,5-8（默认：通道表的每个通道）</translation>
    </message>
    <message>
        <source>write the name and unit stored in the channel table, whatever meter they were written to, instead of the device&apos;s own record</source>
        <translation>写入通道表中存储的显示名称和显示单位（不管它们写入过哪台仪表），而不用该设备自己的写入记录</translation>
    </message>
    <message>
        <source>--channels names channels that the channel table lacks, so nothing was sent:</source>
        <translation>--channels 给出了通道表中没有的通道，因此什么也没发送：</translation>
    </message>
    <message>
        <source>%1 - not in the channel table</source>
        <translation>%1 - 不在通道表中</translation>
    </message>
    <message>
        <source>%1 - FAILED (%2), not stored</source>
        <translation>%1 - 失败（%2），未存储</translation>
    </message>
    <message>
        <source>%1 - FAILED (status %2)</source>
        <translation>%1 - 失败（状态 %2）</translation>
    </message>
    <message>
        <source>%1 - would be written</source>
        <translation>%1 - 将写入</translation>
    </message>
    <message>
        <source>%1 - written</source>
        <translation>%1 - 已写入</translation>
    </message>
    <message>
        <source>Restore summary:</source>
        <translation>恢复汇总：</translation>
    </message>
    <message>
        <source>texts from the channel table: it holds no record of what each meter was written (made by another tool, or before kivmeter kept one)</source>
        <translation>文本取自通道表：其中没有各台仪表写入内容的记录（由其他工具建立，或建于 kivmeter 开始记录之前）</translation>
    </message>
    <message>
        <source>texts from the channel table (--from-table)</source>
        <translation>文本取自通道表（--from-table）</translation>
    </message>
    <message>
        <source>texts from the record of what device %1 was last written</source>
        <translation>文本取自设备 %1 最近一次写入的记录</translation>
    </message>
    <message>
        <source>%1: the remaining channels were not tried</source>
        <translation>%1：其余的通道未尝试</translation>
    </message>
    <message>
        <source>%1 of %2 channel would be written</source>
        <translation>%2 个通道中将写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channel written</source>
        <translation>%2 个通道中已写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channels would be written</source>
        <translation>%2 个通道中将写入 %1 个</translation>
    </message>
    <message>
        <source>%1 of %2 channels written</source>
        <translation>%2 个通道中已写入 %1 个</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>--port COMn|PATH --model MODEL --device N --channel N [--name TEXT] [--unit TEXT] [--print-unit TEXT] [options]</source>
        <translation>--port COMn|PATH --model MODEL --device N --channel N [--name TEXT] [--unit TEXT] [--print-unit TEXT] [选项]</translation>
    </message>
    <message>
        <source>Writes the display name, display unit and print unit of one channel into the meter, as the window&apos;s &quot;执行设置&quot; button does: each given field is sent, in the order name, unit, print unit, and the name and unit are stored in the channel table.
Every field, glyph and address is checked before the first frame; --dry-run checks them, opens no port and shows the frames that would go out.
Exit status: 0 all written and stored, 1 a glyph could not be read or the run was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 an option or text was refused (nothing sent), 3 the port could not be opened or was lost, 4 the meter did not answer, 5 the channel table could not be read or written, or holds a bad address, or the channel&apos;s row went missing during the run.</source>
        <translation>将一个通道的显示名称、显示单位和打印单位写入仪表，如同窗口中的&quot;执行设置&quot;按钮：按显示名称、显示单位、打印单位的顺序发送给出的每个字段，并把显示名称和显示单位存入通道表。
发出第一帧之前检查每个字段、字模和地址；--dry-run 只做检查，不打开端口，并显示将要发出的帧。
退出状态：0 全部写入并存储，1 字模无法读取或运行被停止（Ctrl-C、SIGTERM、SIGHUP），2 某个选项或文本被拒绝（什么也没发送），3 端口无法打开或已丢失，4 仪表未应答，5 通道表无法读取或写入，或含有错误的地址，或运行期间该通道的行不见了。</translation>
    </message>
    <message>
        <source>the channel number</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>display name to send (at most 4 bytes of GB2312)</source>
        <translation>要发送的显示名称（GB2312 最多 4 个字节）</translation>
    </message>
    <message>
        <source>display unit to send (at most 4 bytes of GB2312)</source>
        <translation>要发送的显示单位（GB2312 最多 4 个字节）</translation>
    </message>
    <message>
        <source>print unit to send (four ASCII characters at most)</source>
        <translation>要发送的打印单位（最多四个 ASCII 字符）</translation>
    </message>
    <message>
        <source>encoding of the texts: the locale&apos;s by default; gb2312 takes the bytes as they are</source>
        <translation>文本的编码：默认为区域设置的编码；gb2312 表示按原样取字节</translation>
    </message>
    <message>
        <source>give at least one of --name, --unit and --print-unit</source>
        <translation>请至少给出 --name、--unit 和 --print-unit 中的一个</translation>
    </message>
</context>
<context>
    <name>SimulateCommand</name>
    <message>
        <source>--%1: %2 names no device of the bus (%3)</source>
        <translation>--%1：%2 不是总线上的设备（%3）</translation>
    </message>
    <message>
        <source>--dump takes [DEVICE:]ADDR:LEN, a hex address and a length that stays within the 64 KiB memory, not %1.</source>
        <translation>--dump 需要 [DEVICE:]ADDR:LEN，即一个十六进制地址和一个不超出 64 KiB 存储器的长度，而不是 %1。</translation>
    </message>
    <message>
        <source>--device takes device numbers from 0 to 255 and ranges such as 1,2,5-8, each number once, not %1</source>
        <translation>--device 需要 0 到 255 的设备号和 1,2,5-8 这样的范围，每个号码只出现一次，而不是 %1</translation>
    </message>
    <message>
        <source>%1 exists and is no link; it is left alone.</source>
        <translation>%1 已存在且不是链接；保持不动。</translation>
    </message>
    <message>
        <source>Cannot make the link %1.</source>
        <translation>无法建立链接 %1。</translation>
    </message>
    <message>
        <source>the meter&apos;s device number, 0 to 255 (1); a list or ranges such as 1,2,5-8 make a bus of meters on the one line, each with its own memory, answering only its own frames</source>
        <translation>仪表的设备号，0 到 255（1）；列表或 1,2,5-8 这样的范围在同一条线路上组成仪表总线，每台仪表有自己的存储器，只应答发给自己的帧</translation>
    </message>
    <message>
        <source>also make PATH a link to the device, e.g. for a port map entry</source>
        <translation>另把 PATH 建成指向该设备的链接，例如供端口映射项使用</translation>
    </message>
    <message>
        <source>serve on this serial device instead of a pseudo-terminal, in the framing of --data-bits, --parity and --stop-bits</source>
        <translation>在这个串口设备而不是伪终端上服务，帧格式按 --data-bits、--parity 和 --stop-bits</translation>
    </message>
    <message>
        <source>speed of --path (9600)</source>
        <translation>--path 的速率（9600）</translation>
    </message>
    <message>
        <source>keep the time of a line at N baud: take in and send out each byte no faster than its character time in the framing of --data-bits, --parity and --stop-bits (none)</source>
        <translation>按 N 波特保持线路的时间：每个字节的接收和发送都不快于它在 --data-bits、--parity 和 --stop-bits 帧格式下的字符时间（无）</translation>
    </message>
    <message>
        <source>how long the meter takes to answer (0)</source>
        <translation>仪表应答所需的时间（0）</translation>
    </message>
    <message>
        <source>how long the meter is busy storing after each reply; a frame that comes meanwhile is lost (0)</source>
        <translation>每次应答后仪表忙于存储的时间；其间到达的帧会丢失（0）</translation>
    </message>
    <message>
        <source>misbehave: never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N, drop:P (lose each frame with the probability P, 0 to 1), drop-every:N (lose every N-th frame); a lost frame is neither stored nor answered, and the faults count the frames of the whole bus; beside any one of them, joined by a comma, split:P[:MS] answers the share P of the frames in two pieces MS ms apart (three characters&apos; time)</source>
        <translation>故意出错：never、one-byte、noise、silent-after:N、late:MS、hang-up-after:N、drop:P（以概率 P 丢失每一帧，0 到 1）、drop-every:N（每 N 帧丢失一帧）；丢失的帧既不存储也不应答，出错按整条总线的帧计数；在其中任何一种之外，可用逗号接上 split:P[:MS]，把比例为 P 的帧的应答分成相隔 MS 毫秒的两段（三个字符的时间）</translation>
    </message>
    <message>
        <source>where the random losses of --fault drop:P start, for a repeatable run (a new one each time)</source>
        <translation>--fault drop:P 随机丢失的起点，用于可重复的运行（每次都不同）</translation>
    </message>
    <message>
        <source>write a line for every frame received to FILE (- for standard output)</source>
        <translation>每收到一帧就向 FILE 写一行（- 表示标准输出）</translation>
    </message>
    <message>
        <source>at the end, show the name and unit fields as this panel lights them: r_vfd or c_vfd, of the device given before a colon (2:r_vfd) or of every device of the bus</source>
        <translation>结束时，按这种面板点亮的样子显示显示名称和显示单位字段：r_vfd 或 c_vfd，冒号前给出的设备（2:r_vfd）或总线上的每台设备</translation>
    </message>
    <message>
        <source>start address of the name field for --show (hex)</source>
        <translation>--show 所用显示名称字段的起始地址（十六进制）</translation>
    </message>
    <message>
        <source>start address of the unit field for --show (hex)</source>
        <translation>--show 所用显示单位字段的起始地址（十六进制）</translation>
    </message>
    <message>
        <source>with --show, also write name.png and unit.png into DIR</source>
        <translation>与 --show 一起用时，另将 name.png 和 unit.png 写入 DIR</translation>
    </message>
    <message>
        <source>dot size of the pictures in pixels (8)</source>
        <translation>图片中点的大小，以像素计（8）</translation>
    </message>
    <message>
        <source>at the end, print a hex dump of LEN bytes from ADDR of the device given first, or of every device of the bus (may be repeated)</source>
        <translation>结束时，打印前面给出的设备（或总线上每台设备）从 ADDR 起 LEN 个字节的十六进制转储（可重复）</translation>
    </message>
    <message>
        <source>--show takes r_vfd or c_vfd, after a device number and a colon for one device of a bus.</source>
        <translation>--show 需要 r_vfd 或 c_vfd，对总线上的一台设备则在前面加设备号和冒号。</translation>
    </message>
    <message>
        <source>--%1 takes a hex address such as 0100.</source>
        <translation>--%1 需要一个十六进制地址，例如 0100。</translation>
    </message>
    <message>
        <source>--show needs --name-addr or --unit-addr.</source>
        <translation>--show 需要 --name-addr 或 --unit-addr。</translation>
    </message>
    <message>
        <source>无法写入日志文件!
%1: it is left as it is</source>
        <translation>无法写入日志文件!
%1：保持原样</translation>
    </message>
    <message>
        <source>Cannot write the log %1.</source>
        <translation>无法写入日志 %1。</translation>
    </message>
    <message>
        <source>日志文件写入失败!
the log %1 cannot be written: %2; the meter serves on without it</source>
        <translation>日志文件写入失败!
日志 %1 无法写入：%2；仪表继续服务，不再写日志</translation>
    </message>
    <message>
        <source>the meter hung up the line</source>
        <translation>仪表挂断了线路</translation>
    </message>
    <message>
        <source>device %1, </source>
        <translation>设备 %1，</translation>
    </message>
    <message>
        <source>name at %1 on %2:</source>
        <translation>%2 上地址 %1 处的显示名称：</translation>
    </message>
    <message>
        <source>unit at %1 on %2:</source>
        <translation>%2 上地址 %1 处的显示单位：</translation>
    </message>
    <message>
        <source>Cannot make the picture %1.</source>
        <translation>无法生成图片 %1。</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>图片：%1</translation>
    </message>
    <message>
        <source>device %1:</source>
        <translation>设备 %1：</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Serves as a panel meter on a pseudo-terminal (or a serial device) until stopped with Ctrl-C, SIGTERM or SIGHUP. The first line of output is the device path to open.</source>
        <translation>在伪终端（或串口设备）上充当一台面板仪表，直到用 Ctrl-C、SIGTERM 或 SIGHUP 停止。输出的第一行是要打开的设备路径。</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>Makes and reads the channel table FOLDER/Kiv_ChanDisplay.db, which gives the
meter memory addresses of each channel&apos;s display name, display unit and print unit.

  init FOLDER [--csv FILE]
          writes a new table (never replaces one) from a CSV file with the header
          td,nameaddr,unitaddr,puaddr[,name][,unit], one row per channel, texts in
          UTF-8 or GB18030; without --csv the table is empty
  export FOLDER [--csv FILE]
          writes the table as such a CSV, to stdout or to FILE
  export FOLDER --written [--csv FILE]
          writes the record of what each meter holds as a sheet that kivmeter apply
          takes back: device,channel,name,unit,print_unit,model
  show FOLDER [--device N]
          lists the rows, texts decoded from GB2312; rows that share a channel
          number are marked; with --device, the texts the record says device N was
          last written, and when, beside the addresses
  import-paradox LEGACY_FILE FOLDER
          writes FOLDER/Kiv_ChanDisplay.db from the Paradox table LEGACY_FILE of an
          older installation, which is only read; when LEGACY_FILE is that very
          file, it is kept beside the new one as Kiv_ChanDisplay.paradox.db</source>
        <translation>建立并读取通道表 FOLDER/Kiv_ChanDisplay.db，它给出每个通道的显示名称、
显示单位和打印单位在仪表存储器中的地址。

  init FOLDER [--csv FILE]
          从表头为 td,nameaddr,unitaddr,puaddr[,name][,unit] 的 CSV 文件
          写出一张新表（从不替换已有的表），每个通道一行，文本为 UTF-8 或
          GB18030；不加 --csv 时表为空
  export FOLDER [--csv FILE]
          把通道表写成这样的 CSV，写到标准输出或 FILE
  export FOLDER --written [--csv FILE]
          把各台仪表所存内容的写入记录写成 kivmeter apply 能读回的表单：
          device,channel,name,unit,print_unit,model
  show FOLDER [--device N]
          列出各行，文本按 GB2312 解码；共用一个通道号的行会标出；加
          --device 时，在地址旁列出写入记录所载设备 N 最近一次写入的文本和时间
  import-paradox LEGACY_FILE FOLDER
          从旧安装的 Paradox 表 LEGACY_FILE（只读取）写出
          FOLDER/Kiv_ChanDisplay.db；LEGACY_FILE 就是该文件时，它改名为
          Kiv_ChanDisplay.paradox.db 留在新文件旁边</translation>
    </message>
    <message>
        <source>通道 %1 的通道号不能用 (channel %1: a channel number is a whole number from %2 to %3)</source>
        <translation>通道 %1 的通道号不能用 (通道号须是 %2 到 %3 的整数)</translation>
    </message>
    <message>
        <source>通道 %1 的%2不能用 (channel %1: the %3 %4: %5)</source>
        <translation>通道 %1 的%2不能用 (%3 %4：%5)</translation>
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
        <source>Read %1 as %2</source>
        <translation>已按 %2 读取 %1</translation>
    </message>
    <message>
        <source>%1 has channels that cannot be used, nothing was written:
%2</source>
        <translation>%1 中有不能用的通道，什么也没写：
%2</translation>
    </message>
    <message>
        <source>Wrote %1 channel(s) to %2</source>
        <translation>已把 %1 个通道写入 %2</translation>
    </message>
    <message>
        <source>%1: what device %2 was last written, %3 of %4 channel(s) recorded</source>
        <translation>%1：设备 %2 最近一次写入的内容，%4 个通道中有 %3 个有记录</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(无记录)</translation>
    </message>
    <message>
        <source>%1: %2 rows for %3 channels</source>
        <translation>%1：%3 个通道共 %2 行</translation>
    </message>
    <message>
        <source>%1: %2 channel(s)</source>
        <translation>%1：%2 个通道</translation>
    </message>
    <message>
        <source>重复通道号 (%1 rows)</source>
        <translation>重复通道号 (%1 行)</translation>
    </message>
    <message>
        <source>重复通道号: these rows share a channel number. send and the window use the first row&apos;s addresses and store the texts into every row; restore sends nothing for such a channel. Give each channel one row.</source>
        <translation>重复通道号: 这些行共用一个通道号。send 和窗口使用第一行的地址，并把文本存入每一行；restore 对这样的通道什么也不发送。请让每个通道只占一行。</translation>
    </message>
    <message>
        <source>init|export|show FOLDER [--csv FILE] | import-paradox LEGACY_FILE FOLDER</source>
        <translation>init|export|show FOLDER [--csv FILE] | import-paradox LEGACY_FILE FOLDER</translation>
    </message>
    <message>
        <source>init, export, show or import-paradox</source>
        <translation>init、export、show 或 import-paradox</translation>
    </message>
    <message>
        <source>the folder of the table</source>
        <translation>通道表所在的文件夹</translation>
    </message>
    <message>
        <source>init: the CSV file to read; export: the CSV file to write</source>
        <translation>init：要读取的 CSV 文件；export：要写入的 CSV 文件</translation>
    </message>
    <message>
        <source>export: the record of what each meter holds, as a sheet for apply</source>
        <translation>export：各台仪表所存内容的写入记录，写成供 apply 用的表单</translation>
    </message>
    <message>
        <source>show: what the record says device N holds</source>
        <translation>show：写入记录所载设备 N 存有的内容</translation>
    </message>
    <message>
        <source>give an action: init, export, show or import-paradox</source>
        <translation>请给出操作：init、export、show 或 import-paradox</translation>
    </message>
    <message>
        <source>unknown action %1</source>
        <translation>未知的操作 %1</translation>
    </message>
    <message>
        <source>import-paradox takes LEGACY_FILE and FOLDER</source>
        <translation>import-paradox 需要 LEGACY_FILE 和 FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER</source>
        <translation>%1 需要一个 FOLDER</translation>
    </message>
    <message>
        <source>%1 takes no --csv</source>
        <translation>%1 不接受 --csv</translation>
    </message>
    <message>
        <source>%1 takes no --written</source>
        <translation>%1 不接受 --written</translation>
    </message>
    <message>
        <source>%1 takes no --device</source>
        <translation>%1 不接受 --device</translation>
    </message>
    <message>
        <source>Imported %1 into %2</source>
        <translation>已把 %1 导入 %2</translation>
    </message>
</context>
<context>
    <name>WindowMode</name>
    <message>
        <source>设置有误，程序不能启动。
%1</source>
        <translation>设置有误，程序不能启动。
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>show the glyph of each character as read and as arranged for a panel</source>
        <translation>显示每个字符读出的和为面板排列后的字模</translation>
    </message>
    <message>
        <source>write a channel&apos;s name, unit and print unit into the meter</source>
        <translation>把一个通道的显示名称、显示单位和打印单位写入仪表</translation>
    </message>
    <message>
        <source>write again every channel&apos;s stored name and unit, e.g. into a replaced meter</source>
        <translation>重新写入每个通道存储的显示名称和显示单位，例如写入换上的仪表</translation>
    </message>
    <message>
        <source>write the channels of a sheet into the meters on one line, in one go</source>
        <translation>把表单中的通道一次写入同一线路上的各台仪表</translation>
    </message>
    <message>
        <source>show what the panel will show for a name and a unit, without a meter</source>
        <translation>不用仪表，显示面板对显示名称和显示单位将显示的样子</translation>
    </message>
    <message>
        <source>act as a meter on a pseudo-terminal, for trying and testing without one</source>
        <translation>在伪终端上充当一台仪表，没有仪表时用来试用和测试</translation>
    </message>
    <message>
        <source>make, show, export or import the channel table</source>
        <translation>建立、显示、导出或导入通道表</translation>
    </message>
    <message>
        <source>show the port entries COM1 to COM16 and the devices they mean, or set one</source>
        <translation>显示端口项 COM1 至 COM16 及其所指的设备，或设置其中一项</translation>
    </message>
    <message>
        <source>Usage: kivmeter [COMMAND [OPTIONS]]

Programs the display name, display unit and print unit of a panel meter.
Without a command it opens the window.

Commands:
</source>
        <translation>用法：kivmeter [命令 [选项]]

设置面板仪表的显示名称、显示单位和打印单位。
不带命令时打开窗口。

命令：
</translation>
    </message>
    <message>
        <source>kivmeter COMMAND --help describes a command&apos;s options.</source>
        <translation>kivmeter 命令 --help 说明该命令的选项。</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知的命令 %1</translation>
    </message>
</context>
</TS>
