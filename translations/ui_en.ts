<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ChannelRowsDialog</name>
    <message>
        <source>通道表</source>
        <translation>Channel table</translation>
    </message>
    <message>
        <source>注意：
%1</source>
        <translation>Note:
%1</translation>
    </message>
    <message>
        <source>写入通道表</source>
        <translation>Write to table</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>仪表打印这些字符，发送的是它们的代码：%1
%2%3</source>
        <translation>The meter prints these characters and is sent their codes: %1
%2%3</translation>
    </message>
    <message>
        <source>，</source>
        <comment>between characters</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>；不足四个字节补 00</source>
        <translation>; padded with 00 to four bytes</translation>
    </message>
    <message>
        <source>设备号 %1 的这个通道还没有写入记录</source>
        <translation>No record yet of this channel written on device %1</translation>
    </message>
    <message>
        <source>设备号 %1 上次写入（%2，UTC %3）：打印单位 %4</source>
        <translation>Device %1, last written (%2, UTC %3): print unit %4</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>重复通道号：另有一行也是通道 %1</source>
        <translation>Repeated channel number: another row is channel %1 too</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>名称地址</source>
        <translation>Name addr.</translation>
    </message>
    <message>
        <source>单位地址</source>
        <translation>Unit addr.</translation>
    </message>
    <message>
        <source>打印单位地址</source>
        <translation>Print addr.</translation>
    </message>
    <message>
        <source>已存显示名称</source>
        <translation>Stored name</translation>
    </message>
    <message>
        <source>已存显示单位</source>
        <translation>Stored unit</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>显示单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>打印单位</source>
        <translation>Print unit</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ChannelTableWindow</name>
    <message>
        <source>双击地址或通道号可修改，每次修改立即写入通道表。在显示名称、显示单位、打印单位中填写要写入仪表的文字，勾选通道后按“写入勾选的通道”。</source>
        <translation>Double-click an address or channel number to change it; every change is written to the channel table at once. Type the texts to write to the meter under Name, Unit and Print unit, tick the channels and press “Write ticked”.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between channel numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>仪表没有应答</source>
        <translation>the meter did not answer</translation>
    </message>
    <message>
        <source>串口已断开</source>
        <translation>the serial port was disconnected</translation>
    </message>
    <message>
        <source>写入中途停止</source>
        <translation>writing was stopped midway</translation>
    </message>
    <message>
        <source>点阵文件读不出字形</source>
        <translation>a glyph could not be read from the glyph file</translation>
    </message>
    <message>
        <source>已发送到仪表，但未能保存到通道表</source>
        <translation>sent to the meter, but not saved in the channel table</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>not written</translation>
    </message>
    <message>
        <source>通道表</source>
        <translation>Channel table</translation>
    </message>
    <message>
        <source>添加通道</source>
        <translation>Add channel</translation>
    </message>
    <message>
        <source>删除通道</source>
        <translation>Delete channel</translation>
    </message>
    <message>
        <source>导入地址表…</source>
        <translation>Import address list…</translation>
    </message>
    <message>
        <source>导入旧版通道表…</source>
        <translation>Import old table…</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>勾选有改动的通道</source>
        <translation>Tick changed</translation>
    </message>
    <message>
        <source>勾选要写入的文字与已存显示名称、显示单位不同的每个通道（填了打印单位的通道都算：通道表不存打印单位）</source>
        <translation>Ticks every channel whose texts to write differ from its stored display name and unit (every channel with a print unit counts: the channel table keeps no print unit)</translation>
    </message>
    <message>
        <source>写入勾选的通道</source>
        <translation>Write ticked</translation>
    </message>
    <message>
        <source>通道表读不出。
%1</source>
        <translation>The channel table cannot be read.
%1</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>上次导入或删除</source>
        <translation>the last import or delete</translation>
    </message>
    <message>
        <source>没有可以撤销的导入或删除</source>
        <translation>No import or delete to undo</translation>
    </message>
    <message>
        <source>注意：
