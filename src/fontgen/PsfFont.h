#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

// A Linux console font (PC Screen Font, version 1 or 2). Only the glyphs are
// read, in the order of the file; a unicode table after them is not used.
class PsfFont {
public:
    // Reads a PSF file, gzip-compressed or not. Throws FontFileError.
    static PsfFont load(const QString& path);
    static PsfFont parse(const QByteArray& data, const QString& fileName);

    const QString& fileName() const { return fileName_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int glyphCount() const { return count_; }
    int bytesPerRow() const { return (width_ + 7) / 8; }

    // Glyph n: height() rows from the top, bytesPerRow() bytes each, the most
    // significant bit leftmost and a set bit lit.
    QByteArray glyph(int n) const;

private:
    explicit PsfFont(QString fileName);

    QString fileName_;
    int width_ = 0;
    int height_ = 0;
    int count_ = 0;
    QByteArray glyphs_;
};

} // namespace kiv
