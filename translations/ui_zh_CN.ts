<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ChannelRowsDialog</name>
    <message>
        <source>通道表</source>
        <translation>通道表</translation>
    </message>
    <message>
        <source>注意：
%1</source>
        <translation>注意：
%1</translation>
    </message>
    <message>
        <source>写入通道表</source>
        <translation>写入通道表</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>仪表打印这些字符，发送的是它们的代码：%1
%2%3</source>
        <translation>仪表打印这些字符，发送的是它们的代码：%1
%2%3</translation>
    </message>
    <message>
        <source>，</source>
        <comment>between characters</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>；不足四个字节补 00</source>
        <translation>；不足四个字节补 00</translation>
    </message>
    <message>
        <source>设备号 %1 的这个通道还没有写入记录</source>
        <translation>设备号 %1 的这个通道还没有写入记录</translation>
    </message>
    <message>
        <source>设备号 %1 上次写入（%2，UTC %3）：打印单位 %4</source>
        <translation>设备号 %1 上次写入（%2，UTC %3）：打印单位 %4</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>重复通道号：另有一行也是通道 %1</source>
        <translation>重复通道号：另有一行也是通道 %1</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>名称地址</source>
        <translation>名称地址</translation>
    </message>
    <message>
        <source>单位地址</source>
        <translation>单位地址</translation>
    </message>
    <message>
        <source>打印单位地址</source>
        <translation>打印单位地址</translation>
    </message>
    <message>
        <source>已存显示名称</source>
        <translation>已存显示名称</translation>
    </message>
    <message>
        <source>已存显示单位</source>
        <translation>已存显示单位</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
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
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>ChannelTableWindow</name>
    <message>
        <source>双击地址或通道号可修改，每次修改立即写入通道表。在显示名称、显示单位、打印单位中填写要写入仪表的文字，勾选通道后按“写入勾选的通道”。</source>
        <translation>双击地址或通道号可修改，每次修改立即写入通道表。在显示名称、显示单位、打印单位中填写要写入仪表的文字，勾选通道后按“写入勾选的通道”。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between channel numbers</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>仪表没有应答</source>
        <translation>仪表没有应答</translation>
    </message>
    <message>
        <source>串口已断开</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>写入中途停止</source>
        <translation>写入中途停止</translation>
    </message>
    <message>
        <source>点阵文件读不出字形</source>
        <translation>点阵文件读不出字形</translation>
    </message>
    <message>
        <source>已发送到仪表，但未能保存到通道表</source>
        <translation>已发送到仪表，但未能保存到通道表</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>未写入</translation>
    </message>
    <message>
        <source>通道表</source>
        <translation>通道表</translation>
    </message>
    <message>
        <source>添加通道</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>删除通道</source>
        <translation>删除通道</translation>
    </message>
    <message>
        <source>导入地址表…</source>
        <translation>导入地址表…</translation>
    </message>
    <message>
        <source>导入旧版通道表…</source>
        <translation>导入旧版通道表…</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>勾选有改动的通道</source>
        <translation>勾选有改动的通道</translation>
    </message>
    <message>
        <source>勾选要写入的文字与已存显示名称、显示单位不同的每个通道（填了打印单位的通道都算：通道表不存打印单位）</source>
        <translation>勾选要写入的文字与已存显示名称、显示单位不同的每个通道（填了打印单位的通道都算：通道表不存打印单位）</translation>
    </message>
    <message>
        <source>写入勾选的通道</source>
        <translation>写入勾选的通道</translation>
    </message>
    <message>
        <source>通道表读不出。
%1</source>
        <translation>通道表读不出。
%1</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>上次导入或删除</source>
        <translation>上次导入或删除</translation>
    </message>
    <message>
        <source>没有可以撤销的导入或删除</source>
        <translation>没有可以撤销的导入或删除</translation>
    </message>
    <message>
        <source>注意：
%1</source>
        <translation>注意：