%1</source>
        <translation>Note:
%1</translation>
    </message>
    <message>
        <source>正在执行设置，通道表暂不能修改。</source>
        <translation>The main window is sending; the channel table cannot be changed meanwhile.</translation>
    </message>
    <message>
        <source>没有文字与已存的不同的通道。</source>
        <translation>No channel has texts that differ from the stored ones.</translation>
    </message>
    <message>
        <source>已勾选 %1 个文字与已存的不同的通道。</source>
        <translation>Ticked %1 channel(s) whose texts differ from the stored ones.</translation>
    </message>
    <message>
        <source>出错!通道 %1 没有应答，批量写入已在此通道停止，其后的通道未写入。请检查设备号（%2）和串口配置是否正确，仪表是否已经和计算机连接完好!程序不会退出，已写入的通道见通道表。</source>
        <translation>Error! Channel %1 did not answer: the batch stopped at this channel, and the channels after it were not written. Check that the device number (%2) and the serial port settings are right and that the meter is properly connected to the computer! The program does not quit; the channel table shows the channels written.</translation>
    </message>
    <message>
        <source>未发送：%1</source>
        <translation>Not sent: %1</translation>
    </message>
    <message>
        <source>通道 %1：%2</source>
        <translation>Channel %1: %2</translation>
    </message>
    <message>
        <source>未发送：别的通道有错</source>
        <translation>Not sent: another channel has errors</translation>
    </message>
    <message>
        <source>勾选的通道中有 %1 个不能写入，什么都没有发送。
%2</source>
        <translation>%1 of the ticked channels cannot be written; nothing was sent.
%2</translation>
    </message>
    <message>
        <source>什么都没有发送：有 %1 个通道不能写入。</source>
        <translation>Nothing was sent: %1 channel(s) cannot be written.</translation>
    </message>
    <message>
        <source>设备号 %1：已写入 %2 个通道，失败 %3 个，未试 %4 个。</source>
        <translation>Device %1: %2 channel(s) written, %3 failed, %4 not tried.</translation>
    </message>
    <message>
        <source>正在写入勾选的通道，通道表暂不能修改；关闭本窗口可在两帧之间停止。</source>
        <translation>Writing the ticked channels; the channel table cannot be changed meanwhile. Closing this window stops between two frames.</translation>
    </message>
    <message>
        <source>正在写入…</source>
        <translation>Writing…</translation>
    </message>
    <message>
        <source>已写入（%1 帧重发）</source>
        <translation>Written (%1 frame(s) sent again)</translation>
    </message>
    <message>
        <source>已写入</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>失败：%1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>未试：写入已停止</source>
        <translation>Not tried: writing stopped</translation>
    </message>
    <message>
        <source>未试：写通道 %1 时%2</source>
        <translation>Not tried: at channel %1, %2</translation>
    </message>
    <message>
        <source>通道表未能写入，表中没有任何改动。
%1</source>
        <translation>The channel table could not be written; nothing in it changed.
%1</translation>
    </message>
    <message>
        <source>未写入：%1</source>
        <translation>Not written: %1</translation>
    </message>
    <message>
        <source>通道 %1 已修改并写入通道表。</source>
        <translation>Channel %1 changed and written to the channel table.</translation>
    </message>
    <message>
        <source>已添加通道 %1，请填写它的地址。</source>
        <translation>Channel %1 added; fill in its addresses.</translation>
    </message>
    <message>
        <source>请先选中要删除的通道。</source>
        <translation>Select the channels to delete first.</translation>
    </message>
    <message>
        <source>删除通道 %1？它的地址和已存的显示名称、显示单位都从通道表中删去。
