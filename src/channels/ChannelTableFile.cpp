/*
 * Builds a new channel table under a temporary name and gives it the final name as the last step.
 * create() settles the folder and passes on to createAt(), which reserves a name beside the
 * target, lets writeRows() fill it, renames it and syncs the folder. A failure up to and including
 * the rename removes the temporary file and is raised to the caller.
 */
#include "ChannelTableFile.h"

#include "ChannelTable.h"
#include "DatabaseError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "common/FileRename.h"
#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kiv {
namespace {

// td is no primary key, so SQLite hands out the rowids separately and the column itself accepts
// repeated numbers.
const char* const kSchema =
    "CREATE TABLE Kiv_ChanDisplay (td INTEGER NOT NULL, nameaddr TEXT, unitaddr TEXT, "
    "puaddr TEXT, name TEXT, unit TEXT)";

} // namespace

int ChannelTableFile::renameNoReplace(const QString& from, const QString& to) {
    return FileRename::noReplace(from, to);
}

QString ChannelTableFile::errorText(int error) {
    return SystemErrorText::of(error);
}

void ChannelTableFile::syncFolder(const QString& folder) {
    FileRename::syncFolder(folder);
}

namespace {

// The statement and the connection are local, so both are gone before createAt() renames the file.
void writeRows(const QString& path, const QList<ChannelRow>& rows) {
    SqliteConnection db(path, true);
    const QString doing =
        QCoreApplication::translate("ChannelTableFile", "Writing the new channel table %1")
            .arg(path);
    // Both settings have to come before BEGIN, since SQLite doesn't change them inside a
    // transaction. In DELETE mode the journal is removed at commit, which leaves a single file to
    // rename.
    db.exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", doing);
    db.exec("BEGIN IMMEDIATE", doing);
    db.exec(kSchema, doing);
    SqliteStatement insert(
        db,
        QStringLiteral("INSERT INTO Kiv_ChanDisplay "
                       "(td, nameaddr, unitaddr, puaddr, name, unit) "
                       "VALUES (:td, :nameaddr, :unitaddr, :puaddr, :name, :unit)"),
        doing);
    for (const ChannelRow& row : rows) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
        insert.bindInteger(QByteArrayLiteral(":td"), row.td);
        insert.bindBytes(QByteArrayLiteral(":nameaddr"), row.nameaddr);
        insert.bindBytes(QByteArrayLiteral(":unitaddr"), row.unitaddr);
        insert.bindBytes(QByteArrayLiteral(":puaddr"), row.puaddr);
        insert.bindBytes(QByteArrayLiteral(":name"), row.name);
        insert.bindBytes(QByteArrayLiteral(":unit"), row.unit);
        insert.step();
    }
    insert.reset();
    // Adding the index after the rows lets SQLite build it in one go instead of updating it at
    // each insert.
    ChannelTable::addChannelIndex(db, doing);
    db.exec("COMMIT", doing);
}

} // namespace

void ChannelTableFile::create(const QString& folder, const QList<ChannelRow>& rows) {
    // An empty folder means the current one.
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (!QDir().mkpath(dir)) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTableFile", "The folder %1 cannot be created")
                .arg(dir));
    }
    createAt(QDir(dir).filePath(ChannelTable::kFileName), rows);
}

void ChannelTableFile::createAt(const QString& path, const QList<ChannelRow>& rows) {
    const QFileInfo target(path);
    // exists() follows links and is false for a link whose target is missing, so the link itself
    // is asked for too. This check only gives an early answer; a file that appears later is caught
    // by renameNoReplace().
    if (target.exists() || target.isSymLink()) {
        throw DatabaseError(QCoreApplication::translate("ChannelTableFile",
                                                        "%1 exists already; it is left as it is")
                                .arg(path));
    }
    const QString folder = target.absolutePath();
    QString temporary;
    {
        // The same folder keeps the rename within one file system. Auto-removal is off because the
        // file must outlive this block, which closes it before SQLite opens it by name; SQLite
        // takes an empty file as a new database.
        QTemporaryFile reserve(folder + QStringLiteral("/.Kiv_ChanDisplay.XXXXXX.new"));
        reserve.setAutoRemove(false);
        if (!reserve.open()) {
            throw DatabaseError(QCoreApplication::translate("ChannelTableFile",
                                                            "The folder %1 cannot be written: %2")
                                    .arg(folder, reserve.errorString()));
        }
        temporary = reserve.fileName();
    }
    // A write that broke off can leave SQLite's journal next to the file, so both are removed.
    const auto removeTemporary = [&] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    try {
        writeRows(temporary, rows);
        // The reserved name was private to this user; the table need not be.
        QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther);
    } catch (...) {
        removeTemporary();
        throw;
    }
    const int error = renameNoReplace(temporary, path);
    if (error != 0) {
        removeTemporary();
        throw DatabaseError(QCoreApplication::translate(
                                "ChannelTableFile", "The new channel table cannot be named %1: %2")
                                .arg(path, errorText(error)));
    }
    // Comes after the rename, because it is the new name in the folder that has to reach the disk.
    syncFolder(folder);
}

} // namespace kiv
