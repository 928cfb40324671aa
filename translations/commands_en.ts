<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ApplyCommand</name>
    <message>
        <source>Writes the channels of a sheet into the meters on one line, one channel of one meter a row, as `kivmeter send` writes one: JOB.csv has a header naming its columns, in any order, from device, channel, name, unit, print_unit and model (--device and --model give the defaults of a row that leaves them empty), in UTF-8 or GB18030 as a spreadsheet saves it. An empty text is not sent. The whole sheet is checked before the first frame, as send checks its options (the texts, the channel and its addresses, the glyphs, the table): when any row is refused, every refused row is listed and nothing is sent. The rows then go out in order; a row&apos;s name and unit are stored once all its frames were answered. A meter that does not answer ends the job; with --keep-going the rows of other devices go on and the later rows of the silent device are not tried. Ends with a summary table (and --report FILE as CSV).
Exit status: 0 every row written, else that of the first row that failed, as for `kivmeter send`: 1 a glyph could not be read or the job was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 the sheet or an option was refused (nothing sent), 3 the port could not be opened or was lost, 4 a meter did not answer, 5 the channel table could not be read or written, or holds a bad address.</source>
        <translation>Writes the channels of a sheet into the meters on one line, one channel of one meter a row, as `kivmeter send` writes one: JOB.csv has a header naming its columns, in any order, from device, channel, name, unit, print_unit and model (--device and --model give the defaults of a row that leaves them empty), in UTF-8 or GB18030 as a spreadsheet saves it. An empty text is not sent. The whole sheet is checked before the first frame, as send checks its options (the texts, the channel and its addresses, the glyphs, the table): when any row is refused, every refused row is listed and nothing is sent. The rows then go out in order; a row&apos;s name and unit are stored once all its frames were answered. A meter that does not answer ends the job; with --keep-going the rows of other devices go on and the later rows of the silent device are not tried. Ends with a summary table (and --report FILE as CSV).
Exit status: 0 every row written, else that of the first row that failed, as for `kivmeter send`: 1 a glyph could not be read or the job was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 the sheet or an option was refused (nothing sent), 3 the port could not be opened or was lost, 4 a meter did not answer, 5 the channel table could not be read or written, or holds a bad address.</translation>
    </message>
    <message>
        <source>the meter did not answer</source>
        <translation>the meter did not answer</translation>
    </message>
    <message>
        <source>the port was lost</source>
        <translation>the port was lost</translation>
    </message>
    <message>
        <source>sent, but not stored in the channel table</source>
        <translation>sent, but not stored in the channel table</translation>
    </message>
    <message>
        <source>stopped, not stored</source>
        <translation>stopped, not stored</translation>
    </message>
    <message>
        <source>a glyph could not be read, not stored</source>
        <translation>a glyph could not be read, not stored</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>--report %1: nothing was written, since no row went out (status %2)</source>
        <translation>--report %1: nothing was written, since no row went out (status %2)</translation>
    </message>
    <message>
        <source>%1 of %2 row of the sheet is refused, so nothing was sent:</source>
        <translation>%1 of %2 row of the sheet is refused, so nothing was sent:</translation>
    </message>
    <message>
        <source>%1 of %2 rows of the sheet is refused, so nothing was sent:</source>
        <translation>%1 of %2 rows of the sheet is refused, so nothing was sent:</translation>
    </message>
    <message>
        <source>%1 of %2 rows of the sheet are refused, so nothing was sent:</source>
        <translation>%1 of %2 rows of the sheet are refused, so nothing was sent:</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>row %1: channel %2 of device %3 on %4:</source>
        <translation>row %1: channel %2 of device %3 on %4:</translation>
    </message>
    <message>
        <source>row</source>
        <translation>row</translation>
    </message>
    <message>
        <source>device</source>
        <translation>device</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>result</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Apply summary (dry run):</source>
        <translation>Apply summary (dry run):</translation>
    </message>
    <message>
        <source>Apply summary:</source>
        <translation>Apply summary:</translation>
    </message>
    <message>
        <source>%1 of %2 channel would be written</source>
        <translation>%1 of %2 channel would be written</translation>
    </message>
    <message>
        <source>%1 of %2 channel written</source>
        <translation>%1 of %2 channel written</translation>
    </message>
    <message>
        <source>%1 of %2 channels would be written</source>
        <translation>%1 of %2 channels would be written</translation>
    </message>
    <message>
        <source>%1 of %2 channels written</source>
        <translation>%1 of %2 channels written</translation>
    </message>
    <message>
        <source>; %1 failed, %2 not tried</source>
        <translation>; %1 failed, %2 not tried</translation>
    </message>
    <message>
        <source>; %1 unchanged (as the record of their device says)</source>
        <translation>; %1 unchanged (as the record of their device says)</translation>
    </message>
    <message>
        <source>would be written (%1 frame)</source>
        <translation>would be written (%1 frame)</translation>
    </message>
    <message>
        <source>would be written (%1 frames)</source>
        <translation>would be written (%1 frames)</translation>
    </message>
    <message>
        <source>written</source>
        <translation>written</translation>
    </message>
    <message>
        <source>written (%1 frame sent again)</source>
        <translation>written (%1 frame sent again)</translation>
    </message>
    <message>
        <source>written (%1 frames sent again)</source>
        <translation>written (%1 frames sent again)</translation>
    </message>
    <message>
        <source>FAILED (%1), not stored (status %2)</source>
        <translation>FAILED (%1), not stored (status %2)</translation>
    </message>
    <message>
        <source>FAILED: %1 (status %2)</source>
        <translation>FAILED: %1 (status %2)</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>not tried (%1)</source>
        <translation>not tried (%1)</translation>
    </message>
    <message>
        <source>not tried: device %1 did not answer at row %2</source>
        <translation>not tried: device %1 did not answer at row %2</translation>
    </message>
    <message>
        <source>not tried: the job ended at row %1</source>
        <translation>not tried: the job ended at row %1</translation>
    </message>
    <message>
        <source>Read %1 as %2: %3 row</source>
        <translation>Read %1 as %2: %3 row</translation>
    </message>
    <message>
        <source>Read %1 as %2: %3 rows</source>
        <translation>Read %1 as %2: %3 rows</translation>
    </message>
    <message>
        <source>JOB.csv --port COMn|PATH [--device N] [--model MODEL] [--keep-going] [--report FILE] [options]</source>
        <translation>JOB.csv --port COMn|PATH [--device N] [--model MODEL] [--keep-going] [--report FILE] [options]</translation>
    </message>
    <message>
        <source>the sheet: device,channel,name,unit,print_unit[,model]</source>
        <translation>the sheet: device,channel,name,unit,print_unit[,model]</translation>
    </message>
    <message>
        <source>when a meter does not answer, go on with the rows of the other devices (its own later rows are not tried)</source>
        <translation>when a meter does not answer, go on with the rows of the other devices (its own later rows are not tried)</translation>
    </message>
    <message>
        <source>also write the summary to FILE as CSV</source>
        <translation>also write the summary to FILE as CSV</translation>
    </message>
    <message>
        <source>send only the rows whose texts (or model) the record of their device does not hold already; the others are &quot;unchanged&quot;</source>
        <translation>send only the rows whose texts (or model) the record of their device does not hold already; the others are &quot;unchanged&quot;</translation>
    </message>
    <message>
        <source>give the sheet JOB.csv</source>
        <translation>give the sheet JOB.csv</translation>
    </message>
    <message>
        <source>apply takes one sheet, not %1 arguments</source>
        <translation>apply takes one sheet, not %1 arguments</translation>
    </message>
