#pragma once

#include "channels/TableDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kiv::test {

// Records every table dialog and answers it from a script: choices (Quit
// when they run out), files to open and to save (Cancel when they run out),
// and whether to write the rows shown (no when they run out).
class ScriptedTableDialogs : public TableDialogs {
public:
    struct Shown {
        QString text;
        QList<ChannelRow> rows;
        QStringList warnings;
    };

    StartChoice chooseStart(const QString& folder) override;
    std::optional<QString> openFile(TableFile kind) override;
    std::optional<QString> saveFile(const QString& suggestedName) override;
    bool confirmRows(const QString& text, const QList<ChannelRow>& rows,
                     const QStringList& warnings) override;

    QList<StartChoice> choices;
    QList<std::optional<QString>> files;
    QList<std::optional<QString>> saves;
    QList<bool> writes;

    QStringList startFolders;
    QList<TableFile> opened;
    QStringList suggested;
    QList<Shown> shown;
};

} // namespace kiv::test
