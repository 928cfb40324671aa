<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AccessHint</name>
    <message>
        <source>No group that a user can join may read and write the device%1: ask the administrator for access, for example a udev rule that gives it to the group dialout with mode 0660</source>
        <translation>没有用户可以加入的组能读写该设备%1：请向管理员申请访问权限，例如用一条 udev 规则把它交给 dialout 组，权限 0660</translation>
    </message>
    <message>
        <source>The user must be in the group that owns the device, &apos;%1&apos;: sudo usermod -aG %1 $USER, then log in again</source>
        <translation>用户必须属于拥有该设备的组 &apos;%1&apos;：sudo usermod -aG %1 $USER，然后重新登录</translation>
    </message>
    <message>
        <source> (it belongs to group &apos;%1&apos;, mode %2)</source>
        <translation>（它属于组 &apos;%1&apos;，权限 %2）</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the device number %1 is not from 0 to 255</source>
        <translation>设备号 %1 不在 0 到 255 之间</translation>
    </message>
    <message>
        <source>%1 is an LCD panel, which is not supported yet</source>
        <translation>%1 是 LCD 仪表，暂不支持</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>没有要写入的内容</translation>
    </message>
    <message>
        <source>channel %1 is not in the channel table %2</source>
        <translation>通道 %1 不在通道设置数据库 %2 中</translation>
    </message>
    <message>
        <source>串口未打开！</source>
        <translation>串口未打开！</translation>
    </message>
</context>
<context>
    <name>BatchSheet</name>
    <message>
        <source>%1 is empty: it needs a header line such as %2</source>
        <translation>%1 是空的：需要一行表头，例如 %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>unknown column %1 (the columns are %2)</source>
        <translation>未知的列 %1（可用的列为 %2）</translation>
    </message>
    <message>
        <source>the column %1 is given twice</source>
        <translation>列 %1 出现了两次</translation>
    </message>
    <message>
        <source>the header lacks the column channel</source>
        <translation>表头缺少 channel 列</translation>
    </message>
    <message>
        <source>the header lacks the column device, and no default device number was given (--device)</source>
        <translation>表头缺少 device 列，也没有给出默认的设备号（--device）</translation>
    </message>
    <message>
        <source>the header lacks the column model, and no default panel model was given (--model)</source>
        <translation>表头缺少 model 列，也没有给出默认的仪表类型（--model）</translation>
    </message>
    <message>
        <source>the header has none of the columns name, unit and print_unit: there is nothing to write</source>
        <translation>表头中没有 name、unit、print_unit 中的任何一列：没有要写入的内容</translation>
    </message>
    <message>
        <source>%1 has a header and no rows</source>
        <translation>%1 只有表头，没有数据行</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>有 %1 个字段，而表头有 %2 个</translation>
    </message>
    <message>
        <source>the channel %1 is not a whole number from 0 to %2</source>
        <translation>通道 %1 不是 0 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>no device number (and no --device)</source>
        <translation>没有设备号（也没有 --device）</translation>
    </message>
    <message>
        <source>the device number %1 is not a whole number from 0 to 255</source>
        <translation>设备号 %1 不是 0 到 255 之间的整数</translation>
    </message>
    <message>
        <source>no panel model (and no --model)</source>
        <translation>没有仪表类型（也没有 --model）</translation>
    </message>
    <message>
        <source>the panel model %1 is none of r_vfd, c_vfd, r_lcd and c_lcd</source>
        <translation>仪表类型 %1 不是 r_vfd、c_vfd、r_lcd、c_lcd 之一</translation>
    </message>
    <message>
        <source>the %1 %2: the character %3 is not in GB2312</source>
        <translation>%1 %2：字符 %3 不在 GB2312 中</translation>
    </message>
    <message>
        <source>device %1, channel %2 is given again; row %3 has it already (each channel of a meter takes one row)</source>
        <translation>设备 %1 的通道 %2 重复出现；第 %3 行已经有它（一台仪表的每个通道只占一行）</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>BitmapImage</name>
    <message>
        <source>A picture scale runs from 1 to 64, not %1.</source>
        <translation>图片的放大倍数应在 1 到 64 之间，而不是 %1。</translation>
    </message>
