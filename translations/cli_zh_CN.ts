<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AppSettings</name>
    <message>
        <source>设置文件不能读取!
%1</source>
        <translation>设置文件不能读取!
%1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>the frame wait takes whole milliseconds from %1 to %2</source>
        <translation>帧等待时间为 %1 到 %2 之间的整毫秒数</translation>
    </message>
    <message>
        <source>the pace is fixed or reply</source>
        <translation>节奏为 fixed 或 reply</translation>
    </message>
    <message>
        <source>the least gap takes whole milliseconds from %1 to %2</source>
        <translation>最小间隔为 %1 到 %2 之间的整毫秒数</translation>
    </message>
    <message>
        <source>a frame is sent again from %1 to %2 times</source>
        <translation>一帧重发 %1 到 %2 次</translation>
    </message>
</context>
<context>
    <name>ArgumentText</name>
    <message>
        <source>unknown text encoding %1</source>
        <translation>未知的文本编码 %1</translation>
    </message>
    <message>
        <source>the text (hex %1) is not valid in the locale&apos;s encoding, %2</source>
        <translation>文本（十六进制 %1）不是区域设置的编码 %2 的有效文本</translation>
    </message>
    <message>
        <source>the text (hex %1) is not valid %2</source>
        <translation>文本（十六进制 %1）不是有效的 %2 文本</translation>
    </message>
    <message>
        <source>the character %1 is not in GB2312</source>
        <translation>字符 %1 不在 GB2312 中</translation>
    </message>
</context>
<context>
    <name>ChannelSelection</name>
    <message>
        <source>--channels takes channel numbers and ranges such as 1,2,5-8, not %1</source>
        <translation>--channels 取通道号和通道范围，例如 1,2,5-8，而不是 %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>channels %1-%2</source>
        <translation>通道 %1-%2</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>show this help and exit</source>
        <translation>显示本帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>未知选项 %1。</translation>
    </message>
    <message>
        <source>Usage: kivmeter %1 %2</source>
        <translation>用法：kivmeter %1 %2</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>必须给出 --%1</translation>
    </message>
    <message>
        <source>--%1 is given an empty name, which names no file</source>
        <translation>--%1 的值为空，不指向任何文件</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <translation>--%1 取 %2 到 %3 之间的整数，而不是 %4</translation>
    </message>
    <message>
        <source>--%1 is r_vfd or c_vfd (the LCD panels are not supported yet)</source>
        <translation>--%1 为 r_vfd 或 c_vfd（暂不支持 LCD 面板）</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not %3</source>
        <translation>--%1 须为 %2 之一，而不是 %3</translation>
    </message>
    <message>
        <source>Try &apos;kivmeter %1 --help&apos; for more information.</source>
        <translation>运行 &apos;kivmeter %1 --help&apos; 了解更多信息。</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set, and QT_QPA_PLATFORM chooses no platform.</source>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 均未设置，QT_QPA_PLATFORM 也未选择平台。</translation>
    </message>
    <message>
        <source>窗口需要图形桌面（X11 或 Wayland），这里没有。命令不需要桌面：kivmeter --help 列出全部命令。
The window needs a desktop (X11 or Wayland), and there is none here. The commands need none: kivmeter --help lists them.
%1</source>
        <translation>窗口需要图形桌面（X11 或 Wayland），这里没有。命令不需要桌面：kivmeter --help 列出全部命令。
%1</translation>
    </message>
