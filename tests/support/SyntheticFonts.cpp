/*
 * Writes font files whose bytes follow from the record number, so a test can compute the glyph it
 * expects.
 */
#include "SyntheticFonts.h"

#include <QDir>
#include <QFile>

namespace kiv::test {

QByteArray hanziRecord(int n) {
    QByteArray r(32, '\0');
    for (int i = 0; i < 32; ++i) {
        // From one record to the next each byte moves by 7, modulo 256: record 0 starts 3, 32 and
        // record 1 starts 10, 39.
        r[i] = static_cast<char>((n * 7 + i * 29 + 3) & 0xFF);
    }
    return r;
}

QByteArray asciiRecord(int code) {
    QByteArray r(16, '\0');
    for (int i = 0; i < 16; ++i) {
        r[i] = static_cast<char>((code * 5 + i * 17 + 1) & 0xFF);
    }
    return r;
}

void writeSyntheticFonts(const QString& dir) {
    QFile hzk(QDir(dir).filePath(QStringLiteral("hzk16")));
    hzk.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int n = 0; n < 8178; ++n) {
        hzk.write(hanziRecord(n));
    }
    QFile asc(QDir(dir).filePath(QStringLiteral("asc16")));
    asc.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int c = 0; c < 256; ++c) {
        asc.write(asciiRecord(c));
    }
}

} // namespace kiv::test