%1</translation>
    </message>
    <message>
        <source>正在执行设置，通道表暂不能修改。</source>
        <translation>正在执行设置，通道表暂不能修改。</translation>
    </message>
    <message>
        <source>没有文字与已存的不同的通道。</source>
        <translation>没有文字与已存的不同的通道。</translation>
    </message>
    <message>
        <source>已勾选 %1 个文字与已存的不同的通道。</source>
        <translation>已勾选 %1 个文字与已存的不同的通道。</translation>
    </message>
    <message>
        <source>出错!通道 %1 没有应答，批量写入已在此通道停止，其后的通道未写入。请检查设备号（%2）和串口配置是否正确，仪表是否已经和计算机连接完好!程序不会退出，已写入的通道见通道表。</source>
        <translation>出错!通道 %1 没有应答，批量写入已在此通道停止，其后的通道未写入。请检查设备号（%2）和串口配置是否正确，仪表是否已经和计算机连接完好!程序不会退出，已写入的通道见通道表。</translation>
    </message>
    <message>
        <source>未发送：%1</source>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>通道 %1：%2</source>
        <translation>通道 %1：%2</translation>
    </message>
    <message>
        <source>未发送：别的通道有错</source>
        <translation>未发送：别的通道有错</translation>
    </message>
    <message>
        <source>勾选的通道中有 %1 个不能写入，什么都没有发送。
%2</source>
        <translation>勾选的通道中有 %1 个不能写入，什么都没有发送。
%2</translation>
    </message>
    <message>
        <source>什么都没有发送：有 %1 个通道不能写入。</source>
        <translation>什么都没有发送：有 %1 个通道不能写入。</translation>
    </message>
    <message>
        <source>设备号 %1：已写入 %2 个通道，失败 %3 个，未试 %4 个。</source>
        <translation>设备号 %1：已写入 %2 个通道，失败 %3 个，未试 %4 个。</translation>
    </message>
    <message>
        <source>正在写入勾选的通道，通道表暂不能修改；关闭本窗口可在两帧之间停止。</source>
        <translation>正在写入勾选的通道，通道表暂不能修改；关闭本窗口可在两帧之间停止。</translation>
    </message>
    <message>
        <source>正在写入…</source>
        <translation>正在写入…</translation>
    </message>
    <message>
        <source>已写入（%1 帧重发）</source>
        <translation>已写入（%1 帧重发）</translation>
    </message>
    <message>
        <source>已写入</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>失败：%1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>未试：写入已停止</source>
        <translation>未试：写入已停止</translation>
    </message>
    <message>
        <source>未试：写通道 %1 时%2</source>
        <translation>未试：写通道 %1 时%2</translation>
    </message>
    <message>
        <source>通道表未能写入，表中没有任何改动。
%1</source>
        <translation>通道表未能写入，表中没有任何改动。
%1</translation>
    </message>
    <message>
        <source>未写入：%1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>通道 %1 已修改并写入通道表。</source>
        <translation>通道 %1 已修改并写入通道表。</translation>
    </message>
    <message>
        <source>已添加通道 %1，请填写它的地址。</source>
        <translation>已添加通道 %1，请填写它的地址。</translation>
    </message>
    <message>
        <source>请先选中要删除的通道。</source>
        <translation>请先选中要删除的通道。</translation>
    </message>
    <message>
        <source>删除通道 %1？它的地址和已存的显示名称、显示单位都从通道表中删去。
Remove channel(s) %2 from the channel table?</source>
        <translation>删除通道 %1？它的地址和已存的显示名称、显示单位都从通道表中删去。</translation>
    </message>
    <message>
        <source>删除通道 %1</source>
        <translation>删除通道 %1</translation>
    </message>
    <message>
        <source>已删除通道 %1，可以撤销。</source>
        <translation>已删除通道 %1，可以撤销。</translation>
    </message>
    <message>
        <source>通道表现有的 %1 个通道将换成文件中的 %2 个通道，已存的显示名称和单位以文件为准。
