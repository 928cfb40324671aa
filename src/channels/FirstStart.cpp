/*
 * Runs the start-up dialogue that ends with a channel table the probe accepts or with the operator
 * giving up. connect() loops: where no table is in place it asks for a choice, make() may write
 * one from imported rows, and then the probe decides whether the loop ends or the folder prompt
 * follows. The folder is kept in the shared ChannelTable, so each turn tests the table's path
 * afresh.
 */
#include "FirstStart.h"

#include "ChannelImport.h"
#include "ChannelTable.h"
#include "ChannelTableFile.h"
#include "common/Dialogs.h"
#include "common/KivError.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kiv {

FirstStart::FirstStart(ChannelTable& table, Dialogs& dialogs, TableDialogs& tableDialogs)
    : table_(table), dialogs_(dialogs), tableDialogs_(tableDialogs) {}

bool FirstStart::tableMissing(const ChannelTable& table) {
    const QFileInfo file(table.tablePath());
    // QFileInfo::exists() follows links, so a link whose target is gone counts as not existing;
    // the second test keeps such a link from being taken for a free place where a new table can be
    // made.
    return !file.exists() && !file.isSymLink();
}

QString FirstStart::folderShown() const {
    return table_.folder().isEmpty() ? QDir::currentPath() : table_.folder();
}

bool FirstStart::connect(const ChannelTable::ProbeFailed& probeFailed) {
    if (!table_.connected()) {
        table_.connect();
    }
    // A Paradox table in the folder is shown row by row before it is imported.
    const auto review = [this](const QString& text, const QList<ChannelRow>& rows,
                               const QStringList& notes) {
        return tableDialogs_.confirmRows(text, rows, notes);
    };
    for (;;) {
        // Also after the folder prompt: a folder without any table (an empty
        // one, say) leads back to the choice.
        if (tableMissing(table_)) {
            // Inside this switch, continue starts the next turn of the loop and so asks again,
            // while break goes on to the probe below.
            switch (tableDialogs_.chooseStart(folderShown())) {
            case TableDialogs::StartChoice::FromAddressList:
                if (!make(TableDialogs::TableFile::Csv)) {
                    continue;
                }
                break;
            case TableDialogs::StartChoice::ImportParadox:
                if (!make(TableDialogs::TableFile::Paradox)) {
                    continue;
                }
                break;
            case TableDialogs::StartChoice::OtherFolder:
                // The probe fails on the missing table: the system's message and prompt.
                break;
            case TableDialogs::StartChoice::Quit:
                table_.disconnect();
                return false;
            }
        }
        if (table_.probeOrSay(dialogs_, probeFailed, review)) {
            return true;
        }
        // A folder entered here is not probed directly: the next turn first tests whether it holds
        // a table.
        if (!table_.askForFolder(dialogs_)) {
            return false;
        }
    }
}

bool FirstStart::make(TableDialogs::TableFile kind) {
    const bool csv = kind == TableDialogs::TableFile::Csv;
    const auto intro = [this, csv](const ChannelImport& read) {
        const QString text =
            csv ? QCoreApplication::translate(
                      "FirstStart",
                      "将用地址表中的 %1 个通道在 %3 建立通道表，请先核对每个通道的地址。\n"
                      "A channel table of %1 channel(s) from the address list %2 will "
                      "be made in %3.")
                : QCoreApplication::translate(
                      "FirstStart",
                      "将用旧版通道表中的 %1 个通道在 %3 建立通道表，旧文件不会改动。\n"
                      "A channel table of %1 channel(s) from the Paradox table %2 will "
                      "be made in %3; the old file stays as it is.");
        // One arg() call with three strings fills the places in a single pass, so a percent sign
        // in a path is not taken for a place marker. This form takes strings only, hence
        // QString::number().
        return text.arg(QString::number(read.rows().size()), read.source(), table_.tablePath());
    };
    const std::optional<ChannelImport> read =
        ChannelImport::choose(dialogs_, tableDialogs_, kind, intro, kMessageCaption);
    if (!read) {
        return false;
    }
    const QList<ChannelRow>& rows = read->rows();
    try {
        ChannelTableFile::create(table_.folder(), rows);
    } catch (const KivError& e) {
        dialogs_.message(
            QCoreApplication::translate("FirstStart", "通道表未能建立。\n%1").arg(e.message()),
            kMessageCaption, MessageIcon::Error);
        // On false, connect() shows the choice again instead of probing a table that was not made.
        return false;
    }
    dialogs_.message(QCoreApplication::translate(
                         "FirstStart", "通道表已建立：%1，共 %2 个通道。\nThe channel table %1 has "
                                       "been made with %2 channel(s).")
                         .arg(table_.tablePath())
                         .arg(rows.size()),
                     kMessageCaption, MessageIcon::Information);
    return true;
}

} // namespace kiv