</context>
<context>
    <name>GlyphCommand</name>
    <message>
        <source>bytes %1 to %2:</source>
        <translation>bytes %1 to %2:</translation>
    </message>
    <message>
        <source>%1  GB2312 %2, hzk16 record %3 (its own record)</source>
        <translation>%1  GB2312 %2, hzk16 record %3 (its own record)</translation>
    </message>
    <message>
        <source>%1  GB2312 %2, hzk16 record %3 (remapped as the old font files need)</source>
        <translation>%1  GB2312 %2, hzk16 record %3 (remapped as the old font files need)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;  code %2, asc16 record %3</source>
        <translation>&apos;%1&apos;  code %2, asc16 record %3</translation>
    </message>
    <message>
        <source>as read (16x16, row bytes):</source>
        <translation>as read (16x16, row bytes):</translation>
    </message>
    <message>
        <source>as read (8x16, row bytes):</source>
        <translation>as read (8x16, row bytes):</translation>
    </message>
    <message>
        <source>arranged for %1: %2</source>
        <translation>arranged for %1: %2</translation>
    </message>
    <message>
        <source>TEXT [options]</source>
        <translation>TEXT [options]</translation>
    </message>
    <message>
        <source>Shows the glyph of each character of TEXT as read from the font files and as arranged for a panel model, the bytes that the write frames carry.</source>
        <translation>Shows the glyph of each character of TEXT as read from the font files and as arranged for a panel model, the bytes that the write frames carry.</translation>
    </message>
    <message>
        <source>the characters to show</source>
        <translation>the characters to show</translation>
    </message>
    <message>
        <source>panel model: r_vfd or c_vfd (r_vfd)</source>
        <translation>panel model: r_vfd or c_vfd (r_vfd)</translation>
    </message>
    <message>
        <source>hanzi direction on r_vfd: lr (a name) or ud (a unit) (lr)</source>
        <translation>hanzi direction on r_vfd: lr (a name) or ud (a unit) (lr)</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>folder holding hzk16 and asc16</translation>
    </message>
    <message>
        <source>encoding of TEXT: the locale&apos;s by default, gb2312 for raw bytes</source>
        <translation>encoding of TEXT: the locale&apos;s by default, gb2312 for raw bytes</translation>
    </message>
    <message>
        <source>give exactly one TEXT</source>
        <translation>give exactly one TEXT</translation>
    </message>
    <message>
        <source>font folder: %1, %2</source>
        <translation>font folder: %1, %2</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>Shows the port entries COM1 to COM16, the device each means and its state, and the