</context>
<context>
    <name>OptionPortChoices</name>
    <message>
        <source>the meter&apos;s port: COM1 to COM16 (see `kivmeter ports`) or a device path</source>
        <translation>仪表的串口：COM1 到 COM16（见 `kivmeter ports`）或设备路径</translation>
    </message>
    <message>
        <source>line speed (9600)</source>
        <translation>波特率（9600）</translation>
    </message>
    <message>
        <source>none, rtson or rtscts (none)</source>
        <translation>none、rtson 或 rtscts（none）</translation>
    </message>
    <message>
        <source>XON/XOFF flow control</source>
        <translation>XON/XOFF 流量控制</translation>
    </message>
    <message>
        <source>raise DTR once the port is open</source>
        <translation>串口打开后置位 DTR</translation>
    </message>
    <message>
        <source>raise RTS once the port is open</source>
        <translation>串口打开后置位 RTS</translation>
    </message>
    <message>
        <source>5, 6, 7 or 8 (8)</source>
        <translation>5、6、7 或 8（8）</translation>
    </message>
    <message>
        <source>none, odd, even, mark or space (none)</source>
        <translation>none、odd、even、mark 或 space（none）</translation>
    </message>
    <message>
        <source>1, 1.5 or 2 (1)</source>
        <translation>1、1.5 或 2（1）</translation>
    </message>
    <message>
        <source>--port is COM1 to COM16 or a device path, not %1</source>
        <translation>--port 为 COM1 到 COM16 或设备路径，而不是 %1</translation>
    </message>
</context>
<context>
    <name>PortsFile</name>
    <message>
        <source>端口映射文件不能使用!
%1</source>
        <translation>端口映射文件不能使用!
%1</translation>
    </message>
    <message>
        <source>Cannot write the port map %1</source>
        <translation>无法写入端口映射 %1</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make the pipe for stop signals.</source>
        <translation>无法建立停止信号的管道。</translation>
    </message>
    <message>
        <source>Stop signals are already watched.</source>
        <translation>停止信号已在监视中。</translation>
    </message>
    <message>
        <source>SIGPIPE, as nothing reads the standard output any more</source>
        <translation>SIGPIPE（标准输出已无人读取）</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>a lost standard output, as nothing reads it any more</source>
        <translation>标准输出丢失（已无人读取）</translation>
    </message>
</context>
<context>
    <name>TerminalDialogs</name>
    <message>
        <source>(no terminal to answer on: taken as no)</source>
        <translation>（没有可作答的终端：视为否）</translation>
    </message>
