#pragma once

#include "ChannelRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kiv {

// The dialogs that make and keep a channel table: the first start's choice,
// file dialogs, and the rows shown before they are written. Beside Dialogs:
// the window shows real dialogs, tests script the answers.
class TableDialogs {
public:
    enum class StartChoice { FromAddressList, ImportParadox, OtherFolder, Quit };
    enum class TableFile { Csv, Paradox };

    virtual ~TableDialogs() = default;

    // No channel table at all at the first start: how to come by one. folder
    // is where a new table goes. Closing the dialog quits.
    virtual StartChoice chooseStart(const QString& folder) = 0;
    // A file to read; nothing on Cancel.
    virtual std::optional<QString> openFile(TableFile kind) = 0;
    // Where to write the table as CSV; nothing on Cancel.
    virtual std::optional<QString> saveFile(const QString& suggestedName) = 0;
    // The rows read, every one shown, with what the operator should look at;
    // true to write them, false on Cancel.
    virtual bool confirmRows(const QString& text, const QList<ChannelRow>& rows,
                             const QStringList& warnings) = 0;
};

} // namespace kiv