serial devices this computer has; or sets one entry.

  (nothing) or list      the port map and the devices present
  set COMn DEVICE        let COMn mean DEVICE (/dev/ttyUSB0, ttyACM0, a
                         /dev/serial/by-id/... link)
  reset COMn             let COMn mean its built-in port again

The map is kept in the user&apos;s own file; the environment variable
KIVMETER_PORT_COMn overrides an entry for one run.</source>
        <translation>Shows the port entries COM1 to COM16, the device each means and its state, and the
serial devices this computer has; or sets one entry.

  (nothing) or list      the port map and the devices present
  set COMn DEVICE        let COMn mean DEVICE (/dev/ttyUSB0, ttyACM0, a
                         /dev/serial/by-id/... link)
  reset COMn             let COMn mean its built-in port again

The map is kept in the user&apos;s own file; the environment variable
KIVMETER_PORT_COMn overrides an entry for one run.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>present</source>
        <translation>present</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>present, not a serial device</source>
        <translation>present, not a serial device</translation>
    </message>
    <message>
        <source>present, no access</source>
        <translation>present, no access</translation>
    </message>
    <message>
        <source>present, %1</source>
        <translation>present, %1</translation>
    </message>
    <message>
        <source>present, usable</source>
        <translation>present, usable</translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation>driver %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Port map file: %1</source>
        <translation>Port map file: %1</translation>
    </message>
    <message>
        <source>Port map file: %1 (not written yet)</source>
        <translation>Port map file: %1 (not written yet)</translation>
    </message>
    <message>
        <source>Serial devices on this machine: none</source>
        <translation>Serial devices on this machine: none</translation>
    </message>
    <message>
        <source>Serial devices on this machine:</source>
        <translation>Serial devices on this machine:</translation>
    </message>
    <message>
        <source>Use one with: kivmeter ports set COMn PORT (COM1 ... COM16 are the entries of the same ports unless set)</source>
        <translation>Use one with: kivmeter ports set COMn PORT (COM1 ... COM16 are the entries of the same ports unless set)</translation>
    </message>
    <message>
        <source>Use one with: kivmeter ports set COMn DEVICE (a /dev/serial/by-id link keeps its name when plugged in elsewhere)</source>
        <translation>Use one with: kivmeter ports set COMn DEVICE (a /dev/serial/by-id link keeps its name when plugged in elsewhere)</translation>
    </message>
    <message>
        <source>[list] | set COMn DEVICE | reset COMn</source>
        <translation>[list] | set COMn DEVICE | reset COMn</translation>
    </message>
    <message>
        <source>list, set or reset</source>
        <translation>list, set or reset</translation>
    </message>
    <message>
        <source>set takes COMn and DEVICE</source>
        <translation>set takes COMn and DEVICE</translation>
    </message>
    <message>
        <source>reset takes COMn</source>
        <translation>reset takes COMn</translation>
    </message>
    <message>
        <source>unknown action %1</source>
        <translation>unknown action %1</translation>
    </message>
    <message>
        <source>%1 is no entry; use COM1 ... COM16</source>
        <translation>%1 is no entry; use COM1 ... COM16</translation>
    </message>
    <message>
        <source>%1 means %2 (%3)</source>
        <translation>%1 means %2 (%3)</translation>
    </message>
    <message>
        <source>Note: %1 is set and overrides the file for this shell.</source>
        <translation>Note: %1 is set and overrides the file for this shell.</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>--model MODEL [--name TEXT] [--unit TEXT] [options]</source>
        <translation>--model MODEL [--name TEXT] [--unit TEXT] [options]</translation>
    </message>
    <message>
        <source>Shows the display name and display unit as the chosen panel will light them, drawn by the same code that writes them into the meter, in the terminal or as a PNG picture.</source>
        <translation>Shows the display name and display unit as the chosen panel will light them, drawn by the same code that writes them into the meter, in the terminal or as a PNG picture.</translation>
    </message>
    <message>
        <source>panel model: r_vfd or c_vfd</source>
        <translation>panel model: r_vfd or c_vfd</translation>
    </message>
    <message>
        <source>display name</source>
        <translation>display name</translation>
    </message>
    <message>
        <source>display unit</source>
        <translation>display unit</translation>
    </message>
    <message>
        <source>encoding of the texts: the locale&apos;s by default, gb2312 for raw bytes</source>
        <translation>encoding of the texts: the locale&apos;s by default, gb2312 for raw bytes</translation>
    </message>
    <message>
        <source>folder holding hzk16 and asc16</source>
        <translation>folder holding hzk16 and asc16</translation>
    </message>
    <message>
        <source>write a picture to FILE instead</source>
        <translation>write a picture to FILE instead</translation>
    </message>
    <message>
        <source>pixels per dot in the picture (8)</source>
        <translation>pixels per dot in the picture (8)</translation>
    </message>
    <message>
        <source>unit on %1:</source>
        <translation>unit on %1:</translation>
    </message>
    <message>
        <source>name on %1:</source>
        <translation>name on %1:</translation>
    </message>
    <message>
        <source>give --name, --unit or both</source>
        <translation>give --name, --unit or both</translation>
    </message>
    <message>
        <source>The picture for %1 cannot be made</source>
        <translation>The picture for %1 cannot be made</translation>
    </message>
    <message>
        <source>font folder: %1, %2</source>
        <translation>font folder: %1, %2</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>the channel table could not be read</source>
        <translation>the channel table could not be read</translation>
    </message>
    <message>
        <source>the %1 stored (%2): %3</source>
        <translation>the %1 stored (%2): %3</translation>
    </message>
    <message>
        <source>; read as UTF-8 it is %1: store it as GB2312</source>
        <translation>; read as UTF-8 it is %1: store it as GB2312</translation>
    </message>
    <message>
        <source>channel %1: %2 rows - FAILED (status %3), nothing sent: the channel table holds %2 rows with the channel number %1 (name addresses %4); give each channel one row</source>
        <translation>channel %1: %2 rows - FAILED (status %3), nothing sent: the channel table holds %2 rows with the channel number %1 (name addresses %4); give each channel one row</translation>
    </message>
    <message>
        <source>channel %1: name %2, unit %3</source>
        <translation>channel %1: name %2, unit %3</translation>
    </message>
    <message>
        <source>channel %1: no record for device %2 - not sent (--from-table sends the channel table&apos;s texts)</source>
        <translation>channel %1: no record for device %2 - not sent (--from-table sends the channel table&apos;s texts)</translation>
    </message>
    <message>
        <source>channel %1: %2 (written %3 UTC)</source>
        <translation>channel %1: %2 (written %3 UTC)</translation>
    </message>
    <message>
        <source>%1 - nothing stored, skipped</source>
        <translation>%1 - nothing stored, skipped</translation>
    </message>
    <message>
        <source>%1 - FAILED (status %2), nothing sent: %3</source>
        <translation>%1 - FAILED (status %2), nothing sent: %3</translation>
    </message>
    <message>
        <source>--port COMn|PATH --model MODEL --device N [--channels LIST] [options]</source>
        <translation>--port COMn|PATH --model MODEL --device N [--channels LIST] [options]</translation>
    </message>
    <message>
        <source>Writes again, for one meter, the display name, display unit and print unit that the record says device N was last written, for every channel of the table (or the channels given), for example into a meter that replaced it; a channel without a record for N is listed and not sent. --from-table writes the name and unit stored in the channel table instead, as a table without any record does. Each row is checked as `kivmeter send` checks its options; a row that cannot be written, or a channel that has several rows, is reported as FAILED with the reason and nothing is sent for it. Ends with a summary; the exit status is that of the first failure, as for `kivmeter send`. --dry-run checks every row, opens no port and shows the frames that would go out.</source>
        <translation>Writes again, for one meter, the display name, display unit and print unit that the record says device N was last written, for every channel of the table (or the channels given), for example into a meter that replaced it; a channel without a record for N is listed and not sent. --from-table writes the name and unit stored in the channel table instead, as a table without any record does. Each row is checked as `kivmeter send` checks its options; a row that cannot be written, or a channel that has several rows, is reported as FAILED with the reason and nothing is sent for it. Ends with a summary; the exit status is that of the first failure, as for `kivmeter send`. --dry-run checks every row, opens no port and shows the frames that would go out.</translation>
    </message>
    <message>
        <source>only these channels, e.g. 1,2,5-8 (default: every channel of the table)</source>
        <translation>only these channels, e.g. 1,2,5-8 (default: every channel of the table)</translation>
    </message>
    <message>
        <source>write the name and unit stored in the channel table, whatever meter they were written to, instead of the device&apos;s own record</source>
        <translation>write the name and unit stored in the channel table, whatever meter they were written to, instead of the device&apos;s own record</translation>
    </message>
    <message>
        <source>--channels names channels that the channel table lacks, so nothing was sent:</source>
        <translation>--channels names channels that the channel table lacks, so nothing was sent:</translation>
    </message>
    <message>
        <source>%1 - not in the channel table</source>
        <translation>%1 - not in the channel table</translation>
    </message>
    <message>
        <source>%1 - FAILED (%2), not stored</source>
        <translation>%1 - FAILED (%2), not stored</translation>
    </message>
    <message>
        <source>%1 - FAILED (status %2)</source>
        <translation>%1 - FAILED (status %2)</translation>
    </message>
    <message>
        <source>%1 - would be written</source>
        <translation>%1 - would be written</translation>
    </message>
    <message>
        <source>%1 - written</source>
        <translation>%1 - written</translation>
    </message>
    <message>
        <source>Restore summary:</source>
        <translation>Restore summary:</translation>
    </message>
    <message>
        <source>texts from the channel table: it holds no record of what each meter was written (made by another tool, or before kivmeter kept one)</source>
        <translation>texts from the channel table: it holds no record of what each meter was written (made by another tool, or before kivmeter kept one)</translation>
    </message>
    <message>
        <source>texts from the channel table (--from-table)</source>
        <translation>texts from the channel table (--from-table)</translation>
    </message>
    <message>
        <source>texts from the record of what device %1 was last written</source>
        <translation>texts from the record of what device %1 was last written</translation>
    </message>
    <message>
        <source>%1: the remaining channels were not tried</source>
        <translation>%1: the remaining channels were not tried</translation>
    </message>
    <message>
        <source>%1 of %2 channel would be written</source>
        <translation>%1 of %2 channel would be written</translation>
    </message>
    <message>
        <source>%1 of %2 channel written</source>
        <translation>%1 of %2 channel written</translation>
    </message>
    <message>
        <source>%1 of %2 channels would be written</source>
        <translation>%1 of %2 channels would be written</translation>
    </message>
    <message>
        <source>%1 of %2 channels written</source>
        <translation>%1 of %2 channels written</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>--port COMn|PATH --model MODEL --device N --channel N [--name TEXT] [--unit TEXT] [--print-unit TEXT] [options]</source>
        <translation>--port COMn|PATH --model MODEL --device N --channel N [--name TEXT] [--unit TEXT] [--print-unit TEXT] [options]</translation>
    </message>
    <message>
        <source>Writes the display name, display unit and print unit of one channel into the meter, as the window&apos;s &quot;执行设置&quot; button does: each given field is sent, in the order name, unit, print unit, and the name and unit are stored in the channel table.
