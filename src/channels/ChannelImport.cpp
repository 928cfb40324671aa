/*
 * Takes the operator from choosing a file to a set of rows ready to be written, without touching
 * the channel table. choose asks for the path, has read parse the file, stops on faults, and then
 * shows the rows with their notes for confirmation. Leaving at any of these steps returns nothing,
 * so a caller that gets a value may go on to write it.
 */
#include "ChannelImport.h"

#include "ChannelCsv.h"
#include "ChannelSheet.h"
#include "CsvText.h"
#include "LegacyImport.h"
#include "common/Dialogs.h"
#include "common/FileKind.h"
#include "common/InputFile.h"
#include "common/KivError.h"
#include "common/TextRules.h"

#include <QCoreApplication>

namespace kiv {

ChannelImport::ChannelImport(QList<ChannelRow> rows, QString source, bool asRead)
    : rows_(std::move(rows)), source_(std::move(source)), asRead_(asRead) {}

QStringList ChannelImport::faults() const {
    return asRead_ ? QStringList() : ChannelSheet::faults(rows_);
}

// The asRead flag is settled here by the kind of file: true for Paradox rows, false for CSV. It
// later decides whether faults checks them.
ChannelImport ChannelImport::read(TableDialogs::TableFile kind, const QString& path) {
    if (kind == TableDialogs::TableFile::Paradox) {
        return ChannelImport(LegacyImport::readChannelRows(path),
                             QStringLiteral("%1 (Paradox)").arg(path), true);
    }
    // A FIFO would block the window until someone writes to it.
    if (const auto notRegular = FileKind::notRegular(path)) {
        throw KivError(*notRegular);
    }
    // Decoded here and passed to parseText, because the name of the encoding becomes part of
    // source.
    const CsvText text = CsvText::decode(InputFile::read(path), path);
    return ChannelImport(ChannelCsv::parseText(text.text(), path),
                         QStringLiteral("%1 (%2)").arg(path, text.encodingName()), false);
}

std::optional<ChannelImport> ChannelImport::choose(Dialogs& dialogs, TableDialogs& tableDialogs,
                                                   TableDialogs::TableFile kind, const Intro& intro,
                                                   const QString& caption) {
    const std::optional<QString> path = tableDialogs.openFile(kind);
    if (!path) {
        return std::nullopt;
    }
    const bool csv = kind == TableDialogs::TableFile::Csv;
    try {
        ChannelImport read = ChannelImport::read(kind, *path);
        // Faults end the import before the rows are shown. They are listed together, so the
        // operator can correct the file in one go.
        if (const QStringList faults = read.faults(); !faults.isEmpty()) {
            const QString text =
                csv ? QCoreApplication::translate(
                          "ChannelImport", "地址表中有通道不能用，没有写入任何内容。\n%1:\n%2")
                    : QCoreApplication::translate(
                          "ChannelImport", "旧版通道表中有通道不能用，没有写入任何内容。\n%1:\n%2");
            // Both values go into one arg call, so a percent sign with a digit in the path is not
            // taken for a placeholder.
            dialogs.message(text.arg(read.source(), faults.join(u'\n')), caption,
                            MessageIcon::Error);
            return std::nullopt;
        }
        // Notes, such as overlapping fields, do not stop an import; they are shown beside the rows
        // and the operator decides.
        if (!tableDialogs.confirmRows(intro(read), read.rows(), ChannelSheet::notes(read.rows()))) {
            return std::nullopt;
        }
        return read;
    } catch (const KivError& e) {
        const QString text = csv ? QCoreApplication::translate(
                                       "ChannelImport", "地址表读不出，没有写入任何内容。\n%1")
                                 : QCoreApplication::translate(
                                       "ChannelImport", "旧版通道表读不出，没有写入任何内容。\n%1");
        dialogs.message(text.arg(e.message()), caption, MessageIcon::Error);
        return std::nullopt;
    }
}

} // namespace kiv
