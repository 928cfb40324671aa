<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AppSettings</name>
    <message>
        <source>设置文件不能读取!
%1</source>
        <translation>The settings file cannot be read!
%1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>the frame wait takes whole milliseconds from %1 to %2</source>
        <translation>the frame wait takes whole milliseconds from %1 to %2</translation>
    </message>
    <message>
        <source>the pace is fixed or reply</source>
        <translation>the pace is fixed or reply</translation>
    </message>
    <message>
        <source>the least gap takes whole milliseconds from %1 to %2</source>
        <translation>the least gap takes whole milliseconds from %1 to %2</translation>
    </message>
    <message>
        <source>a frame is sent again from %1 to %2 times</source>
        <translation>a frame is sent again from %1 to %2 times</translation>
    </message>
</context>
<context>
    <name>ArgumentText</name>
    <message>
        <source>unknown text encoding %1</source>
        <translation>unknown text encoding %1</translation>
    </message>
    <message>
        <source>the text (hex %1) is not valid in the locale&apos;s encoding, %2</source>
        <translation>the text (hex %1) is not valid in the locale&apos;s encoding, %2</translation>
    </message>
    <message>
        <source>the text (hex %1) is not valid %2</source>
        <translation>the text (hex %1) is not valid %2</translation>
    </message>
    <message>
        <source>the character %1 is not in GB2312</source>
        <translation>the character %1 is not in GB2312</translation>
    </message>
</context>
<context>
    <name>ChannelSelection</name>
    <message>
        <source>--channels takes channel numbers and ranges such as 1,2,5-8, not %1</source>
        <translation>--channels takes channel numbers and ranges such as 1,2,5-8, not %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>channel %1</translation>
    </message>
    <message>
        <source>channels %1-%2</source>
        <translation>channels %1-%2</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>show this help and exit</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Usage: kivmeter %1 %2</source>
        <translation>Usage: kivmeter %1 %2</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>--%1 is given an empty name, which names no file</source>
        <translation>--%1 is given an empty name, which names no file</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <translation>--%1 takes a whole number from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>--%1 is r_vfd or c_vfd (the LCD panels are not supported yet)</source>
        <translation>--%1 is r_vfd or c_vfd (the LCD panels are not supported yet)</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not %3</source>
        <translation>--%1 must be one of %2, not %3</translation>
    </message>
    <message>
        <source>Try &apos;kivmeter %1 --help&apos; for more information.</source>
        <translation>Try &apos;kivmeter %1 --help&apos; for more information.</translation>
    </message>
</context>
<context>
    <name>DesktopCheck</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set, and QT_QPA_PLATFORM chooses no platform.</source>
        <translation>DISPLAY and WAYLAND_DISPLAY are not set, and QT_QPA_PLATFORM chooses no platform.</translation>
    </message>
    <message>
        <source>窗口需要图形桌面（X11 或 Wayland），这里没有。命令不需要桌面：kivmeter --help 列出全部命令。
The window needs a desktop (X11 or Wayland), and there is none here. The commands need none: kivmeter --help lists them.
%1</source>
        <translation>The window needs a desktop (X11 or Wayland), and there is none here. The commands need none: kivmeter --help lists them.
%1</translation>
    </message>
