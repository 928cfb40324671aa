#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

namespace kiv {

// A Paradox table file (.DB), read only. A Paradox table has no magic number:
// it is recognised by the consistency of its header. read() checks the whole
// structure (sizes, field list, block chain) before any record is taken out,
// and never opens the file for writing.
class ParadoxTable {
public:
    enum FieldType : std::uint8_t {
        Alpha = 0x01,
        Date = 0x02,
        Short = 0x03,
        Long = 0x04,
        Currency = 0x05,
        Number = 0x06,
        Logical = 0x09,
        Memo = 0x0C,
        Blob = 0x0D,
        FormattedMemo = 0x0E,
        Ole = 0x0F,
        Graphic = 0x10,
        Time = 0x14,
        Timestamp = 0x15,
        AutoIncrement = 0x16,
        Bcd = 0x17,
        Bytes = 0x18,
    };

    struct Field {
        QByteArray name;
        std::uint8_t type = 0;
        int size = 0;   // bytes in a record
        int offset = 0; // from the start of a record
    };

    // The largest file read; a channel table is a few kilobytes.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    // Whether the first bytes of a file (up to 64 KiB) form a consistent
    // Paradox table header for a file of fileSize bytes.
    static bool looksLikeParadox(const QByteArray& head, qint64 fileSize);
    // Reads the first bytes of path and asks looksLikeParadox.
    static bool recognise(const QString& path);

    // Reads and checks the whole file within the time given. Raises
    // DatabaseError saying what is wrong with it.
    static ParadoxTable read(const QString& path,
                             std::chrono::milliseconds budget = std::chrono::seconds(10));

    const QList<Field>& fields() const { return fields_; }
    const Field* field(const QByteArray& name) const; // case-insensitive
    int version() const { return version_; }
    int codePage() const { return codePage_; }
    // The records in the order of the block chain, each recordSize bytes.
    const QList<QByteArray>& records() const { return records_; }

    // Field values; nothing for an empty (null) value. Raises DatabaseError
    // when the field's type does not hold that kind of value.
    static std::optional<QByteArray> text(const QByteArray& record, const Field& field);
    static std::optional<double> number(const QByteArray& record, const Field& field);

    static QString typeName(std::uint8_t type);

private:
    ParadoxTable() = default;

    QList<Field> fields_;
    QList<QByteArray> records_;
    int version_ = 0;
    int codePage_ = 0;
};

} // namespace kiv
