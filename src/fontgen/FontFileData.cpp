#include "FontFileData.h"

#include "FontFileError.h"

#include <QFile>
#include <zlib.h>

namespace kiv {

namespace {

// Owns a zlib inflate state for the length of one file.
class Inflater {
public:
    explicit Inflater(const QString& path) : path_(path) {
        // 16 + MAX_WBITS: a gzip stream, its CRC and length checked by zlib.
        if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) {
            throw FontFileError(QStringLiteral("%1: cannot start to decompress").arg(path));
        }
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    QByteArray inflateAll(const QByteArray& input) {
        QByteArray output;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream_.avail_in = static_cast<uInt>(input.size());
        char chunk[64 * 1024];
        for (;;) {
            stream_.next_out = reinterpret_cast<Bytef*>(chunk);
            stream_.avail_out = sizeof chunk;
            const int status = inflate(&stream_, Z_NO_FLUSH);
            // The output chunk is empty at every call, so a lack of progress
            // can only mean that the input has run out.
            if (status == Z_BUF_ERROR) {
                fail(QStringLiteral("the compressed data is cut short"));
            }
            if (status != Z_OK && status != Z_STREAM_END) {
                fail(QStringLiteral("the compressed data is damaged (%1)")
                         .arg(QString::fromLatin1(stream_.msg ? stream_.msg : "zlib error")));
            }
            output.append(chunk, static_cast<qsizetype>(sizeof chunk - stream_.avail_out));
            if (output.size() > kMaxFontFileSize) {
                fail(QStringLiteral("decompresses to more than %1 bytes, too large for a font")
                         .arg(kMaxFontFileSize));
            }
            if (status == Z_STREAM_END) {
                // gzip allows several members one after the other.
                if (stream_.avail_in == 0) {
                    return output;
                }
                inflateReset(&stream_);
            }
        }
    }

private:
    [[noreturn]] void fail(const QString& problem) const {
        throw FontFileError(QStringLiteral("%1: %2").arg(path_, problem));
    }

    QString path_;
    z_stream stream_{};
};

} // namespace

QByteArray readFontFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FontFileError(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    // Read one byte past the limit rather than trust size(), which a pipe or
    // device does not know.
    const QByteArray data = file.read(kMaxFontFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw FontFileError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    if (data.size() > kMaxFontFileSize) {
        throw FontFileError(QStringLiteral("%1: larger than %2 bytes, too large for a font")
                                .arg(path)
                                .arg(kMaxFontFileSize));
    }
    if (data.startsWith("\x1f\x8b")) {
        return Inflater(path).inflateAll(data);
    }
    return data;
}

} // namespace kiv
