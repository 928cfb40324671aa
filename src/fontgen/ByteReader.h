#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kiv {

// A bounds-checked window on the bytes of a font file. Fonts come from outside,
// so every read is checked and names what it reads: a short or damaged file is
// refused with a message instead of being read past its end.
class ByteReader {
public:
    ByteReader(const QByteArray& data, QString fileName);

    std::int64_t size() const { return length_; }
    const QString& fileName() const { return fileName_; }

    // The bytes [offset, offset + length) as a window of their own, called
    // `what` in messages.
    ByteReader window(std::int64_t offset, std::int64_t length, const QString& what) const;
    QByteArray bytes(std::int64_t offset, std::int64_t length, const QString& what) const;
    std::uint8_t u8(std::int64_t offset, const QString& what) const;
    std::uint16_t u16(std::int64_t offset, bool bigEndian, const QString& what) const;
    std::uint32_t u32(std::int64_t offset, bool bigEndian, const QString& what) const;
    std::int16_t i16(std::int64_t offset, bool bigEndian, const QString& what) const;
    std::int32_t i32(std::int64_t offset, bool bigEndian, const QString& what) const;

    [[noreturn]] void fail(const QString& problem) const;

private:
    ByteReader(QByteArray data, QString fileName, QString scope, std::int64_t begin,
               std::int64_t length);
    void require(std::int64_t offset, std::int64_t length, const QString& what) const;
    std::uint64_t unsignedAt(std::int64_t offset, int width, bool bigEndian,
                             const QString& what) const;

    QByteArray data_;
    QString fileName_;
    QString scope_;
    std::int64_t begin_;
    std::int64_t length_;
};

} // namespace kiv