Every field, glyph and address is checked before the first frame; --dry-run checks them, opens no port and shows the frames that would go out.
Exit status: 0 all written and stored, 1 a glyph could not be read or the run was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 an option or text was refused (nothing sent), 3 the port could not be opened or was lost, 4 the meter did not answer, 5 the channel table could not be read or written, or holds a bad address, or the channel&apos;s row went missing during the run.</source>
        <translation>Writes the display name, display unit and print unit of one channel into the meter, as the window&apos;s &quot;Send&quot; button does: each given field is sent, in the order name, unit, print unit, and the name and unit are stored in the channel table.
Every field, glyph and address is checked before the first frame; --dry-run checks them, opens no port and shows the frames that would go out.
Exit status: 0 all written and stored, 1 a glyph could not be read or the run was stopped (Ctrl-C, SIGTERM, SIGHUP), 2 an option or text was refused (nothing sent), 3 the port could not be opened or was lost, 4 the meter did not answer, 5 the channel table could not be read or written, or holds a bad address, or the channel&apos;s row went missing during the run.</translation>
    </message>
    <message>
        <source>the channel number</source>
        <translation>the channel number</translation>
    </message>
    <message>
        <source>display name to send (at most 4 bytes of GB2312)</source>
        <translation>display name to send (at most 4 bytes of GB2312)</translation>
    </message>
    <message>
        <source>display unit to send (at most 4 bytes of GB2312)</source>
        <translation>display unit to send (at most 4 bytes of GB2312)</translation>
    </message>
    <message>
        <source>print unit to send (four ASCII characters at most)</source>
        <translation>print unit to send (four ASCII characters at most)</translation>
    </message>
    <message>
        <source>encoding of the texts: the locale&apos;s by default; gb2312 takes the bytes as they are</source>
        <translation>encoding of the texts: the locale&apos;s by default; gb2312 takes the bytes as they are</translation>
    </message>
    <message>
        <source>give at least one of --name, --unit and --print-unit</source>
        <translation>give at least one of --name, --unit and --print-unit</translation>
    </message>
