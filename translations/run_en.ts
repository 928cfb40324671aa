<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AccessHint</name>
    <message>
        <source>No group that a user can join may read and write the device%1: ask the administrator for access, for example a udev rule that gives it to the group dialout with mode 0660</source>
        <translation>No group that a user can join may read and write the device%1: ask the administrator for access, for example a udev rule that gives it to the group dialout with mode 0660</translation>
    </message>
    <message>
        <source>The user must be in the group that owns the device, &apos;%1&apos;: sudo usermod -aG %1 $USER, then log in again</source>
        <translation>The user must be in the group that owns the device, &apos;%1&apos;: sudo usermod -aG %1 $USER, then log in again</translation>
    </message>
    <message>
        <source> (it belongs to group &apos;%1&apos;, mode %2)</source>
        <translation> (it belongs to group &apos;%1&apos;, mode %2)</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the device number %1 is not from 0 to 255</source>
        <translation>the device number %1 is not from 0 to 255</translation>
    </message>
    <message>
        <source>%1 is an LCD panel, which is not supported yet</source>
        <translation>%1 is an LCD panel, which is not supported yet</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nothing to write</translation>
    </message>
    <message>
        <source>channel %1 is not in the channel table %2</source>
        <translation>channel %1 is not in the channel table %2</translation>
    </message>
    <message>
        <source>串口未打开！</source>
        <translation>The serial port is not open!</translation>
    </message>
</context>
<context>
    <name>BatchSheet</name>
    <message>
        <source>%1 is empty: it needs a header line such as %2</source>
        <translation>%1 is empty: it needs a header line such as %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>unknown column %1 (the columns are %2)</source>
        <translation>unknown column %1 (the columns are %2)</translation>
    </message>
    <message>
        <source>the column %1 is given twice</source>
        <translation>the column %1 is given twice</translation>
    </message>
    <message>
        <source>the header lacks the column channel</source>
        <translation>the header lacks the column channel</translation>
    </message>
    <message>
        <source>the header lacks the column device, and no default device number was given (--device)</source>
        <translation>the header lacks the column device, and no default device number was given (--device)</translation>
    </message>
    <message>
        <source>the header lacks the column model, and no default panel model was given (--model)</source>
        <translation>the header lacks the column model, and no default panel model was given (--model)</translation>
    </message>
    <message>
        <source>the header has none of the columns name, unit and print_unit: there is nothing to write</source>
        <translation>the header has none of the columns name, unit and print_unit: there is nothing to write</translation>
    </message>
    <message>
        <source>%1 has a header and no rows</source>
        <translation>%1 has a header and no rows</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 fields where the header has %2</translation>
    </message>
    <message>
        <source>the channel %1 is not a whole number from 0 to %2</source>
        <translation>the channel %1 is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>no device number (and no --device)</source>
        <translation>no device number (and no --device)</translation>
    </message>
    <message>
        <source>the device number %1 is not a whole number from 0 to 255</source>
        <translation>the device number %1 is not a whole number from 0 to 255</translation>
    </message>
    <message>
        <source>no panel model (and no --model)</source>
        <translation>no panel model (and no --model)</translation>
    </message>
    <message>
        <source>the panel model %1 is none of r_vfd, c_vfd, r_lcd and c_lcd</source>
        <translation>the panel model %1 is none of r_vfd, c_vfd, r_lcd and c_lcd</translation>
    </message>
    <message>
        <source>the %1 %2: the character %3 is not in GB2312</source>
        <translation>the %1 %2: the character %3 is not in GB2312</translation>
    </message>
    <message>
        <source>device %1, channel %2 is given again; row %3 has it already (each channel of a meter takes one row)</source>
        <translation>device %1, channel %2 is given again; row %3 has it already (each channel of a meter takes one row)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>BitmapImage</name>
    <message>
        <source>A picture scale runs from 1 to 64, not %1.</source>
        <translation>A picture scale runs from 1 to 64, not %1.</translation>
    </message>
</context>
<context>
    <name>ChannelWrite</name>
    <message>
        <source>the %1 %2</source>
        <translation>the %1 %2</translation>
    </message>
    <message>
        <source>出错!仪表类型不正确</source>
        <translation>Error! The meter type is wrong</translation>
    </message>
    <message>
        <source>本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!</source>
        <translation>This program cannot set the display of LCD meters yet; choose a VFD meter type!</translation>
    </message>
    <message>
        <source>本仪表不存在此通道!</source>
        <translation>This meter has no such channel!</translation>
    </message>
    <message>
        <source>请输入设备号!</source>
        <translation>Enter the device number!</translation>
    </message>
    <message>
        <source>通道设置数据库中的地址不正确，请检查通道设置数据库!