</context>
<context>
    <name>ChannelWrite</name>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>出错!仪表类型不正确</source>
        <translation>出错!仪表类型不正确</translation>
    </message>
    <message>
        <source>本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!</source>
        <translation>本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!</translation>
    </message>
    <message>
        <source>本仪表不存在此通道!</source>
        <translation>本仪表不存在此通道!</translation>
    </message>
    <message>
        <source>请输入设备号!</source>
        <translation>请输入设备号!</translation>
    </message>
    <message>
        <source>通道设置数据库中的地址不正确，请检查通道设置数据库!
Channel %1 of the channel table %2: %3</source>
        <translation>通道设置数据库中的地址不正确，请检查通道设置数据库!
通道设置数据库 %2 的通道 %1：%3</translation>
    </message>
    <message>
        <source>channel %1 of the channel table %2: %3</source>
        <translation>通道设置数据库 %2 的通道 %1：%3</translation>
    </message>
    <message>
        <source>通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!
Channel %1: the display %2 was sent to the meter, but storing it changed no row of the channel table %3: another program deleted the channel&apos;s row or changed its channel number during the run.%4</source>
        <translation>通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!
通道 %1：%2已发送到仪表，但保存时通道设置数据库 %3 中没有任何一行被改动：运行期间另一个程序删除了该通道的行，或改动了它的通道号。%4</translation>
    </message>
    <message>
        <source> The fields after it were not sent.</source>
        <translation>其后的字段没有发送。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DeviceHold</name>
    <message>
        <source>in use by another program (process %1 holds its lock)</source>
        <translation>正被另一个程序使用（进程 %1 持有它的锁）</translation>
    </message>
    <message>
        <source>in use by another program (held exclusively)</source>
        <translation>正被另一个程序使用（独占）</translation>
    </message>
</context>
<context>
    <name>DisplaySettingRun</name>
    <message>
        <source>串口未打开！</source>
        <translation>串口未打开！</translation>
    </message>
    <message>
        <source>您的显示设置成功完成!</source>
        <translation>您的显示设置成功完成!</translation>
    </message>
    <message>
        <source>请选择要在仪表显示的项目!</source>
        <translation>请选择要在仪表显示的项目!</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>the %1 is empty</source>
        <translation>%1为空</translation>
    </message>
    <message>
        <source>%1 is no GB2312 character</source>
        <translation>%1 不是 GB2312 字符</translation>
    </message>
    <message>
        <source>%1 bytes in GB2312; a field takes at most %2 (two Chinese characters, four ASCII characters or a mix)</source>
        <translation>GB2312 编码为 %1 个字节；一个字段最多 %2 个（两个汉字、四个 ASCII 字符或二者混合）</translation>
    </message>
    <message>
        <source>the print unit takes single-byte characters only</source>
        <translation>打印单位只能用单字节字符</translation>
    </message>
    <message>
        <source>a Chinese character is cut by the four-byte limit</source>
        <translation>四个字节的上限截断了一个汉字</translation>
    </message>
    <message>
        <source>显示名称不能为空!</source>
        <translation>显示名称不能为空!</translation>
    </message>
    <message>
        <source>您输入的显示名称不合法!请重新输入!</source>
        <translation>您输入的显示名称不合法!请重新输入!</translation>
    </message>
    <message>
        <source>您输入的显示单位不合法!请重新输入!</source>
        <translation>您输入的显示单位不合法!请重新输入!</translation>
    </message>
    <message>
        <source>您输入的打印单位不合法!请重新输入!</source>
        <translation>您输入的打印单位不合法!请重新输入!</translation>
    </message>
</context>
<context>
    <name>FieldRenderer</name>
    <message>
        <source>There is no picture of the panel model &quot;%1&quot;; only r_vfd and c_vfd are written.</source>
        <translation>没有仪表类型 &quot;%1&quot; 的图片；只画 r_vfd 和 c_vfd 的图片。</translation>
    </message>
</context>
<context>
    <name>FontFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
