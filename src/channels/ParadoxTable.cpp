/*
 * Reads a Paradox table from raw bytes and decodes its text and number fields. parseHeader() is
 * the shared gate: recognise() applies it to the start of a file, read() to the whole of it.
 * read() then walks the linked blocks, checks them against the header and only afterwards cuts out
 * the records. The later steps index the data without range tests of their own, so they depend on
 * the earlier checks and on their order. text() and number() take a record together with a field
 * of the same table.
 */
#include "ParadoxTable.h"

#include "DatabaseError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstring>

namespace kiv {
namespace {

// Bytes in front of the records in each block. read() uses two of the values there: the next
// block's number at 0 and the offset of the last record at 4.
constexpr int kBlockHeader = 6;

// The header values as parseHeader() decodes them. blockSize is in bytes, codePage stays 0 below
// version 5, and the field names are empty until readNames() has run.
struct Header {
    int recordSize = 0;
    int headerSize = 0;
    int fileType = 0;
    int blockSize = 0;
    quint32 numRecords = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int numFields = 0;
    int version = 0;
    int codePage = 0;
    QList<ParadoxTable::Field> fields;
};

// Low byte first: the bytes 34 12 give 0x1234. The casts to quint8 stop a signed char from
// spreading its sign over the high byte. The caller must make sure that at + 1 lies within the
// data.
quint16 u16(const QByteArray& d, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(d[at]) | static_cast<quint8>(d[at + 1]) << 8);
}

quint32 u32(const QByteArray& d, qsizetype at) {
    return u16(d, at) | static_cast<quint32>(u16(d, at + 2)) << 16;
}

// The bytes a field of this type and declared size takes in a record, or 0
// for a type or size that no Paradox table has.
int storedSize(std::uint8_t type, int size) {
    switch (type) {
    case ParadoxTable::Alpha:
    case ParadoxTable::Bytes:
        return size >= 1 ? size : 0;
    case ParadoxTable::Logical:
        return size == 1 ? 1 : 0;
    case ParadoxTable::Short:
        return size == 2 ? 2 : 0;
    case ParadoxTable::Date:
    case ParadoxTable::Long:
    case ParadoxTable::Time:
    case ParadoxTable::AutoIncrement:
        return size == 4 ? 4 : 0;
    case ParadoxTable::Currency:
    case ParadoxTable::Number:
    case ParadoxTable::Timestamp:
        return size == 8 ? 8 : 0;
    case ParadoxTable::Memo:
    case ParadoxTable::Blob:
    case ParadoxTable::FormattedMemo:
    case ParadoxTable::Ole:
    case ParadoxTable::Graphic:
        return size >= 10 ? size : 0;
    case ParadoxTable::Bcd:
        // The size byte holds the decimal places; the value always takes 17 bytes.
        return size <= 32 ? 17 : 0;
    // A size of 0 makes parseHeader() refuse the whole table, since the offsets of later fields
    // could not be known.
    default:
        return 0;
    }
}

// Field names follow the table name, which has a fixed width that differs
// between versions; each width is tried and the one whose names all fit wins.
bool readNames(const QByteArray& d, Header& h, qsizetype namesStart) {
    for (const int width : {261, 79}) {
        qsizetype at = namesStart + width;
        bool ok = true;
        QList<QByteArray> names;
        for (int i = 0; i < h.numFields && ok; ++i) {
            const qsizetype end = d.indexOf('\0', at);
            // Where no zero byte is left, indexOf() gives -1 and the first test fails; it also
            // refuses an empty name. For example, "td" starting at 500 ends at 502, and the next
            // name starts at 503.
            ok = end > at && end < h.headerSize && end - at <= 255;
            if (ok) {
                const QByteArray name = d.mid(at, end - at);
                for (const char c : name) {
                    // Without the cast, letters above 127 would be negative where char is signed
                    // and would be refused as control characters.
                    ok = ok && static_cast<unsigned char>(c) >= 32;
                }
                names << name;
                at = end + 1;
            }
        }
        if (ok) {
            // Names are stored only once the whole set fits, so a width that failed halfway leaves
            // no trace. parseHeader() must have appended the fields before, as they are indexed
            // here.
            for (int i = 0; i < h.numFields; ++i) {
                h.fields[i].name = names[i];
            }
            return true;
        }
    }
    return false;
}

// The header checks; on failure why says what does not fit.
std::optional<Header> parseHeader(const QByteArray& d, qint64 fileSize, QString& why) {
    Header h;
    // The fixed values read just below lie before 0x58, so this one test covers them. What lies
    // further on is read only after the header size has been checked.
    if (d.size() < 0x58) {
        why = QCoreApplication::translate("ParadoxTable", "it is too short for a Paradox header");
        return std::nullopt;
    }
    h.recordSize = u16(d, 0x00);
    h.headerSize = u16(d, 0x02);
    h.fileType = static_cast<quint8>(d[0x04]);
    const int blockKiB = static_cast<quint8>(d[0x05]);
    h.numRecords = u32(d, 0x06);
    h.fileBlocks = u16(d, 0x0C);
    h.firstBlock = u16(d, 0x0E);
    h.numFields = u16(d, 0x21);
    h.version = static_cast<quint8>(d[0x39]);
    h.blockSize = blockKiB * 1024;
    if (h.version < 3 || h.version > 12) {
        why =
            QCoreApplication::translate("ParadoxTable", "its version byte %1 is none of Paradox's")
                .arg(h.version);
        return std::nullopt;
    }
    if (h.fileType != 0 && h.fileType != 2) {
        why = QCoreApplication::translate(
                  "ParadoxTable", "its file type %1 is not that of a table (it may be an index)")
                  .arg(h.fileType);
        return std::nullopt;
    }
    if (blockKiB != 1 && blockKiB != 2 && blockKiB != 3 && blockKiB != 4 && blockKiB != 8 &&
        blockKiB != 16 && blockKiB != 32) {
        why = QCoreApplication::translate("ParadoxTable", "its block size %1 KiB is impossible")
                  .arg(blockKiB);
        return std::nullopt;
    }
    const qsizetype fieldInfo = h.version >= 5 ? 0x78 : 0x58;
    // At least one record must fit into a block behind its header: with 2 KiB blocks a record may
    // take up to 2048 - 6 = 2042 bytes. A record size of 0 would also break the divisions in
    // read().
    if (h.numFields < 1 || h.numFields > 255 || h.recordSize < 1 ||
        h.recordSize > h.blockSize - kBlockHeader) {
        why = QCoreApplication::translate("ParadoxTable",
                                          "its field count %1 or record size %2 is impossible")
                  .arg(h.numFields)
                  .arg(h.recordSize);
        return std::nullopt;
    }
    // Field list, the table name pointer and one name pointer per field.
    const qsizetype namesStart = fieldInfo + 2 * h.numFields + 4 + 4 * h.numFields;
    // For version 7 with 6 fields the names area starts at 120 + 12 + 4 + 24 = 160, and a smaller
    // header size is refused. The header must also lie within the bytes at hand, which may be just
    // the start of the file.
    if (h.headerSize < namesStart || h.headerSize > fileSize || h.headerSize > d.size()) {
        why =
            QCoreApplication::translate("ParadoxTable", "its header size %1 does not fit the file")
                .arg(h.headerSize);
        return std::nullopt;
    }
    // The offset 0x6A is within the data here, because the header size check has made sure of at
    // least 0x78 bytes for these versions.
    if (h.version >= 5) {
        h.codePage = u16(d, 0x6A);
    }
    int offset = 0;
    for (int i = 0; i < h.numFields; ++i) {
        const auto type = static_cast<std::uint8_t>(d[fieldInfo + 2 * i]);
        const int size = static_cast<quint8>(d[fieldInfo + 2 * i + 1]);
        const int stored = storedSize(type, size);
        if (stored == 0) {
            why = QCoreApplication::translate("ParadoxTable",
                                              "field %1 has the unknown type %2 or size %3")
                      .arg(i + 1)
                      .arg(type)
                      .arg(size);
            return std::nullopt;
        }
        // Fields lie side by side without gaps, so the running sum is each one's offset: a Short
        // followed by an Alpha of 20 gives offsets 0 and 2 and a total of 22.
        h.fields.append({QByteArray(), type, stored, offset});
        offset += stored;
    }
    // This equality keeps every field inside its record, which text() and number() rely on when
    // they use offset and size.
    if (offset != h.recordSize) {
        why = QCoreApplication::translate("ParadoxTable",
                                          "its fields take %1 bytes but its records %2")
                  .arg(offset)
                  .arg(h.recordSize);
        return std::nullopt;
    }
    if (!readNames(d, h, namesStart)) {
        why = QCoreApplication::translate("ParadoxTable", "its field names do not fit its header");
        return std::nullopt;
    }
    return h;
}

QByteArray readHead(QFile& file) {
    // The header size is a 16-bit value, at most 65535, so this many bytes hold any complete
    // header.
    return file.read(65536);
}

} // namespace