</context>
<context>
    <name>SimulateCommand</name>
    <message>
        <source>--%1: %2 names no device of the bus (%3)</source>
        <translation>--%1: %2 names no device of the bus (%3)</translation>
    </message>
    <message>
        <source>--dump takes [DEVICE:]ADDR:LEN, a hex address and a length that stays within the 64 KiB memory, not %1.</source>
        <translation>--dump takes [DEVICE:]ADDR:LEN, a hex address and a length that stays within the 64 KiB memory, not %1.</translation>
    </message>
    <message>
        <source>--device takes device numbers from 0 to 255 and ranges such as 1,2,5-8, each number once, not %1</source>
        <translation>--device takes device numbers from 0 to 255 and ranges such as 1,2,5-8, each number once, not %1</translation>
    </message>
    <message>
        <source>%1 exists and is no link; it is left alone.</source>
        <translation>%1 exists and is no link; it is left alone.</translation>
    </message>
    <message>
        <source>Cannot make the link %1.</source>
        <translation>Cannot make the link %1.</translation>
    </message>
    <message>
        <source>the meter&apos;s device number, 0 to 255 (1); a list or ranges such as 1,2,5-8 make a bus of meters on the one line, each with its own memory, answering only its own frames</source>
        <translation>the meter&apos;s device number, 0 to 255 (1); a list or ranges such as 1,2,5-8 make a bus of meters on the one line, each with its own memory, answering only its own frames</translation>
    </message>
    <message>
        <source>also make PATH a link to the device, e.g. for a port map entry</source>
        <translation>also make PATH a link to the device, e.g. for a port map entry</translation>
    </message>
    <message>
        <source>serve on this serial device instead of a pseudo-terminal, in the framing of --data-bits, --parity and --stop-bits</source>
        <translation>serve on this serial device instead of a pseudo-terminal, in the framing of --data-bits, --parity and --stop-bits</translation>
    </message>
    <message>
        <source>speed of --path (9600)</source>
        <translation>speed of --path (9600)</translation>
    </message>
    <message>
        <source>keep the time of a line at N baud: take in and send out each byte no faster than its character time in the framing of --data-bits, --parity and --stop-bits (none)</source>
        <translation>keep the time of a line at N baud: take in and send out each byte no faster than its character time in the framing of --data-bits, --parity and --stop-bits (none)</translation>
    </message>
    <message>
        <source>how long the meter takes to answer (0)</source>
        <translation>how long the meter takes to answer (0)</translation>
    </message>
    <message>
        <source>how long the meter is busy storing after each reply; a frame that comes meanwhile is lost (0)</source>
        <translation>how long the meter is busy storing after each reply; a frame that comes meanwhile is lost (0)</translation>
    </message>
    <message>
        <source>misbehave: never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N, drop:P (lose each frame with the probability P, 0 to 1), drop-every:N (lose every N-th frame); a lost frame is neither stored nor answered, and the faults count the frames of the whole bus; beside any one of them, joined by a comma, split:P[:MS] answers the share P of the frames in two pieces MS ms apart (three characters&apos; time)</source>
        <translation>misbehave: never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N, drop:P (lose each frame with the probability P, 0 to 1), drop-every:N (lose every N-th frame); a lost frame is neither stored nor answered, and the faults count the frames of the whole bus; beside any one of them, joined by a comma, split:P[:MS] answers the share P of the frames in two pieces MS ms apart (three characters&apos; time)</translation>
    </message>
    <message>
        <source>where the random losses of --fault drop:P start, for a repeatable run (a new one each time)</source>
        <translation>where the random losses of --fault drop:P start, for a repeatable run (a new one each time)</translation>
    </message>
    <message>
        <source>write a line for every frame received to FILE (- for standard output)</source>
        <translation>write a line for every frame received to FILE (- for standard output)</translation>
    </message>
    <message>
        <source>at the end, show the name and unit fields as this panel lights them: r_vfd or c_vfd, of the device given before a colon (2:r_vfd) or of every device of the bus</source>
        <translation>at the end, show the name and unit fields as this panel lights them: r_vfd or c_vfd, of the device given before a colon (2:r_vfd) or of every device of the bus</translation>
    </message>
    <message>
        <source>start address of the name field for --show (hex)</source>
        <translation>start address of the name field for --show (hex)</translation>
    </message>
    <message>
        <source>start address of the unit field for --show (hex)</source>
        <translation>start address of the unit field for --show (hex)</translation>
    </message>
    <message>
        <source>with --show, also write name.png and unit.png into DIR</source>
        <translation>with --show, also write name.png and unit.png into DIR</translation>
    </message>
    <message>
        <source>dot size of the pictures in pixels (8)</source>
        <translation>dot size of the pictures in pixels (8)</translation>
    </message>
    <message>
        <source>at the end, print a hex dump of LEN bytes from ADDR of the device given first, or of every device of the bus (may be repeated)</source>
        <translation>at the end, print a hex dump of LEN bytes from ADDR of the device given first, or of every device of the bus (may be repeated)</translation>
    </message>
    <message>
        <source>--show takes r_vfd or c_vfd, after a device number and a colon for one device of a bus.</source>
        <translation>--show takes r_vfd or c_vfd, after a device number and a colon for one device of a bus.</translation>
    </message>
    <message>
        <source>--%1 takes a hex address such as 0100.</source>
        <translation>--%1 takes a hex address such as 0100.</translation>
    </message>
    <message>
        <source>--show needs --name-addr or --unit-addr.</source>
        <translation>--show needs --name-addr or --unit-addr.</translation>
    </message>
    <message>
        <source>无法写入日志文件!