Remove channel(s) %2 from the channel table?</source>
        <translation>Delete channel(s) %1? Their addresses and stored display names and units are deleted from the channel table.</translation>
    </message>
    <message>
        <source>删除通道 %1</source>
        <translation>delete channel(s) %1</translation>
    </message>
    <message>
        <source>已删除通道 %1，可以撤销。</source>
        <translation>Deleted channel(s) %1; this can be undone.</translation>
    </message>
    <message>
        <source>通道表现有的 %1 个通道将换成文件中的 %2 个通道，已存的显示名称和单位以文件为准。
The table&apos;s %1 channel(s) will be replaced by the %2 channel(s) of %3.</source>
        <translation>The table’s %1 channel(s) will be replaced by the %2 channel(s) of %3; the stored display names and units will be the file’s.</translation>
    </message>
    <message>
        <source>导入 %1 的 %2 个通道</source>
        <translation>import of %2 channel(s) from %1</translation>
    </message>
    <message>
        <source>已导入 %1 个通道，可以撤销。</source>
        <translation>Imported %1 channel(s); this can be undone.</translation>
    </message>
    <message>
        <source>通道表未能恢复，表中没有任何改动。
%1</source>
        <translation>The channel table could not be restored; nothing in it changed.
%1</translation>
    </message>
    <message>
        <source>未撤销：%1</source>
        <translation>Not undone: %1</translation>
    </message>
    <message>
        <source>已撤销：%1。</source>
        <translation>Undone: %1.</translation>
    </message>
    <message>
        <source>文件 %1 已经存在，要替换它吗？
%1 exists; replace it?</source>
        <translation>%1 exists; replace it?</translation>
    </message>
    <message>
        <source>已导出 %1 个通道到 %2。</source>
        <translation>Exported %1 channel(s) to %2.</translation>
    </message>
    <message>
        <source>通道表未能导出。
%1</source>
        <translation>The channel table could not be exported.
%1</translation>
    </message>
</context>
<context>
    <name>FieldHint</name>
    <message>
        <source>打印单位只能用字母、数字或符号，“%1”不能打印</source>
        <translation>A print unit takes only letters, digits and symbols: “%1” cannot be printed</translation>
    </message>
</context>
<context>
    <name>FrameLogDialog</name>
    <message>
        <source>帧记录</source>
        <translation>Frame log</translation>
    </message>
    <message>
        <source>(no frame sent yet)</source>
        <translation>(no frame sent yet)</translation>
    </message>
</context>
<context>
    <name>Gb2312Validator</name>
    <message>
        <source>“%1”不是GB2312字符，不能输入（%2）</source>
        <translation>“%1” is not a GB2312 character and cannot be typed (%2)</translation>
    </message>
    <message>
        <source>最多%1个字节：两个汉字、四个字母或一个汉字加两个字母</source>
        <translation>At most %1 bytes: two Chinese characters, four letters, or one Chinese character and two letters</translation>
    </message>
</context>
<context>
    <name>PanelPreview</name>
    <message>
        <source>每个字读自己的点阵</source>
        <translation>each character is read from its own glyph</translation>
    </message>
    <message>
        <source>上、润按旧字库重排</source>
        <translation>“上” and “润” in the old fonts’ order</translation>
    </message>
    <message>
        <source>%1，字库：%2（%3；%4）</source>
        <translation>%1, fonts: %2 (%3; %4)</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QtTableDialogs</name>
    <message>
        <source>位置：</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>还没有通道表 Kiv_ChanDisplay.db。通道表给出仪表每个通道的显示名称、显示单位和打印单位在仪表内存中的起始地址，这些地址在仪表说明书的通道地址表里。
请把地址表抄进表格软件，列为 td,nameaddr,unitaddr,puaddr（通道号和三个四位十六进制地址），另存为 CSV（UTF-8 或 GBK），再用它建立通道表。
新的通道表放在：%1