Channel %1 of the channel table %2: %3</source>
        <translation>The address in the channel table is wrong; check the channel table!
Channel %1 of the channel table %2: %3</translation>
    </message>
    <message>
        <source>channel %1 of the channel table %2: %3</source>
        <translation>channel %1 of the channel table %2: %3</translation>
    </message>
    <message>
        <source>通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!
Channel %1: the display %2 was sent to the meter, but storing it changed no row of the channel table %3: another program deleted the channel&apos;s row or changed its channel number during the run.%4</source>
        <translation>The channel is no longer in the channel table: the display settings were sent to the meter but could not be saved. Check the channel table!
Channel %1: the display %2 was sent to the meter, but storing it changed no row of the channel table %3: another program deleted the channel&apos;s row or changed its channel number during the run.%4</translation>
    </message>
    <message>
        <source> The fields after it were not sent.</source>
        <translation> The fields after it were not sent.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DeviceHold</name>
    <message>
        <source>in use by another program (process %1 holds its lock)</source>
        <translation>in use by another program (process %1 holds its lock)</translation>
    </message>
    <message>
        <source>in use by another program (held exclusively)</source>
        <translation>in use by another program (held exclusively)</translation>
    </message>
</context>
<context>
    <name>DisplaySettingRun</name>
    <message>
        <source>串口未打开！</source>
        <translation>The serial port is not open!</translation>
    </message>
    <message>
        <source>您的显示设置成功完成!</source>
        <translation>Your display settings were completed successfully!</translation>
    </message>
    <message>
        <source>请选择要在仪表显示的项目!</source>
        <translation>Choose the items to show on the meter!</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>the %1 is empty</source>
        <translation>the %1 is empty</translation>
    </message>
    <message>
        <source>%1 is no GB2312 character</source>
        <translation>%1 is no GB2312 character</translation>
    </message>
    <message>
        <source>%1 bytes in GB2312; a field takes at most %2 (two Chinese characters, four ASCII characters or a mix)</source>
        <translation>%1 bytes in GB2312; a field takes at most %2 (two Chinese characters, four ASCII characters or a mix)</translation>
    </message>
    <message>
        <source>the print unit takes single-byte characters only</source>
        <translation>the print unit takes single-byte characters only</translation>
    </message>
    <message>
        <source>a Chinese character is cut by the four-byte limit</source>
        <translation>a Chinese character is cut by the four-byte limit</translation>
    </message>
    <message>
        <source>显示名称不能为空!</source>
        <translation>The display name cannot be empty!</translation>
    </message>
    <message>
        <source>您输入的显示名称不合法!请重新输入!</source>
        <translation>The display name you entered is invalid! Enter it again!</translation>
    </message>
    <message>
        <source>您输入的显示单位不合法!请重新输入!</source>
        <translation>The display unit you entered is invalid! Enter it again!</translation>
    </message>
    <message>
        <source>您输入的打印单位不合法!请重新输入!</source>
        <translation>The print unit you entered is invalid! Enter it again!</translation>
    </message>
</context>
<context>
    <name>FieldRenderer</name>
    <message>
        <source>There is no picture of the panel model &quot;%1&quot;; only r_vfd and c_vfd are written.</source>
        <translation>There is no picture of the panel model &quot;%1&quot;; only r_vfd and c_vfd are written.</translation>
    </message>
</context>
<context>
    <name>FontFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
