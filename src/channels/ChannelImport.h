#pragma once

#include "ChannelRow.h"
#include "TableDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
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

    // The file asked for, read, checked and shown; what was read once the
    // operator has seen every row and wants them written. Nothing when a
    // dialog was cancelled or the file refused, which a message has said.
    // intro tells, for the rows read and their source, what writing them does.
    using Intro = std::function<QString(const ChannelImport& read)>;
    static std::optional<ChannelImport> choose(Dialogs& dialogs, TableDialogs& tableDialogs,
                                               TableDialogs::TableFile kind, const Intro& intro,
                                               const QString& caption);

    const QList<ChannelRow>& rows() const { return rows_; }
    // The file and how it was read: "channels.csv (UTF-8)".
    const QString& source() const { return source_; }
    // A table of an older installation is what it is: its rows are taken as
    // read, a channel on several rows and an address a run refuses among
    // them, as `table import-paradox` takes them (the run's rules apply
    // afterwards). An address list must give each channel one row and
    // addresses a run takes.
    bool asRead() const { return asRead_; }
    // What keeps the rows from being written; empty when nothing does.
    QStringList faults() const;

private:
    ChannelImport(QList<ChannelRow> rows, QString source, bool asRead);

    QList<ChannelRow> rows_;
    QString source_;
    bool asRead_;
};

} // namespace kiv