The table&apos;s %1 channel(s) will be replaced by the %2 channel(s) of %3.</source>
        <translation>通道表现有的 %1 个通道将换成 %3 中的 %2 个通道，已存的显示名称和单位以文件为准。</translation>
    </message>
    <message>
        <source>导入 %1 的 %2 个通道</source>
        <translation>导入 %1 的 %2 个通道</translation>
    </message>
    <message>
        <source>已导入 %1 个通道，可以撤销。</source>
        <translation>已导入 %1 个通道，可以撤销。</translation>
    </message>
    <message>
        <source>通道表未能恢复，表中没有任何改动。
%1</source>
        <translation>通道表未能恢复，表中没有任何改动。
%1</translation>
    </message>
    <message>
        <source>未撤销：%1</source>
        <translation>未撤销：%1</translation>
    </message>
    <message>
        <source>已撤销：%1。</source>
        <translation>已撤销：%1。</translation>
    </message>
    <message>
        <source>文件 %1 已经存在，要替换它吗？
%1 exists; replace it?</source>
        <translation>文件 %1 已经存在，要替换它吗？</translation>
    </message>
    <message>
        <source>已导出 %1 个通道到 %2。</source>
        <translation>已导出 %1 个通道到 %2。</translation>
    </message>
    <message>
        <source>通道表未能导出。
%1</source>
        <translation>通道表未能导出。
%1</translation>
    </message>
</context>
<context>
    <name>FieldHint</name>
    <message>
        <source>打印单位只能用字母、数字或符号，“%1”不能打印</source>
        <translation>打印单位只能用字母、数字或符号，“%1”不能打印</translation>
    </message>
</context>
<context>
    <name>FrameLogDialog</name>
    <message>
        <source>帧记录</source>
        <translation>帧记录</translation>
    </message>
    <message>
        <source>(no frame sent yet)</source>
        <translation>（还没有发送任何帧）</translation>
    </message>
</context>
<context>
    <name>Gb2312Validator</name>
    <message>
        <source>“%1”不是GB2312字符，不能输入（%2）</source>
        <translation>“%1”不是GB2312字符，不能输入（%2）</translation>
    </message>
    <message>
        <source>最多%1个字节：两个汉字、四个字母或一个汉字加两个字母</source>
        <translation>最多%1个字节：两个汉字、四个字母或一个汉字加两个字母</translation>
    </message>
</context>
<context>
    <name>PanelPreview</name>
    <message>
        <source>每个字读自己的点阵</source>
        <translation>每个字读自己的点阵</translation>
    </message>
    <message>
        <source>上、润按旧字库重排</source>
        <translation>上、润按旧字库重排</translation>
    </message>
    <message>
        <source>%1，字库：%2（%3；%4）</source>
        <translation>%1，字库：%2（%3；%4）</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>QtTableDialogs</name>
    <message>
        <source>位置：</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>还没有通道表 Kiv_ChanDisplay.db。通道表给出仪表每个通道的显示名称、显示单位和打印单位在仪表内存中的起始地址，这些地址在仪表说明书的通道地址表里。
请把地址表抄进表格软件，列为 td,nameaddr,unitaddr,puaddr（通道号和三个四位十六进制地址），另存为 CSV（UTF-8 或 GBK），再用它建立通道表。
新的通道表放在：%1

There is no channel table Kiv_ChanDisplay.db yet. It gives where each channel&apos;s display name, display unit and print unit start in the meter&apos;s memory, as the address list in the meter&apos;s manual gives them: copy that list into a spreadsheet with the columns td,nameaddr,unitaddr,puaddr, save it as CSV (UTF-8 or GBK) and make the table from it. A new table goes into %1.</source>
        <translation>还没有通道表 Kiv_ChanDisplay.db。通道表给出仪表每个通道的显示名称、显示单位和打印单位在仪表内存中的起始地址，这些地址在仪表说明书的通道地址表里。