There is no channel table Kiv_ChanDisplay.db yet. It gives where each channel&apos;s display name, display unit and print unit start in the meter&apos;s memory, as the address list in the meter&apos;s manual gives them: copy that list into a spreadsheet with the columns td,nameaddr,unitaddr,puaddr, save it as CSV (UTF-8 or GBK) and make the table from it. A new table goes into %1.</source>
        <translation>There is no channel table Kiv_ChanDisplay.db yet. It gives where each channel’s display name, display unit and print unit start in the meter’s memory, as the address list in the meter’s manual gives them.
Copy that list into a spreadsheet with the columns td,nameaddr,unitaddr,puaddr (the channel number and three addresses of four hex digits), save it as CSV (UTF-8 or GBK) and make the table from it.
A new table goes into: %1</translation>
    </message>
    <message>
        <source>用地址表建立…</source>
        <translation>From address list…</translation>
    </message>
    <message>
        <source>导入旧版通道表…</source>
        <translation>Import old table…</translation>
    </message>
    <message>
        <source>选择其他文件夹…</source>
        <translation>Other folder…</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>选择地址表（CSV）</source>
        <translation>Choose the address list (CSV)</translation>
    </message>
    <message>
        <source>选择旧版通道表（Paradox）</source>
        <translation>Choose the old channel table (Paradox)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv *.CSV *.txt);;所有文件 (*)</source>
        <translation>CSV files (*.csv *.CSV *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Paradox 通道表 (*.db *.DB);;所有文件 (*)</source>
        <translation>Paradox channel tables (*.db *.DB);;All files (*)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>导出通道表（CSV）</source>
        <translation>Export the channel table (CSV)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>KIV仪表显示</source>
        <translation>KIV Meter Display</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>串口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>检验类型：</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>循环冗余校验（CRC）</source>
        <translation>CRC check</translation>
    </message>
    <message>
        <source>流控设置</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>信号设置</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>打开端口</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>执行设置</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>仪表显示操作</source>
        <translation>Meter display</translation>
    </message>
    <message>
        <source>仪表类型：</source>
        <translation>Meter type:</translation>
    </message>
    <message>
        <source>横式 VFD 128×64 mm</source>
        <translation>H-VFD 128×64 mm</translation>
    </message>
    <message>
        <source>竖式 VFD 128×64 mm</source>
        <translation>V-VFD 128×64 mm</translation>
    </message>
    <message>
        <source>横式 LCD 160×100mm</source>
        <translation>H-LCD 160×100mm</translation>
    </message>
    <message>
        <source>竖式 LCD 160×100mm</source>
        <translation>V-LCD 160×100mm</translation>
    </message>
    <message>
        <source>通道表：每个通道的名称、单位和打印单位地址 (Ctrl+T)</source>
        <translation>Channel table: each channel’s name, unit and print unit addresses (Ctrl+T)</translation>
    </message>
    <message>
        <source>通道表…</source>
        <translation>Channel table…</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>通道：</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>显示名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>显示单位：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>打印单位：</source>
        <translation>Print unit:</translation>
    </message>
    <message>
        <source>显示名称在仪表上的样子</source>
        <translation>The display name as the meter shows it</translation>
    </message>
    <message>
        <source>显示单位在仪表上的样子</source>
        <translation>The display unit as the meter shows it</translation>
    </message>
    <message>
        <source>仪表正在显示和保存设置，请稍候......</source>
        <translation>The meter is showing and saving, please wait......</translation>
    </message>
    <message>
        <source>%1含有GB2312以外的字符</source>
        <translation>%1 holds characters outside GB2312</translation>
    </message>
    <message>
        <source>
未勾选，执行设置时不发送</source>
        <translation>
Not ticked: Send leaves it out</translation>
    </message>
    <message>
        <source>关闭端口</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>设备号越界!</source>
        <translation>Device number out of range!</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>显示单位</source>
        <translation>Display unit</translation>
    </message>
    <message>
        <source>打印单位</source>
        <translation>Print unit</translation>
    </message>
</context>
</TS>