</context>
<context>
    <name>OptionPortChoices</name>
    <message>
        <source>the meter&apos;s port: COM1 to COM16 (see `kivmeter ports`) or a device path</source>
        <translation>the meter&apos;s port: COM1 to COM16 (see `kivmeter ports`) or a device path</translation>
    </message>
    <message>
        <source>line speed (9600)</source>
        <translation>line speed (9600)</translation>
    </message>
    <message>
        <source>none, rtson or rtscts (none)</source>
        <translation>none, rtson or rtscts (none)</translation>
    </message>
    <message>
        <source>XON/XOFF flow control</source>
        <translation>XON/XOFF flow control</translation>
    </message>
    <message>
        <source>raise DTR once the port is open</source>
        <translation>raise DTR once the port is open</translation>
    </message>
    <message>
        <source>raise RTS once the port is open</source>
        <translation>raise RTS once the port is open</translation>
    </message>
    <message>
        <source>5, 6, 7 or 8 (8)</source>
        <translation>5, 6, 7 or 8 (8)</translation>
    </message>
    <message>
        <source>none, odd, even, mark or space (none)</source>
        <translation>none, odd, even, mark or space (none)</translation>
    </message>
    <message>
        <source>1, 1.5 or 2 (1)</source>
        <translation>1, 1.5 or 2 (1)</translation>
    </message>
    <message>
        <source>--port is COM1 to COM16 or a device path, not %1</source>
        <translation>--port is COM1 to COM16 or a device path, not %1</translation>
    </message>
</context>
<context>
    <name>PortsFile</name>
    <message>
        <source>端口映射文件不能使用!
%1</source>
        <translation>The port map file cannot be used!
%1</translation>
    </message>
    <message>
        <source>Cannot write the port map %1</source>
        <translation>Cannot write the port map %1</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make the pipe for stop signals.</source>
        <translation>Cannot make the pipe for stop signals.</translation>
    </message>
    <message>
        <source>Stop signals are already watched.</source>
        <translation>Stop signals are already watched.</translation>
    </message>
    <message>
        <source>SIGPIPE, as nothing reads the standard output any more</source>
        <translation>SIGPIPE, as nothing reads the standard output any more</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>a lost standard output, as nothing reads it any more</source>
        <translation>a lost standard output, as nothing reads it any more</translation>
    </message>
</context>
<context>
    <name>TerminalDialogs</name>
    <message>
        <source>(no terminal to answer on: taken as no)</source>
        <translation>(no terminal to answer on: taken as no)</translation>
    </message>