</context>
<context>
    <name>FontFolder</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation>%1 大于 %2 KiB</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>没有 %1</translation>
    </message>
    <message>
        <source>%1 gives no records</source>
        <translation>%1 没有给出 records</translation>
    </message>
    <message>
        <source>%1: records = own</source>
        <translation>%1：records = own</translation>
    </message>
    <message>
        <source>%1: records = remapped</source>
        <translation>%1：records = remapped</translation>
    </message>
    <message>
        <source>%1: records = %2 is neither own nor remapped</source>
        <translation>%1：records = %2 既不是 own 也不是 remapped</translation>
    </message>
    <message>
        <source>every code reads its own record</source>
        <translation>每个编码读取它自己的记录</translation>
    </message>
    <message>
        <source>C9CF and C8F3 remapped as the old font files need</source>
        <translation>C9CF 和 C8F3 按旧字库文件的需要重新映射</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>FrameTrace</name>
    <message>
        <source>reply pace, at most %1 ms</source>
        <translation>应答节拍，最多 %1 ms</translation>
    </message>
    <message>
        <source>fixed pace, %1 ms</source>
        <translation>固定节拍，%1 ms</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (%3, dropped)</source>
        <translation>%1  &lt; %2  (%3，已丢弃)</translation>
    </message>
    <message>
        <source>late for try %1</source>
        <translation>第 %1 次尝试的迟到应答</translation>
    </message>
    <message>
        <source>on the line before the frame</source>
        <translation>帧发出之前已在线路上</translation>
    </message>
    <message>
        <source>%1    the line quiet for %2 ms: the frame goes again</source>
        <translation>%1    线路静默 %2 ms：重发该帧</translation>
    </message>
    <message>
        <source>, try %1 of %2</source>
        <translation>，第 %1 次，共 %2 次</translation>
    </message>
    <message>
        <source>%1    left the port</source>
        <translation>%1    已离开端口</translation>
    </message>
    <message>
        <source>after the whole wait</source>
        <translation>等满了整个等待时间</translation>
    </message>
    <message>
        <source>complete at its CR</source>
        <translation>收到 CR 即完整</translation>
    </message>
    <message>
        <source>complete at its CR after the wait, under way at its end</source>
        <translation>等待结束时仍在传送，之后收到 CR 即完整</translation>
    </message>
    <message>
        <source>a reply came only after the wait</source>
        <translation>应答在等待结束之后才到</translation>
    </message>
    <message>
        <source>at the ceiling</source>
        <translation>达到上限</translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation>端口已关闭</translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 byte came</source>
        <translation>不计入：收到 %1 个字节后端口关闭</translation>
    </message>
    <message>
        <source>not counted: the port closed after %1 bytes came</source>
        <translation>不计入：收到 %1 个字节后端口关闭</translation>
    </message>
    <message>
        <source>no answer (nothing came), the port closed</source>
        <translation>无应答（什么也没收到），端口已关闭</translation>
    </message>
    <message>
        <source>answered (%1 bytes)</source>
        <translation>已应答（%1 个字节）</translation>
    </message>
    <message>
        <source>no answer (nothing came)</source>
        <translation>无应答（什么也没收到）</translation>
    </message>
    <message>
        <source>no answer (%1 byte, too short)</source>
        <translation>无应答（%1 个字节，太短）</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the wait: later than the frame wait)</source>
        <translation>%1  &lt; %2  (等待结束之后：晚于帧等待时间)</translation>
    </message>
    <message>
        <source>%1  &lt; %2  (after the reply, dropped)</source>
        <translation>%1  &lt; %2  (应答之后，已丢弃)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>GlyphTransfer</name>
    <message>
        <source>输入数值超越范围！</source>
        <translation>输入数值超越范围！</translation>
    </message>
    <message>
        <source>出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!</source>
        <translation>出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!</translation>
    </message>
    <message>
        <source>无法打开汉字点阵文件!</source>
        <translation>无法打开汉字点阵文件!</translation>
    </message>
    <message>
        <source>取汉字时出错!!</source>
        <translation>取汉字时出错!!</translation>
    </message>
    <message>
        <source>无法读取汉字点阵!汉字点阵文件可能被破坏!</source>
        <translation>无法读取汉字点阵!汉字点阵文件可能被破坏!</translation>
    </message>
    <message>
        <source>无法打开英文点阵文件!</source>
        <translation>无法打开英文点阵文件!</translation>
    </message>
    <message>
        <source>无法读取字母点阵!汉字点阵文件可能被破坏!</source>
        <translation>无法读取字母点阵!汉字点阵文件可能被破坏!</translation>
    </message>
    <message>
        <source>The meter answered %1 ms after the frame had left the port, later than the frame wait of %2 ms: it is slower than the wait, so the frame was not sent again. Give a longer frame wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).</source>
        <translation>仪表在帧离开端口 %1 ms 之后才应答，晚于 %2 ms 的帧等待时间：它比等待时间慢，所以该帧没有重发。请设置更长的帧等待时间（--frame-wait-ms，kivmeter.ini 中的 frameWaitMs）。</translation>
    </message>