%1: it is left as it is</source>
        <translation>Cannot write the log file!
%1: it is left as it is</translation>
    </message>
    <message>
        <source>Cannot write the log %1.</source>
        <translation>Cannot write the log %1.</translation>
    </message>
    <message>
        <source>日志文件写入失败!
the log %1 cannot be written: %2; the meter serves on without it</source>
        <translation>Writing the log file failed!
the log %1 cannot be written: %2; the meter serves on without it</translation>
    </message>
    <message>
        <source>the meter hung up the line</source>
        <translation>the meter hung up the line</translation>
    </message>
    <message>
        <source>device %1, </source>
        <translation>device %1, </translation>
    </message>
    <message>
        <source>name at %1 on %2:</source>
        <translation>name at %1 on %2:</translation>
    </message>
    <message>
        <source>unit at %1 on %2:</source>
        <translation>unit at %1 on %2:</translation>
    </message>
    <message>
        <source>Cannot make the picture %1.</source>
        <translation>Cannot make the picture %1.</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>picture: %1</translation>
    </message>
    <message>
        <source>device %1:</source>
        <translation>device %1:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Serves as a panel meter on a pseudo-terminal (or a serial device) until stopped with Ctrl-C, SIGTERM or SIGHUP. The first line of output is the device path to open.</source>
        <translation>Serves as a panel meter on a pseudo-terminal (or a serial device) until stopped with Ctrl-C, SIGTERM or SIGHUP. The first line of output is the device path to open.</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>Makes and reads the channel table FOLDER/Kiv_ChanDisplay.db, which gives the
