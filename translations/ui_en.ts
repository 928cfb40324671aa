<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>KIV仪表显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C0M9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C0M10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>110bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56000bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环冗余校验（CRC）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流控设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪表显示操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪表类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横式 VFD 128×64 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竖式 VFD 128×64 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横式 LCD 160×100mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竖式 LCD 160×100mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道表：每个通道的名称、单位和打印单位地址 (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道表…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示单位：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印单位：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示名称在仪表上的样子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示单位在仪表上的样子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪表正在显示和保存设置，请稍候......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XonOff</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
