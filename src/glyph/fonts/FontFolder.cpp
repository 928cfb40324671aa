/*
 * Works out the paths in a font folder and decides, once in the constructor, in which order its
 * hanzi records are read. The constructor reads the description text, parses it and looks up the
 * records key. Whatever the result, it leaves a reason text that recordOrderSummary later joins to
 * the order. A missing, unreadable or unclear description is no error: the order then keeps its
 * default, Remapped.
 */
#include "FontFolder.h"

#include "FontDescription.h"
#include "common/ReadOnlyFile.h"
#include "common/ShownText.h"
#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace kiv {
namespace {

// A description is a few lines; anything far larger is not one.
constexpr qsizetype kDescriptionLimit = 64 * 1024;

// Three results fit in here: a text, no text with a problem, and no text without a problem. An
// empty file counts as a text, which is why the text is optional and not just empty.
struct DescriptionText {
    std::optional<QByteArray> text;
    QString problem; // why there is no text; empty when the file is simply absent
};

DescriptionText readDescription(const QString& path) {
    const QString name = FontDescription::fileName();
    // Non-blocking, so that a FIFO in its place is found out instead
    // of holding the program up until someone writes to it.
    UniqueFd fd = ReadOnlyFile::open(path);
    if (!fd.valid()) {
        // Keep errno before the calls that build the message, since any of them may change it.
        const int error = errno;
        if (error == ENOENT) {
            return {};
        }
        return {std::nullopt, QCoreApplication::translate("FontFolder", "%1 cannot be read: %2")
                                  .arg(name, SystemErrorText::of(error))};
    }
    if (!ReadOnlyFile::isRegular(fd.get())) {
        return {std::nullopt,
                QCoreApplication::translate("FontFolder", "%1 is not a regular file").arg(name)};
    }
    QByteArray text;
    char chunk[4096];
    // The limit is tested before each read, so a file of exactly 65536 bytes is still accepted:
    // after sixteen full chunks the loop runs once more, reads 0 and returns the text. One byte
    // more makes the size 65537, the loop ends and the file is refused.
    while (text.size() <= kDescriptionLimit) {
        // The size gathered so far is also the next position to read from, so a short read leaves
        // no gap.
        const std::int64_t n = ReadOnlyFile::readAt(fd.get(), text.size(), chunk, sizeof chunk);
        if (n < 0) {
            const int error = errno;
            return {std::nullopt, QCoreApplication::translate("FontFolder", "%1 cannot be read: %2")
                                      .arg(name, SystemErrorText::of(error))};
        }
        if (n == 0) {
            return {text, {}};
        }
        text.append(chunk, static_cast<qsizetype>(n));
    }
    return {std::nullopt, QCoreApplication::translate("FontFolder", "%1 is larger than %2 KiB")
                              .arg(name)
                              .arg(kDescriptionLimit / 1024)};
}

} // namespace

// The description is read only here; a later change to the file shows only in a newly made
// FontFolder. Each path through the constructor sets reason_, but only "own" changes order_.
FontFolder::FontFolder(QString path) : path_(std::move(path)) {
    const QString name = FontDescription::fileName();
    const DescriptionText read = readDescription(descriptionFile());
    if (!read.text) {
        reason_ = read.problem.isEmpty()
                      ? QCoreApplication::translate("FontFolder", "no %1").arg(name)
                      : read.problem;
        return;
    }
    const auto records = FontDescription::parse(*read.text).value(FontDescription::recordsKey());
    if (!records) {
        reason_ = QCoreApplication::translate("FontFolder", "%1 gives no records").arg(name);
    } else if (records->compare(QStringLiteral("own"), Qt::CaseInsensitive) == 0) {
        order_ = RecordOrder::Own;
        reason_ = QCoreApplication::translate("FontFolder", "%1: records = own").arg(name);
    } else if (records->compare(QStringLiteral("remapped"), Qt::CaseInsensitive) == 0) {
        // order_ needs no assignment here because Remapped is its initial value.
        reason_ = QCoreApplication::translate("FontFolder", "%1: records = remapped").arg(name);
    } else {
        // Anything unclear keeps the order that the old files, which came
        // without a description, rely on.
        reason_ = QCoreApplication::translate("FontFolder",
                                              "%1: records = %2 is neither own nor remapped")
                      .arg(name, ShownText::text(*records, u'"'));
    }
}

QString FontFolder::hanziFile() const {
    return QDir(path_).filePath(QStringLiteral("hzk16"));
}
QString FontFolder::asciiFile() const {
    return QDir(path_).filePath(QStringLiteral("asc16"));
}
QString FontFolder::descriptionFile() const {
    return QDir(path_).filePath(FontDescription::fileName());
}

// Tells only that both glyph files exist as files, not that they can be read or are long enough.
// The description is not asked for, as a folder without one is still usable.
bool FontFolder::complete() const {
    return QFileInfo(hanziFile()).isFile() && QFileInfo(asciiFile()).isFile();
}

QString FontFolder::recordOrderSummary() const {
    const QString order =
        order_ == RecordOrder::Own
            ? QCoreApplication::translate("FontFolder", "every code reads its own record")
            : QCoreApplication::translate("FontFolder",
                                          "C9CF and C8F3 remapped as the old font files need");
    return QCoreApplication::translate("FontFolder", "%1 (%2)").arg(order, reason_);
}

} // namespace kiv