meter memory addresses of each channel&apos;s display name, display unit and print unit.

  init FOLDER [--csv FILE]
          writes a new table (never replaces one) from a CSV file with the header
          td,nameaddr,unitaddr,puaddr[,name][,unit], one row per channel, texts in
          UTF-8 or GB18030; without --csv the table is empty
  export FOLDER [--csv FILE]
          writes the table as such a CSV, to stdout or to FILE
  export FOLDER --written [--csv FILE]
          writes the record of what each meter holds as a sheet that kivmeter apply
          takes back: device,channel,name,unit,print_unit,model
  show FOLDER [--device N]
          lists the rows, texts decoded from GB2312; rows that share a channel
          number are marked; with --device, the texts the record says device N was
          last written, and when, beside the addresses
  import-paradox LEGACY_FILE FOLDER
          writes FOLDER/Kiv_ChanDisplay.db from the Paradox table LEGACY_FILE of an
          older installation, which is only read; when LEGACY_FILE is that very
          file, it is kept beside the new one as Kiv_ChanDisplay.paradox.db</source>
        <translation>Makes and reads the channel table FOLDER/Kiv_ChanDisplay.db, which gives the
meter memory addresses of each channel&apos;s display name, display unit and print unit.

  init FOLDER [--csv FILE]
          writes a new table (never replaces one) from a CSV file with the header
          td,nameaddr,unitaddr,puaddr[,name][,unit], one row per channel, texts in
          UTF-8 or GB18030; without --csv the table is empty
  export FOLDER [--csv FILE]
          writes the table as such a CSV, to stdout or to FILE
  export FOLDER --written [--csv FILE]
          writes the record of what each meter holds as a sheet that kivmeter apply
          takes back: device,channel,name,unit,print_unit,model
  show FOLDER [--device N]
          lists the rows, texts decoded from GB2312; rows that share a channel
          number are marked; with --device, the texts the record says device N was
          last written, and when, beside the addresses
  import-paradox LEGACY_FILE FOLDER
          writes FOLDER/Kiv_ChanDisplay.db from the Paradox table LEGACY_FILE of an
          older installation, which is only read; when LEGACY_FILE is that very
          file, it is kept beside the new one as Kiv_ChanDisplay.paradox.db</translation>
    </message>
    <message>
        <source>通道 %1 的通道号不能用 (channel %1: a channel number is a whole number from %2 to %3)</source>
        <translation>The channel number of channel %1 cannot be used (a channel number is a whole number from %2 to %3)</translation>
    </message>
    <message>
        <source>通道 %1 的%2不能用 (channel %1: the %3 %4: %5)</source>
        <translation>The %2 of channel %1 cannot be used (the %3 %4: %5)</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>display name</translation>
    </message>
    <message>
        <source>显示单位</source>
        <translation>display unit</translation>
    </message>
    <message>
        <source>Read %1 as %2</source>
        <translation>Read %1 as %2</translation>
    </message>
    <message>
        <source>%1 has channels that cannot be used, nothing was written:
%2</source>
        <translation>%1 has channels that cannot be used, nothing was written:
%2</translation>
    </message>
    <message>
        <source>Wrote %1 channel(s) to %2</source>
        <translation>Wrote %1 channel(s) to %2</translation>
    </message>
    <message>
        <source>%1: what device %2 was last written, %3 of %4 channel(s) recorded</source>
        <translation>%1: what device %2 was last written, %3 of %4 channel(s) recorded</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(no record)</translation>
    </message>
    <message>
        <source>%1: %2 rows for %3 channels</source>
        <translation>%1: %2 rows for %3 channels</translation>
    </message>
    <message>
        <source>%1: %2 channel(s)</source>
        <translation>%1: %2 channel(s)</translation>
    </message>
    <message>
        <source>重复通道号 (%1 rows)</source>
        <translation>repeated channel number (%1 rows)</translation>
    </message>
    <message>
        <source>重复通道号: these rows share a channel number. send and the window use the first row&apos;s addresses and store the texts into every row; restore sends nothing for such a channel. Give each channel one row.</source>
        <translation>Repeated channel number: these rows share a channel number. send and the window use the first row&apos;s addresses and store the texts into every row; restore sends nothing for such a channel. Give each channel one row.</translation>
    </message>
    <message>
        <source>init|export|show FOLDER [--csv FILE] | import-paradox LEGACY_FILE FOLDER</source>
        <translation>init|export|show FOLDER [--csv FILE] | import-paradox LEGACY_FILE FOLDER</translation>
    </message>
    <message>
        <source>init, export, show or import-paradox</source>
        <translation>init, export, show or import-paradox</translation>
    </message>
    <message>
        <source>the folder of the table</source>
        <translation>the folder of the table</translation>
    </message>
    <message>
        <source>init: the CSV file to read; export: the CSV file to write</source>
        <translation>init: the CSV file to read; export: the CSV file to write</translation>
    </message>
    <message>
        <source>export: the record of what each meter holds, as a sheet for apply</source>
        <translation>export: the record of what each meter holds, as a sheet for apply</translation>
    </message>
    <message>
        <source>show: what the record says device N holds</source>
        <translation>show: what the record says device N holds</translation>
    </message>
    <message>
        <source>give an action: init, export, show or import-paradox</source>
        <translation>give an action: init, export, show or import-paradox</translation>
    </message>
    <message>
        <source>unknown action %1</source>
        <translation>unknown action %1</translation>
    </message>
    <message>
        <source>import-paradox takes LEGACY_FILE and FOLDER</source>
        <translation>import-paradox takes LEGACY_FILE and FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER</source>
        <translation>%1 takes one FOLDER</translation>
    </message>
    <message>
        <source>%1 takes no --csv</source>
        <translation>%1 takes no --csv</translation>
    </message>
    <message>
        <source>%1 takes no --written</source>
        <translation>%1 takes no --written</translation>
    </message>
    <message>
        <source>%1 takes no --device</source>
        <translation>%1 takes no --device</translation>
    </message>
    <message>
        <source>Imported %1 into %2</source>
        <translation>Imported %1 into %2</translation>
    </message>
</context>
<context>
    <name>WindowMode</name>
    <message>
        <source>设置有误，程序不能启动。
%1</source>
        <translation>The settings are wrong; the program cannot start.
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>show the glyph of each character as read and as arranged for a panel</source>
        <translation>show the glyph of each character as read and as arranged for a panel</translation>
    </message>
    <message>
        <source>write a channel&apos;s name, unit and print unit into the meter</source>
        <translation>write a channel&apos;s name, unit and print unit into the meter</translation>
    </message>
    <message>
        <source>write again every channel&apos;s stored name and unit, e.g. into a replaced meter</source>
        <translation>write again every channel&apos;s stored name and unit, e.g. into a replaced meter</translation>
    </message>
    <message>
        <source>write the channels of a sheet into the meters on one line, in one go</source>
        <translation>write the channels of a sheet into the meters on one line, in one go</translation>
    </message>
    <message>
        <source>show what the panel will show for a name and a unit, without a meter</source>
        <translation>show what the panel will show for a name and a unit, without a meter</translation>
    </message>
    <message>
        <source>act as a meter on a pseudo-terminal, for trying and testing without one</source>
        <translation>act as a meter on a pseudo-terminal, for trying and testing without one</translation>
    </message>
    <message>
        <source>make, show, export or import the channel table</source>
        <translation>make, show, export or import the channel table</translation>
    </message>
    <message>
        <source>show the port entries COM1 to COM16 and the devices they mean, or set one</source>
        <translation>show the port entries COM1 to COM16 and the devices they mean, or set one</translation>
    </message>
    <message>
        <source>Usage: kivmeter [COMMAND [OPTIONS]]

Programs the display name, display unit and print unit of a panel meter.
Without a command it opens the window.

Commands:
</source>
        <translation>Usage: kivmeter [COMMAND [OPTIONS]]

Programs the display name, display unit and print unit of a panel meter.
Without a command it opens the window.

Commands:
</translation>
    </message>
    <message>
        <source>kivmeter COMMAND --help describes a command&apos;s options.</source>
        <translation>kivmeter COMMAND --help describes a command&apos;s options.</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unknown command %1</translation>
    </message>
</context>
</TS>
