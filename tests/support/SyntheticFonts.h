#pragma once

#include <QByteArray>
#include <QString>

namespace kiv::test {

// Font files of the full size whose every record differs from its neighbours,
// so that a glyph read from the wrong record never looks right.
QByteArray hanziRecord(int n);
QByteArray asciiRecord(int code);
// hzk16 (8178 records) and asc16 (256 records) in dir.
void writeSyntheticFonts(const QString& dir);

} // namespace kiv::test