bool ParadoxTable::looksLikeParadox(const QByteArray& head, qint64 fileSize) {
    QString why;
    return parseHeader(head, fileSize, why).has_value();
}

bool ParadoxTable::recognise(const QString& path) {
    QFile file(path);
    // A FIFO or a device would hold the open until someone writes to it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return looksLikeParadox(readHead(file), file.size());
}

ParadoxTable ParadoxTable::read(const QString& path, std::chrono::milliseconds budget) {
    const QDeadlineTimer deadline(budget);
    // A path that does not exist is let through, so that open() fails and the message carries the
    // system's own reason.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        throw DatabaseError(QCoreApplication::translate(
                                "ParadoxTable", "%1 cannot be read: it is not a regular file")
                                .arg(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QCoreApplication::translate("ParadoxTable", "%1 cannot be read: %2")
                                .arg(path, file.errorString()));
    }
    const qint64 size = file.size();
    if (size > kMaxFileSize) {
        throw DatabaseError(QCoreApplication::translate(
                                "ParadoxTable", "%1 is too large (%2 bytes) for a channel table")
                                .arg(path)
                                .arg(size));
    }
    const QByteArray data = file.readAll();
    file.close();
    // A file that shrank or grew since its size was taken, or a read that broke off, ends here;
    // the checks below count on size being the length of data.
    if (data.size() != size) {
        throw DatabaseError(
            QCoreApplication::translate("ParadoxTable", "%1 could not be read whole").arg(path));
    }
    QString why;
    const std::optional<Header> header = parseHeader(data, size, why);
    if (!header) {
        throw DatabaseError(
            QCoreApplication::translate("ParadoxTable", "%1 is not a Paradox table: %2")
                .arg(path, why));
    }
    const Header& h = *header;
    const auto damaged = [&](const QString& what) {
        return DatabaseError(
            QCoreApplication::translate("ParadoxTable", "%1 is a damaged Paradox table: %2")
                .arg(path, what));
    };
    // Computed in 64 bits because 65535 blocks of 32 KiB plus the header exceed the range of int.
    // Bytes beyond the needed size are tolerated.
    const qint64 needed = h.headerSize + static_cast<qint64>(h.fileBlocks) * h.blockSize;
    if (needed > size) {
        throw DatabaseError(QCoreApplication::translate(
                                "ParadoxTable",
                                "%1 is a truncated Paradox table: its header needs %2 bytes, the "
                                "file has %3")
                                .arg(path)
                                .arg(needed)
                                .arg(size));
    }

    // The block chain first, whole: each block within the file, none twice,
    // every record count consistent, before any record is taken out.
    struct Span {
        qsizetype start;
        int count;
    };
    QList<Span> spans;
    QSet<int> seen;
    quint64 total = 0;
    int block = h.numRecords == 0 && h.firstBlock == 0 ? 0 : h.firstBlock;
    // Block number 0 ends the chain. As no block may come twice, the loop takes at most fileBlocks
    // turns.
    while (block != 0) {
        if (deadline.hasExpired()) {
            throw DatabaseError(
                QCoreApplication::translate("ParadoxTable", "Reading %1 took too long").arg(path));
        }
        // Together with the size check above, this keeps the reads from the block within data.
        if (block < 1 || block > h.fileBlocks) {
            throw damaged(QCoreApplication::translate("ParadoxTable",
                                                      "its block chain points to block %1 of %2")
                              .arg(block)
                              .arg(h.fileBlocks));
        }
        if (seen.contains(block)) {
            throw damaged(QCoreApplication::translate(
                              "ParadoxTable", "its block chain runs in a circle at block %1")
                              .arg(block));
        }
        seen.insert(block);
        // Blocks are numbered from 1 and follow the header: with a header and blocks of 2048 bytes
        // each, block 3 starts at 2048 + 2 * 2048 = 6144.
        const qsizetype start = h.headerSize + static_cast<qsizetype>(block - 1) * h.blockSize;
        const int next = u16(data, start);
        // The value is signed: minus one record size marks an empty block. With records of 100
        // bytes, 200 means the last one starts at 200, so 200 / 100 + 1 = 3 records, and -100
        // gives -1 + 1 = 0. Other negative values, and offsets that are no multiple of the record
        // size, are refused.
        const auto lastOffset = static_cast<qint16>(u16(data, start + 4));
        if (lastOffset < -h.recordSize || lastOffset % h.recordSize != 0 ||
            kBlockHeader + lastOffset + h.recordSize > h.blockSize) {
            throw damaged(QCoreApplication::translate("ParadoxTable",
                                                      "block %1 gives an impossible record count")
                              .arg(block));
        }
        const int count = lastOffset / h.recordSize + 1;
        spans.append({start + kBlockHeader, count});
        total += static_cast<quint64>(count);
        block = next;
    }
    if (total != h.numRecords) {
        throw damaged(QCoreApplication::translate(
                          "ParadoxTable", "its header counts %1 records, its blocks hold %2")
                          .arg(h.numRecords)
                          .arg(total));
    }

    ParadoxTable table;
    table.fields_ = h.fields;
    table.version_ = h.version;
    table.codePage_ = h.codePage;
    for (const Span& span : spans) {
        for (int r = 0; r < span.count; ++r) {
            table.records_ << data.mid(span.start + static_cast<qsizetype>(r) * h.recordSize,
                                       h.recordSize);
        }
    }
    return table;
}