</context>
<context>
    <name>FontFolder</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation>%1 is larger than %2 KiB</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>%1 gives no records</source>
        <translation>%1 gives no records</translation>
    </message>
    <message>
        <source>%1: records = own</source>
        <translation>%1: records = own</translation>
    </message>
    <message>
        <source>%1: records = remapped</source>
        <translation>%1: records = remapped</translation>
    </message>
    <message>
        <source>%1: records = %2 is neither own nor remapped</source>
        <translation>%1: records = %2 is neither own nor remapped</translation>
    </message>
    <message>
        <source>every code reads its own record</source>
        <translation>every code reads its own record</translation>
    </message>
    <message>
        <source>C9CF and C8F3 remapped as the old font files need</source>
        <translation>C9CF and C8F3 remapped as the old font files need</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FrameTrace</name>
    <message>
        <source>reply pace, at most %1 ms</source>
        <translation>reply pace, at most %1 ms</translation>
    </message>
    <message>
        <source>fixed pace, %1 ms</source>
        <translation>fixed pace, %1 ms</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (%3, dropped)</source>
        <translation>%1  &lt; %2  (%3, dropped)</translation>
    </message>
    <message>
        <source>late for try %1</source>
        <translation>late for try %1</translation>
    </message>
    <message>
        <source>on the line before the frame</source>
        <translation>on the line before the frame</translation>
    </message>
    <message>
        <source>%1    the line quiet for %2 ms: the frame goes again</source>
        <translation>%1    the line quiet for %2 ms: the frame goes again</translation>
    </message>
    <message>
        <source>, try %1 of %2</source>
        <translation>, try %1 of %2</translation>
    </message>
    <message>
        <source>%1    left the port</source>
        <translation>%1    left the port</translation>
    </message>
    <message>
        <source>after the whole wait</source>
        <translation>after the whole wait</translation>
    </message>
    <message>
        <source>complete at its CR</source>
        <translation>complete at its CR</translation>
    </message>
    <message>
        <source>complete at its CR after the wait, under way at its end</source>
        <translation>complete at its CR after the wait, under way at its end</translation>
    </message>
    <message>
        <source>a reply came only after the wait</source>
        <translation>a reply came only after the wait</translation>
    </message>
    <message>
        <source>at the ceiling</source>
        <translation>at the ceiling</translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation>the port closed</translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 byte came</source>
        <translation>not counted: the port closed after %1 byte came</translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 bytes came</source>
        <translation>not counted: the port closed after %1 bytes came</translation>
    </message>
    <message>
        <source>no answer (nothing came), the port closed</source>
        <translation>no answer (nothing came), the port closed</translation>
    </message>
    <message>
        <source>answered (%1 bytes)</source>
        <translation>answered (%1 bytes)</translation>
    </message>
    <message>
        <source>no answer (nothing came)</source>
        <translation>no answer (nothing came)</translation>
    </message>
    <message>
        <source>no answer (%1 byte, too short)</source>
        <translation>no answer (%1 byte, too short)</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the wait: later than the frame wait)</source>
        <translation>%1  &lt; %2  (after the wait: later than the frame wait)</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the reply, dropped)</source>
        <translation>%1  &lt; %2  (after the reply, dropped)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>GlyphTransfer</name>
    <message>
        <source>输入数值超越范围！</source>
        <translation>The value entered is out of range!</translation>
    </message>
    <message>
        <source>出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!</source>
        <translation>Error! Check that the device number and the serial port settings are right and that the meter is properly connected to the computer! Press OK to quit the program and set it up again!</translation>
    </message>
    <message>
        <source>无法打开汉字点阵文件!</source>
        <translation>Cannot open the Chinese character font file!</translation>
    </message>
    <message>
        <source>取汉字时出错!!</source>
        <translation>Error while taking the Chinese character!!</translation>
    </message>
    <message>
        <source>无法读取汉字点阵!汉字点阵文件可能被破坏!</source>
        <translation>Cannot read the Chinese character glyph! The Chinese character font file may be damaged!</translation>
    </message>
    <message>
        <source>无法打开英文点阵文件!</source>
        <translation>Cannot open the English font file!</translation>
    </message>
    <message>
        <source>无法读取字母点阵!汉字点阵文件可能被破坏!</source>
        <translation>Cannot read the letter glyph! The Chinese character font file may be damaged!</translation>
    </message>
    <message>
        <source>The meter answered %1 ms after the frame had left the port, later than the frame wait of %2 ms: it is slower than the wait, so the frame was not sent again. Give a longer frame wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).</source>
        <translation>The meter answered %1 ms after the frame had left the port, later than the frame wait of %2 ms: it is slower than the wait, so the frame was not sent again. Give a longer frame wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).</translation>
    </message>
</context>
<context>
    <name>HexText</name>
    <message>
        <source>通道表中的地址%1不足四位，请检查通道设置数据库!</source>
        <translation>The address %1 in the channel table has fewer than four digits; check the channel table!</translation>
    </message>