</context>
<context>
    <name>TerminalRun</name>
    <message>
        <source>  device %1, address %2, data %3</source>
        <translation>  device %1, address %2, data %3</translation>
    </message>
    <message>
        <source>panel model: r_vfd, c_vfd, r_lcd or c_lcd</source>
        <translation>panel model: r_vfd, c_vfd, r_lcd or c_lcd</translation>
    </message>
    <message>
        <source>the meter&apos;s device number, 0 to 255</source>
        <translation>the meter&apos;s device number, 0 to 255</translation>
    </message>
    <message>
        <source>folder holding Kiv_ChanDisplay.db (default: %1)</source>
        <translation>folder holding Kiv_ChanDisplay.db (default: %1)</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>folder holding hzk16 and asc16</translation>
    </message>
    <message>
        <source>fixed pace: the wait after every frame before its reply is looked at; reply pace: the longest a reply may take (%1, 1 to %2)</source>
        <translation>fixed pace: the wait after every frame before its reply is looked at; reply pace: the longest a reply may take (%1, 1 to %2)</translation>
    </message>
    <message>
        <source>fixed: the whole frame wait after every frame, the meter&apos;s pace; reply: the next frame as soon as the meter&apos;s reply is complete (fixed)</source>
        <translation>fixed: the whole frame wait after every frame, the meter&apos;s pace; reply: the next frame as soon as the meter&apos;s reply is complete (fixed)</translation>
    </message>
    <message>
        <source>at least this long from a reply to the next frame, for meters that store slowly (0)</source>
        <translation>at least this long from a reply to the next frame, for meters that store slowly (0)</translation>
    </message>
    <message>
        <source>send a frame without a complete reply again, identical, up to N times, once the line has been quiet; 0 ends the run at the first unanswered frame (0, 0 to %1)</source>
        <translation>send a frame without a complete reply again, identical, up to N times, once the line has been quiet; 0 ends the run at the first unanswered frame (0, 0 to %1)</translation>
    </message>
    <message>
        <source>check everything as for a real run, open no port, store nothing, and show every frame that would go out</source>
        <translation>check everything as for a real run, open no port, store nothing, and show every frame that would go out</translation>
    </message>
    <message>
        <source>with --dry-run, also write the frames to FILE, one per line</source>
        <translation>with --dry-run, also write the frames to FILE, one per line</translation>
    </message>
    <message>
        <source>show every frame and reply on stderr with their times, every try</source>
        <translation>show every frame and reply on stderr with their times, every try</translation>
    </message>
    <message>
        <source>--frames goes with --dry-run</source>
        <translation>--frames goes with --dry-run</translation>
    </message>
    <message>
        <source>&apos;kivmeter ports&apos; shows the port map and the serial devices present</source>
        <translation>&apos;kivmeter ports&apos; shows the port map and the serial devices present</translation>
    </message>
    <message>
        <source>%1: the port is closed, nothing more was sent and the field in progress was not stored</source>
        <translation>%1: the port is closed, nothing more was sent and the field in progress was not stored</translation>
    </message>
    <message>
        <source>%1: the port is closed and nothing more was sent</source>
        <translation>%1: the port is closed and nothing more was sent</translation>
    </message>
    <message>
        <source>%1: the port is closed and nothing was sent</source>
        <translation>%1: the port is closed and nothing was sent</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>stopped by %1</translation>
    </message>
    <message>
        <source>channel %1 of device %2 on %3:</source>
        <translation>channel %1 of device %2 on %3:</translation>
    </message>
    <message>
        <source>channel %1 of device %2: %3</source>
        <translation>channel %1 of device %2: %3</translation>
    </message>
    <message>
        <source>written</source>
        <translation>written</translation>
    </message>
    <message>
        <source>stopped, not stored</source>
        <translation>stopped, not stored</translation>
    </message>
    <message>
        <source>not written (status %1)</source>
        <translation>not written (status %1)</translation>
    </message>
    <message>
        <source>name %1</source>
        <translation>name %1</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>unit %1</translation>
    </message>
    <message>
        <source>print unit %1</source>
        <translation>print unit %1</translation>
    </message>
    <message>
        <source>%1 %2; %3 of %4 frames, about %5 s left</source>
        <translation>%1 %2; %3 of %4 frames, about %5 s left</translation>
    </message>
    <message>
        <source>%1 of %2 frame was sent again (%3)</source>
        <translation>%1 of %2 frame was sent again (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 frame were sent again (%3)</source>
        <translation>%1 of %2 frame were sent again (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 frames was sent again (%3)</source>
        <translation>%1 of %2 frames was sent again (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 frames were sent again (%3)</source>
        <translation>%1 of %2 frames were sent again (%3)</translation>
    </message>
    <message>
        <source>retries=%1 in kivmeter.ini</source>
        <translation>retries=%1 in kivmeter.ini</translation>
    </message>
    <message>
        <source>dry run: %1 frame would go out; no port was opened and nothing was stored</source>
        <translation>dry run: %1 frame would go out; no port was opened and nothing was stored</translation>
    </message>
    <message>
        <source>dry run: %1 frames would go out; no port was opened and nothing was stored</source>
        <translation>dry run: %1 frames would go out; no port was opened and nothing was stored</translation>
    </message>
    <message>
        <source>--frames %1: nothing was written, since the dry run did not pass (status %2)</source>
        <translation>--frames %1: nothing was written, since the dry run did not pass (status %2)</translation>
    </message>
</context>
<context>
    <name>TerminalRunView</name>
    <message>
        <source>[%1%2] frame %3/%4, about %5 s left </source>
        <translation>[%1%2] frame %3/%4, about %5 s left </translation>
    </message>
</context>
<context>
    <name>TerminalStreams</name>
    <message>
        <source>%1: 标准输出写入失败!
the standard output cannot be written: %2</source>
        <translation>%1: Writing the standard output failed!
the standard output cannot be written: %2</translation>
    </message>
    <message>
        <source>%1: 标准输出写入失败!
the standard output cannot be written</source>
        <translation>%1: Writing the standard output failed!
the standard output cannot be written</translation>
    </message>
</context>
</TS>
