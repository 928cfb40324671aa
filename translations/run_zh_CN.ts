<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AccessHint</name>
    <message>
        <source>No group that a user can join may read and write the device%1: ask the administrator for access, for example a udev rule that gives it to the group dialout with mode 0660</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user must be in the group that owns the device, &apos;%1&apos;: sudo usermod -aG %1 $USER, then log in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (it belongs to group &apos;%1&apos;, mode %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the device number %1 is not from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an LCD panel, which is not supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 is not in the channel table %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口未打开！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchSheet</name>
    <message>
        <source>%1 is empty: it needs a header line such as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown column %1 (the columns are %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header lacks the column channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header lacks the column device, and no default device number was given (--device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header lacks the column model, and no default panel model was given (--model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header has none of the columns name, unit and print_unit: there is nothing to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a header and no rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel %1 is not a whole number from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device number (and no --device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device number %1 is not a whole number from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no panel model (and no --model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the panel model %1 is none of r_vfd, c_vfd, r_lcd and c_lcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2: the character %3 is not in GB2312</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device %1, channel %2 is given again; row %3 has it already (each channel of a meter takes one row)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BitmapImage</name>
    <message>
        <source>A picture scale runs from 1 to 64, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelWrite</name>
    <message>
        <source>the %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出错!仪表类型不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本仪表不存在此通道!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入设备号!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道设置数据库中的地址不正确，请检查通道设置数据库!
Channel %1 of the channel table %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 of the channel table %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!
Channel %1: the display %2 was sent to the meter, but storing it changed no row of the channel table %3: another program deleted the channel&apos;s row or changed its channel number during the run.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The fields after it were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceHold</name>
    <message>
        <source>in use by another program (process %1 holds its lock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use by another program (held exclusively)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplaySettingRun</name>
    <message>
        <source>串口未打开！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的显示设置成功完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择要在仪表显示的项目!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>the %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no GB2312 character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes in GB2312; a field takes at most %2 (two Chinese characters, four ASCII characters or a mix)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print unit takes single-byte characters only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Chinese character is cut by the four-byte limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示名称不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您输入的显示名称不合法!请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您输入的显示单位不合法!请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您输入的打印单位不合法!请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldRenderer</name>
    <message>
        <source>There is no picture of the panel model &quot;%1&quot;; only r_vfd and c_vfd are written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontFolder</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: records = own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: records = remapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: records = %2 is neither own nor remapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every code reads its own record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C9CF and C8F3 remapped as the old font files need</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameTrace</name>
    <message>
        <source>reply pace, at most %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed pace, %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  &lt; %2  (%3, dropped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late for try %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the line before the frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    the line quiet for %2 ms: the frame goes again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, try %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    left the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the whole wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete at its CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete at its CR after the wait, under way at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reply came only after the wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 byte came</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 bytes came</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer (nothing came), the port closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answered (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer (nothing came)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer (%1 byte, too short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the wait: later than the frame wait)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the reply, dropped)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlyphTransfer</name>
    <message>
        <source>输入数值超越范围！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开汉字点阵文件!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取汉字时出错!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取汉字点阵!汉字点阵文件可能被破坏!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开英文点阵文件!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取字母点阵!汉字点阵文件可能被破坏!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter answered %1 ms after the frame had left the port, later than the frame wait of %2 ms: it is slower than the wait, so the frame was not sent again. Give a longer frame wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HexText</name>
    <message>
        <source>通道表中的地址%1不足四位，请检查通道设置数据库!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortCommand</name>
    <message>
        <source>Kiv_仪表显示设置程序!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开串口!端口号设置不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开串口!波特率设置不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开串口!数据位设置不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开串口!停止位设置不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开串口!校验设置不正确</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosixSerialDevice</name>
    <message>
        <source>permission denied. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such device (is the adapter plugged in?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device is not a serial line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 stop bits are possible only with 5 data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 stop bits are not possible with 5 data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialSettings</name>
    <message>
        <source>the device does not take %1 (it keeps %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no RTS/CTS handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no XON/XOFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port is not opened yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port has been opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot setup comm buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot apply port settings: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口已断开，端口已关闭。
The serial port %1 was hung up (the adapter was unplugged or the other end closed).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Win32SerialDevice</name>
    <message>
        <source>system error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such port (is the adapter plugged in?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device is not a serial port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port takes no time-outs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port&apos;s settings cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