</context>
<context>
    <name>TerminalRun</name>
    <message>
        <source>  device %1, address %2, data %3</source>
        <translation>  设备 %1，地址 %2，数据 %3</translation>
    </message>
    <message>
        <source>panel model: r_vfd, c_vfd, r_lcd or c_lcd</source>
        <translation>面板型号：r_vfd、c_vfd、r_lcd 或 c_lcd</translation>
    </message>
    <message>
        <source>the meter&apos;s device number, 0 to 255</source>
        <translation>仪表的设备号，0 到 255</translation>
    </message>
    <message>
        <source>folder holding Kiv_ChanDisplay.db (default: %1)</source>
        <translation>存放 Kiv_ChanDisplay.db 的文件夹（默认：%1）</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>存放 hzk16 和 asc16 的文件夹</translation>
    </message>
    <message>
        <source>fixed pace: the wait after every frame before its reply is looked at; reply pace: the longest a reply may take (%1, 1 to %2)</source>
        <translation>fixed 节奏：每帧之后、查看其应答之前的等待；reply 节奏：应答最长可用的时间（%1，1 到 %2）</translation>
    </message>
    <message>
        <source>fixed: the whole frame wait after every frame, the meter&apos;s pace; reply: the next frame as soon as the meter&apos;s reply is complete (fixed)</source>
        <translation>fixed：每帧之后等满帧等待时间，即仪表的节奏；reply：仪表的应答一完整就发下一帧（fixed）</translation>
    </message>
    <message>
        <source>at least this long from a reply to the next frame, for meters that store slowly (0)</source>
        <translation>从应答到下一帧至少间隔这么久，用于存储较慢的仪表（0）</translation>
    </message>
    <message>
        <source>send a frame without a complete reply again, identical, up to N times, once the line has been quiet; 0 ends the run at the first unanswered frame (0, 0 to %1)</source>
        <translation>没有完整应答的帧，待线路安静后原样重发，最多 N 次；0 表示在第一个无应答的帧处结束运行（0，0 到 %1）</translation>
    </message>
    <message>
        <source>check everything as for a real run, open no port, store nothing, and show every frame that would go out</source>
        <translation>像真正运行一样检查一切，但不打开串口、不存储任何内容，并显示将要发出的每一帧</translation>
    </message>
    <message>
        <source>with --dry-run, also write the frames to FILE, one per line</source>
        <translation>与 --dry-run 一起使用时，另将各帧写入 FILE，每行一帧</translation>
    </message>
    <message>
        <source>show every frame and reply on stderr with their times, every try</source>
        <translation>在 stderr 上显示每一帧和每个应答及其时间，每次尝试都显示</translation>
    </message>
    <message>
        <source>--frames goes with --dry-run</source>
        <translation>--frames 须与 --dry-run 一起使用</translation>
    </message>
    <message>
        <source>&apos;kivmeter ports&apos; shows the port map and the serial devices present</source>
        <translation>&apos;kivmeter ports&apos; 显示端口映射和现有的串口设备</translation>
    </message>
    <message>
        <source>%1: the port is closed, nothing more was sent and the field in progress was not stored</source>
        <translation>%1：串口已关闭，没有再发送，正在写入的字段未存储</translation>
    </message>
    <message>
        <source>%1: the port is closed and nothing more was sent</source>
        <translation>%1：串口已关闭，没有再发送</translation>
    </message>
    <message>
        <source>%1: the port is closed and nothing was sent</source>
        <translation>%1：串口已关闭，什么也没有发送</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>被 %1 停止</translation>
    </message>
    <message>
        <source>channel %1 of device %2 on %3:</source>
        <translation>设备 %2 的通道 %1（%3）：</translation>
    </message>
    <message>
        <source>channel %1 of device %2: %3</source>
        <translation>设备 %2 的通道 %1：%3</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>stopped, not stored</source>
        <translation>已停止，未存储</translation>
    </message>
    <message>
        <source>not written (status %1)</source>
        <translation>未写入（状态 %1）</translation>
    </message>
    <message>
        <source>name %1</source>
        <translation>名称 %1</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>单位 %1</translation>
    </message>
    <message>
        <source>print unit %1</source>
        <translation>打印单位 %1</translation>
    </message>
    <message>
        <source>%1 %2; %3 of %4 frames, about %5 s left</source>
        <translation>%1 %2；已完成 %3/%4 帧，约剩 %5 秒</translation>
    </message>
    <message>
        <source>%1 of %2 frame was sent again (%3)</source>
        <translation>%2 帧中有 %1 帧重发（%3）</translation>
    </message>
    <message>
        <source>%1 of %2 frame were sent again (%3)</source>
        <translation>%2 帧中有 %1 帧重发（%3）</translation>
    </message>
    <message>
        <source>%1 of %2 frames was sent again (%3)</source>
        <translation>%2 帧中有 %1 帧重发（%3）</translation>
    </message>
    <message>
        <source>%1 of %2 frames were sent again (%3)</source>
        <translation>%2 帧中有 %1 帧重发（%3）</translation>
    </message>
    <message>
        <source>retries=%1 in kivmeter.ini</source>
        <translation>kivmeter.ini 中的 retries=%1</translation>
    </message>
    <message>
        <source>dry run: %1 frame would go out; no port was opened and nothing was stored</source>
        <translation>试运行：将发出 %1 帧；没有打开串口，也没有存储任何内容</translation>
    </message>
    <message>
        <source>dry run: %1 frames would go out; no port was opened and nothing was stored</source>
        <translation>试运行：将发出 %1 帧；没有打开串口，也没有存储任何内容</translation>
    </message>
    <message>
        <source>--frames %1: nothing was written, since the dry run did not pass (status %2)</source>
        <translation>--frames %1：试运行未通过（状态 %2），什么也没有写入</translation>
    </message>
</context>
<context>
    <name>TerminalRunView</name>
    <message>
        <source>[%1%2] frame %3/%4, about %5 s left </source>
        <translation>[%1%2] 帧 %3/%4，约剩 %5 秒 </translation>
    </message>
</context>
<context>
    <name>TerminalStreams</name>
    <message>
        <source>%1: 标准输出写入失败!
the standard output cannot be written: %2</source>
        <translation>%1: 标准输出写入失败!
标准输出不能写入：%2</translation>
    </message>
    <message>
        <source>%1: 标准输出写入失败!
the standard output cannot be written</source>
        <translation>%1: 标准输出写入失败!
标准输出不能写入</translation>
    </message>
</context>
</TS>
