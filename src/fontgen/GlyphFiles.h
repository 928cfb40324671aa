#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

class PcfFont;
class PsfFont;

// hzk16: 87 rows of 94 GB2312 codes from A1A1, 32 bytes each (16 rows of two
// bytes, most significant bit leftmost). asc16: 256 codes, 16 bytes each.
constexpr int kHzkRecordCount = 87 * 94;
constexpr int kHzkRecordSize = 32;
constexpr int kAscRecordCount = 256;
constexpr int kAscRecordSize = 16;

// The content of hzk16 drawn from a 16-pixel GB2312 font. Each glyph stands on
// the font's baseline in its 16x16 cell, so that a line of them lines up; a
// code that the font lacks has a blank record. Throws FontFileError when the
// font is not 16 pixels high or holds no GB2312 glyph.
QByteArray hzkFileFrom(const PcfFont& font);

// The content of asc16: the first 256 glyphs of an 8x16 console font in the
// font's own order. Throws FontFileError for a font of another size.
QByteArray ascFileFrom(const PsfFont& font);

// Replaces the file at path by data as a whole, never leaving a partial file
// behind. Throws FontFileError.
void writeFileAtomically(const QString& path, const QByteArray& data);

} // namespace kiv