// The result points into this table and must not be used after the table is gone. The first match
// wins; an unknown name gives nullptr.
const ParadoxTable::Field* ParadoxTable::field(const QByteArray& name) const {
    for (const Field& f : fields_) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &f;
        }
    }
    return nullptr;
}

// The value ends at the first zero byte, or fills the whole field where there is none: "CH1" in a
// field of 10 is followed by zeros and comes back as 3 bytes. The bytes are returned undecoded,
// with any blanks kept.
std::optional<QByteArray> ParadoxTable::text(const QByteArray& record, const Field& field) {
    if (field.type != Alpha) {
        throw DatabaseError(
            QCoreApplication::translate("ParadoxTable", "the field %1 is of type %2, not text")
                .arg(QString::fromLatin1(field.name), typeName(field.type)));
    }
    QByteArray value = record.mid(field.offset, field.size);
    const qsizetype end = value.indexOf('\0');
    if (end >= 0) {
        value.truncate(end);
    }
    if (value.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

// The record is read at the field's offset without a range test, so it must be a whole record of
// the table the field belongs to.
std::optional<double> ParadoxTable::number(const QByteArray& record, const Field& field) {
    const auto* bytes = reinterpret_cast<const quint8*>(record.constData() + field.offset);
    // Numbers are stored big-endian with the sign bit flipped, so that records
    // sort bytewise; all zero bytes is the empty value.
    quint64 raw = 0;
    for (int i = 0; i < field.size; ++i) {
        raw = raw << 8 | bytes[i];
    }
    // A real zero is not caught here: in a Short it is stored as 80 00, because of the flipped
    // sign bit.
    if (raw == 0) {
        return std::nullopt;
    }
    switch (field.type) {
    // The bytes 80 0C become 0x000C, which is 12; 7F FF becomes 0xFFFF, which the signed cast
    // turns into -1.
    case Short:
        return static_cast<qint16>(static_cast<quint16>(raw ^ 0x8000U));
    case Long:
    case AutoIncrement:
        return static_cast<qint32>(static_cast<quint32>(raw ^ 0x80000000U));
    case Number: {
        // Positive values have the top bit set, negative ones are inverted whole.
        const quint64 bits = (raw & (1ULL << 63)) != 0 ? raw ^ (1ULL << 63) : ~raw;
        double value = 0;
        // Copies the bit pattern, where a cast would convert the integer's value. 1.0 is stored as
        // BF F0 and zeros and becomes 3F F0 again; -1.0 is stored as 40 0F followed by FF bytes
        // and becomes BF F0 and zeros.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Dates, times, money and BCD values end here too; they are not converted.
    default:
        throw DatabaseError(
            QCoreApplication::translate("ParadoxTable", "the field %1 is of type %2, not a number")
                .arg(QString::fromLatin1(field.name), typeName(field.type)));
    }
}

QString ParadoxTable::typeName(std::uint8_t type) {
    switch (type) {
    case Alpha:
        return QStringLiteral("Alpha");
    case Date:
        return QStringLiteral("Date");
    case Short:
        return QStringLiteral("Short");
    case Long:
        return QStringLiteral("Long Integer");
    case Currency:
        return QStringLiteral("Money");
    case Number:
        return QStringLiteral("Number");
    case Logical:
        return QStringLiteral("Logical");
    case Memo:
        return QStringLiteral("Memo");
    case Blob:
        return QStringLiteral("Binary");
    case FormattedMemo:
        return QStringLiteral("Formatted Memo");
    case Ole:
        return QStringLiteral("OLE");
    case Graphic:
        return QStringLiteral("Graphic");
    case Time:
        return QStringLiteral("Time");
    case Timestamp:
        return QStringLiteral("Timestamp");
    case AutoIncrement:
        return QStringLiteral("Autoincrement");
    case Bcd:
        return QStringLiteral("BCD");
    case Bytes:
        return QStringLiteral("Bytes");
    default:
        return QCoreApplication::translate("ParadoxTable", "unknown");
    }
}

} // namespace kiv
