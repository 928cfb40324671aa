/*
 * Reads integers and byte ranges from a font file held in memory, at offsets relative to the
 * reader's own window. The integer reads all end in unsignedAt, which like bytes and window calls
 * require before it touches the data; a range that does not fit ends in a FontFileError naming the
 * file. A window can be narrowed again.
 */
#include "ByteReader.h"

#include "FontFileError.h"

namespace kiv {

ByteReader::ByteReader(const QByteArray& data, QString fileName)
    : ByteReader(data, std::move(fileName), QStringLiteral("file"), 0, data.size()) {}

ByteReader::ByteReader(QByteArray data, QString fileName, QString scope, std::int64_t begin,
                       std::int64_t length)
    : data_(std::move(data)), fileName_(std::move(fileName)), scope_(std::move(scope)),
      begin_(begin), length_(length) {}

void ByteReader::fail(const QString& problem) const {
    throw FontFileError(QStringLiteral("%1: %2").arg(fileName_, problem));
}

// In a window of 10 bytes, offset 8 with length 3 fails because 3 > 10 - 8, while offset 10 with
// length 0 passes.
void ByteReader::require(std::int64_t offset, std::int64_t length, const QString& what) const {
    // Written so that no sum can overflow whatever the file claims.
    if (offset < 0 || length < 0 || offset > length_ || length > length_ - offset) {
        fail(QStringLiteral("the file is cut short or damaged: %1 lies beyond the end of the %2")
                 .arg(what, scope_));
    }
}

ByteReader ByteReader::window(std::int64_t offset, std::int64_t length, const QString& what) const {
    require(offset, length, what);
    // Adding begin_ keeps the new start an absolute position in data_, and the QByteArray passed
    // on shares its bytes instead of duplicating them.
    return ByteReader(data_, fileName_, what, begin_ + offset, length);
}

QByteArray ByteReader::bytes(std::int64_t offset, std::int64_t length, const QString& what) const {
    require(offset, length, what);
    return data_.mid(static_cast<qsizetype>(begin_ + offset), static_cast<qsizetype>(length));
}

std::uint64_t ByteReader::unsignedAt(std::int64_t offset, int width, bool bigEndian,
                                     const QString& what) const {
    require(offset, width, what);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        // k visits the most significant byte first: the bytes 12 34 give 0x1234 when big-endian (k
        // = 0, 1) and 0x3412 otherwise (k = 1, 0).
        const int k = bigEndian ? i : width - 1 - i;
        value = (value << 8) |
                static_cast<std::uint8_t>(data_[static_cast<qsizetype>(begin_ + offset + k)]);
    }
    return value;
}

std::uint8_t ByteReader::u8(std::int64_t offset, const QString& what) const {
    return static_cast<std::uint8_t>(unsignedAt(offset, 1, false, what));
}

std::uint16_t ByteReader::u16(std::int64_t offset, bool bigEndian, const QString& what) const {
    return static_cast<std::uint16_t>(unsignedAt(offset, 2, bigEndian, what));
}

std::uint32_t ByteReader::u32(std::int64_t offset, bool bigEndian, const QString& what) const {
    return static_cast<std::uint32_t>(unsignedAt(offset, 4, bigEndian, what));
}

std::int16_t ByteReader::i16(std::int64_t offset, bool bigEndian, const QString& what) const {
    // The cast takes the same bits as two's complement, so FFFF reads as -1.
    return static_cast<std::int16_t>(u16(offset, bigEndian, what));
}

std::int32_t ByteReader::i32(std::int64_t offset, bool bigEndian, const QString& what) const {
    return static_cast<std::int32_t>(u32(offset, bigEndian, what));
}

} // namespace kiv