请把地址表抄进表格软件，列为 td,nameaddr,unitaddr,puaddr（通道号和三个四位十六进制地址），另存为 CSV（UTF-8 或 GBK），再用它建立通道表。
新的通道表放在：%1</translation>
    </message>
    <message>
        <source>用地址表建立…</source>
        <translation>用地址表建立…</translation>
    </message>
    <message>
        <source>导入旧版通道表…</source>
        <translation>导入旧版通道表…</translation>
    </message>
    <message>
        <source>选择其他文件夹…</source>
        <translation>选择其他文件夹…</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>选择地址表（CSV）</source>
        <translation>选择地址表（CSV）</translation>
    </message>
    <message>
        <source>选择旧版通道表（Paradox）</source>
        <translation>选择旧版通道表（Paradox）</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv *.CSV *.txt);;所有文件 (*)</source>
        <translation>CSV 文件 (*.csv *.CSV *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Paradox 通道表 (*.db *.DB);;所有文件 (*)</source>
        <translation>Paradox 通道表 (*.db *.DB);;所有文件 (*)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>导出通道表（CSV）</source>
        <translation>导出通道表（CSV）</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>KIV仪表显示</source>
        <translation>KIV仪表显示</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>串口：</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>检验类型：</source>
        <translation>检验类型：</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>循环冗余校验（CRC）</source>
        <translation>循环冗余校验（CRC）</translation>
    </message>
    <message>
        <source>流控设置</source>
        <translation>流控设置</translation>
    </message>
    <message>
        <source>信号设置</source>
        <translation>信号设置</translation>
    </message>
    <message>
        <source>打开端口</source>
        <translation>打开端口</translation>
    </message>
    <message>
        <source>执行设置</source>
        <translation>执行设置</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>仪表显示操作</source>
        <translation>仪表显示操作</translation>
    </message>
    <message>
        <source>仪表类型：</source>
        <translation>仪表类型：</translation>
    </message>
    <message>
        <source>横式 VFD 128×64 mm</source>
        <translation>横式 VFD 128×64 mm</translation>
    </message>
    <message>
        <source>竖式 VFD 128×64 mm</source>
        <translation>竖式 VFD 128×64 mm</translation>
    </message>
    <message>
        <source>横式 LCD 160×100mm</source>
        <translation>横式 LCD 160×100mm</translation>
    </message>
    <message>
        <source>竖式 LCD 160×100mm</source>
        <translation>竖式 LCD 160×100mm</translation>
    </message>
    <message>
        <source>通道表：每个通道的名称、单位和打印单位地址 (Ctrl+T)</source>
        <translation>通道表：每个通道的名称、单位和打印单位地址 (Ctrl+T)</translation>
    </message>
    <message>
        <source>通道表…</source>
        <translation>通道表…</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>设备号：</translation>
    </message>
    <message>
        <source>通道：</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>显示名称：</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>显示单位：</source>
        <translation>显示单位：</translation>
    </message>
    <message>
        <source>打印单位：</source>
        <translation>打印单位：</translation>
    </message>
    <message>
        <source>显示名称在仪表上的样子</source>
        <translation>显示名称在仪表上的样子</translation>
    </message>
    <message>
        <source>显示单位在仪表上的样子</source>
        <translation>显示单位在仪表上的样子</translation>
    </message>
    <message>
        <source>仪表正在显示和保存设置，请稍候......</source>
        <translation>仪表正在显示和保存设置，请稍候......</translation>
    </message>
    <message>
        <source>%1含有GB2312以外的字符</source>
        <translation>%1含有GB2312以外的字符</translation>
    </message>
    <message>
        <source>
未勾选，执行设置时不发送</source>
        <translation>
未勾选，执行设置时不发送</translation>
    </message>
    <message>
        <source>关闭端口</source>
        <translation>关闭端口</translation>
    </message>
    <message>
        <source>设备号越界!</source>
        <translation>设备号越界!</translation>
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
</TS>
