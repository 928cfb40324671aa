<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DisplayMemory</name>
    <message>
        <source>The range of %1 bytes from %2 passes the end of the display memory.</source>
        <translation>The range of %1 bytes from %2 passes the end of the display memory.</translation>
    </message>
</context>
<context>
    <name>MeterOptions</name>
    <message>
        <source>The fault split needs a probability from 0 to 1 and may take the gap between the pieces in ms (1 to 60000): split:P or split:P:MS, such as split:0.2:10.</source>
        <translation>The fault split needs a probability from 0 to 1 and may take the gap between the pieces in ms (1 to 60000): split:P or split:P:MS, such as split:0.2:10.</translation>
    </message>
    <message>
        <source>Only one fault besides split can be given: %1.</source>
        <translation>Only one fault besides split can be given: %1.</translation>
    </message>
    <message>
        <source>The fault %1 takes no count.</source>
        <translation>The fault %1 takes no count.</translation>
    </message>
    <message>
        <source>The fault %1 needs a count: %1:N.</source>
        <translation>The fault %1 needs a count: %1:N.</translation>
    </message>
    <message>
        <source>The fault %1 needs a probability from 0 to 1: %1:P, such as %1:0.05.</source>
        <translation>The fault %1 needs a probability from 0 to 1: %1:P, such as %1:0.05.</translation>
    </message>
    <message>
        <source>Unknown fault %1; the faults are %2.</source>
        <translation>Unknown fault %1; the faults are %2.</translation>
    </message>
</context>
<context>
    <name>SimLine</name>
    <message>
        <source>Cannot read the settings of %1</source>
        <translation>Cannot read the settings of %1</translation>
    </message>
    <message>
        <source>Cannot set %1 to raw mode</source>
        <translation>Cannot set %1 to raw mode</translation>
    </message>
    <message>
        <source>Cannot open a pseudo-terminal</source>
        <translation>Cannot open a pseudo-terminal</translation>
    </message>
    <message>
        <source>Cannot unlock the pseudo-terminal</source>
        <translation>Cannot unlock the pseudo-terminal</translation>
    </message>
    <message>
        <source>Cannot name the pseudo-terminal</source>
        <translation>Cannot name the pseudo-terminal</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>The simulated meter does not run at %1 baud.</source>
        <translation>The simulated meter does not run at %1 baud.</translation>
    </message>
    <message>
        <source>The simulated meter needs a pseudo-terminal or a serial device of Linux: run kivmeter simulate on a Linux machine and reach it through a serial line or Wine&apos;s COM port.</source>
        <translation>The simulated meter needs a pseudo-terminal or a serial device of Linux: run kivmeter simulate on a Linux machine and reach it through a serial line or Wine&apos;s COM port.</translation>
    </message>
</context>
</TS>
