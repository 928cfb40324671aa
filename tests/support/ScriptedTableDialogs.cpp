/*
 * Answers the table dialogs without a window: each method logs its arguments, then takes the next
 * scripted reply. Each kind of dialog has its own public queue, which a test can fill before or
 * between calls.
 */
#include "ScriptedTableDialogs.h"

namespace kiv::test {

TableDialogs::StartChoice ScriptedTableDialogs::chooseStart(const QString& folder) {
    startFolders << folder;
    return choices.isEmpty() ? StartChoice::Quit : choices.takeFirst();
}

std::optional<QString> ScriptedTableDialogs::openFile(TableFile kind) {
    opened << kind;
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

std::optional<QString> ScriptedTableDialogs::saveFile(const QString& suggestedName) {
    suggested << suggestedName;
    return saves.isEmpty() ? std::nullopt : saves.takeFirst();
}

bool ScriptedTableDialogs::confirmRows(const QString& text, const QList<ChannelRow>& rows,
                                       const QStringList& warnings) {
    shown.append({text, rows, warnings});
    // The check for an empty list comes first, since takeFirst needs an entry to take.
    return !writes.isEmpty() && writes.takeFirst();
}

} // namespace kiv::test