</context>
<context>
    <name>HexText</name>
    <message>
        <source>通道表中的地址%1不足四位，请检查通道设置数据库!</source>
        <translation>通道表中的地址%1不足四位，请检查通道设置数据库!</translation>
    </message>
</context>
<context>
    <name>PortCommand</name>
    <message>
        <source>Kiv_仪表显示设置程序!</source>
        <translation>Kiv_仪表显示设置程序!</translation>
    </message>
    <message>
        <source>无法打开串口!端口号设置不正确</source>
        <translation>无法打开串口!端口号设置不正确</translation>
    </message>
    <message>
        <source>无法打开串口!波特率设置不正确</source>
        <translation>无法打开串口!波特率设置不正确</translation>
    </message>
    <message>
        <source>无法打开串口!数据位设置不正确</source>
        <translation>无法打开串口!数据位设置不正确</translation>
    </message>
    <message>
        <source>无法打开串口!停止位设置不正确</source>
        <translation>无法打开串口!停止位设置不正确</translation>
    </message>
    <message>
        <source>无法打开串口!校验设置不正确</source>
        <translation>无法打开串口!校验设置不正确</translation>
    </message>
</context>
<context>
    <name>PosixSerialDevice</name>
    <message>
        <source>permission denied. %1</source>
        <translation>没有权限。%1</translation>
    </message>
    <message>
        <source>no such device (is the adapter plugged in?)</source>
        <translation>没有这个设备（适配器插好了吗？）</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>该设备正被另一个程序使用</translation>
    </message>
    <message>
        <source>the device is not a serial line</source>
        <translation>该设备不是串口</translation>
    </message>
    <message>
        <source>1.5 stop bits are possible only with 5 data bits</source>
        <translation>1.5 个停止位只能与 5 个数据位一起使用</translation>
    </message>
    <message>
        <source>2 stop bits are not possible with 5 data bits</source>
        <translation>5 个数据位时不能使用 2 个停止位</translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation>该设备不接受这些线路设置：%1</translation>
    </message>
</context>
<context>
    <name>SerialSettings</name>
    <message>
        <source>the device does not take %1 (it keeps %2)</source>
        <translation>该设备不接受 %1（它保持 %2）</translation>
    </message>
    <message>
        <source>RTS/CTS handshake</source>
        <translation>RTS/CTS 握手</translation>
    </message>
    <message>
        <source>no RTS/CTS handshake</source>
        <translation>无 RTS/CTS 握手</translation>
    </message>
    <message>
        <source>no XON/XOFF</source>
        <translation>无 XON/XOFF</translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation>%1 个数据位</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>标记校验</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>空格校验</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 个停止位</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1.5 个停止位</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2 个停止位</translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>COM Port is not opened yet!</source>
        <translation>串口尚未打开!</translation>
    </message>
    <message>
        <source>Error opening serial port</source>
        <translation>打开串口出错</translation>
    </message>
    <message>
        <source>COM Port has been opened!</source>
        <translation>串口已经打开!</translation>
    </message>
    <message>
        <source>Cannot setup comm buffer</source>
        <translation>无法设置通讯缓冲区</translation>
    </message>
    <message>
        <source>Cannot apply port settings: %1: %2</source>
        <translation>无法应用端口设置：%1：%2</translation>
    </message>
    <message>
        <source>串口已断开，端口已关闭。
The serial port %1 was hung up (the adapter was unplugged or the other end closed).</source>
        <translation>串口已断开，端口已关闭。
串口 %1 已挂断（适配器被拔出，或另一端已关闭）。</translation>
    </message>
</context>
<context>
    <name>Win32SerialDevice</name>
    <message>
        <source>system error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1（错误 %2）</translation>
    </message>
    <message>
        <source>no such port (is the adapter plugged in?)</source>
        <translation>没有这个端口（适配器插好了吗？）</translation>
    </message>
    <message>
        <source>the port is in use by another program</source>
        <translation>该端口正被另一个程序使用</translation>
    </message>
    <message>
        <source>the device is not a serial port: %1</source>
        <translation>该设备不是串口：%1</translation>
    </message>
    <message>
        <source>the port takes no time-outs: %1</source>
        <translation>该端口不接受超时设置：%1</translation>
    </message>
    <message>
        <source>the port&apos;s settings cannot be read: %1</source>
        <translation>无法读取该端口的设置：%1</translation>
    </message>
    <message>
        <source>the device does not take the line settings: %1</source>
        <translation>该设备不接受这些线路设置：%1</translation>
    </message>
</context>
</TS>
