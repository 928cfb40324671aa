<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>DisplayMemory</name>
    <message>
        <source>The range of %1 bytes from %2 passes the end of the display memory.</source>
        <translation>从 %2 起的 %1 个字节超出了显示存储器的末尾。</translation>
    </message>
</context>
<context>
    <name>MeterOptions</name>
    <message>
        <source>The fault split needs a probability from 0 to 1 and may take the gap between the pieces in ms (1 to 60000): split:P or split:P:MS, such as split:0.2:10.</source>
        <translation>故障 split 需要 0 到 1 的概率，还可以给出各段之间的间隔毫秒数（1 到 60000）：split:P 或 split:P:MS，例如 split:0.2:10。</translation>
    </message>
    <message>
        <source>Only one fault besides split can be given: %1.</source>
        <translation>除 split 之外只能给出一个故障：%1。</translation>
    </message>
    <message>
        <source>The fault %1 takes no count.</source>
        <translation>故障 %1 不带次数。</translation>
    </message>
    <message>
        <source>The fault %1 needs a count: %1:N.</source>
        <translation>故障 %1 需要次数：%1:N。</translation>
    </message>
    <message>
        <source>The fault %1 needs a probability from 0 to 1: %1:P, such as %1:0.05.</source>
        <translation>故障 %1 需要 0 到 1 的概率：%1:P，例如 %1:0.05。</translation>
    </message>
    <message>
        <source>Unknown fault %1; the faults are %2.</source>
        <translation>未知的故障 %1；可用的故障有 %2。</translation>
    </message>
</context>
<context>
    <name>SimLine</name>
    <message>
        <source>Cannot read the settings of %1</source>
        <translation>读不出 %1 的设置</translation>
    </message>
    <message>
        <source>Cannot set %1 to raw mode</source>
        <translation>不能把 %1 设为原始模式</translation>
    </message>
    <message>
        <source>Cannot open a pseudo-terminal</source>
        <translation>打不开伪终端</translation>
    </message>
    <message>
        <source>Cannot unlock the pseudo-terminal</source>
        <translation>不能解锁伪终端</translation>
    </message>
    <message>
        <source>Cannot name the pseudo-terminal</source>
        <translation>得不到伪终端的名字</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>打不开 %1</translation>
    </message>
    <message>
        <source>The simulated meter does not run at %1 baud.</source>
        <translation>模拟仪表不能以 %1 波特运行。</translation>
    </message>
    <message>
        <source>The simulated meter needs a pseudo-terminal or a serial device of Linux: run kivmeter simulate on a Linux machine and reach it through a serial line or Wine&apos;s COM port.</source>
        <translation>模拟仪表需要 Linux 的伪终端或串口设备：请在 Linux 计算机上运行 kivmeter simulate，再通过串口线或 Wine 的 COM 端口连接它。</translation>
    </message>
</context>
</TS>