</context>
<context>
    <name>PortCommand</name>
    <message>
        <source>Kiv_仪表显示设置程序!</source>
        <translation>Kiv_Meter Display Setup!</translation>
    </message>
    <message>
        <source>无法打开串口!端口号设置不正确</source>
        <translation>Cannot open the serial port! The port number is wrong</translation>
    </message>
    <message>
        <source>无法打开串口!波特率设置不正确</source>
        <translation>Cannot open the serial port! The baud rate is wrong</translation>
    </message>
    <message>
        <source>无法打开串口!数据位设置不正确</source>
        <translation>Cannot open the serial port! The data bits are wrong</translation>
    </message>
    <message>
        <source>无法打开串口!停止位设置不正确</source>
        <translation>Cannot open the serial port! The stop bits are wrong</translation>
    </message>
    <message>
        <source>无法打开串口!校验设置不正确</source>
        <translation>Cannot open the serial port! The parity is wrong</translation>
    </message>
</context>
<context>
    <name>PosixSerialDevice</name>
    <message>
        <source>permission denied. %1</source>
        <translation>permission denied. %1</translation>
    </message>
    <message>
        <source>no such device (is the adapter plugged in?)</source>
        <translation>no such device (is the adapter plugged in?)</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>the device is in use by another program</translation>
    </message>
    <message>
        <source>the device is not a serial line</source>
        <translation>the device is not a serial line</translation>
    </message>
    <message>
        <source>1.5 stop bits are possible only with 5 data bits</source>
        <translation>1.5 stop bits are possible only with 5 data bits</translation>
    </message>
    <message>
        <source>2 stop bits are not possible with 5 data bits</source>
        <translation>2 stop bits are not possible with 5 data bits</translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation>the device does not take the line settings: %1</translation>
    </message>
</context>
<context>
    <name>SerialSettings</name>
    <message>
        <source>the device does not take %1 (it keeps %2)</source>
        <translation>the device does not take %1 (it keeps %2)</translation>
    </message>
    <message>
        <source>RTS/CTS handshake</source>
        <translation>RTS/CTS handshake</translation>
    </message>
    <message>
        <source>no RTS/CTS handshake</source>
        <translation>no RTS/CTS handshake</translation>
    </message>
    <message>
        <source>no XON/XOFF</source>
        <translation>no XON/XOFF</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 data bits</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>no parity</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>odd parity</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>even parity</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>mark parity</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>space parity</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 stop bit</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1.5 stop bits</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2 stop bits</translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>COM Port is not opened yet!</source>
        <translation>COM Port is not opened yet!</translation>
    </message>
    <message>
        <source>Error opening serial port</source>
        <translation>Error opening serial port</translation>
    </message>
    <message>
        <source>COM Port has been opened!</source>
        <translation>COM Port has been opened!</translation>
    </message>
    <message>
        <source>Cannot setup comm buffer</source>
        <translation>Cannot setup comm buffer</translation>
    </message>
    <message>
        <source>Cannot apply port settings: %1: %2</source>
        <translation>Cannot apply port settings: %1: %2</translation>
    </message>
    <message>
        <source>串口已断开，端口已关闭。
The serial port %1 was hung up (the adapter was unplugged or the other end closed).</source>
        <translation>The serial port was disconnected and has been closed.
The serial port %1 was hung up (the adapter was unplugged or the other end closed).</translation>
    </message>
</context>
<context>
    <name>Win32SerialDevice</name>
    <message>
        <source>system error</source>
        <translation>system error</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (error %2)</translation>
    </message>
    <message>
        <source>no such port (is the adapter plugged in?)</source>
        <translation>no such port (is the adapter plugged in?)</translation>
    </message>
    <message>
        <source>the port is in use by another program</source>
        <translation>the port is in use by another program</translation>
    </message>
    <message>
        <source>the device is not a serial port: %1</source>
        <translation>the device is not a serial port: %1</translation>
    </message>
    <message>
        <source>the port takes no time-outs: %1</source>
        <translation>the port takes no time-outs: %1</translation>
    </message>
    <message>
        <source>the port&apos;s settings cannot be read: %1</source>
        <translation>the port&apos;s settings cannot be read: %1</translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation>the device does not take the line settings: %1</translation>
    </message>
</context>
</TS>
