#pragma once

#include "ChannelRow.h"
#include "TableDialogs.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kiv {

class Dialogs;

// Rows from a file, for a new table or to replace one: the meter manual's
// address list saved as CSV (UTF-8 or GBK, as `table init` reads it) or a
// Paradox table of an older installation.
class ChannelImport {
public:
    // Raises KivError (DatabaseError for a Paradox table) with the reason.
    static ChannelImport read(TableDialogs::TableFile kind, const QString& path);

    // The file asked for, read, checked and shown; the rows once the
    // operator has seen them and wants them written. Nothing when a dialog
    // was cancelled or the file refused, which a message has said. intro
    // tells, for the rows read and their source, what writing them does.
    using Intro = std::function<QString(const ChannelImport& read)>;
    static std::optional<QList<ChannelRow>> choose(Dialogs& dialogs, TableDialogs& tableDialogs,
                                                   TableDialogs::TableFile kind, const Intro& intro,
                                                   const QString& caption);

    const QList<ChannelRow>& rows() const { return rows_; }
    // The file and how it was read: "channels.csv (UTF-8)".
    const QString& source() const { return source_; }

private:
    ChannelImport(QList<ChannelRow> rows, QString source);

    QList<ChannelRow> rows_;
    QString source_;
};

} // namespace kiv
