#pragma once

#include "ChannelQuery.h"
#include "ChannelRow.h"
#include "DatabaseError.h"
#include "WrittenChannel.h"
#include "common/FieldKind.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kiv {

class Dialogs;
class SqliteConnection;

// The channel table Kiv_ChanDisplay in the database folder, reached through
// SQLite. The file is opened, never created: a missing folder, file or table
// is an error of the first statement.
class ChannelTable {
public:
    // The parameter lines as loaded: the folder of a new user's table,
    // Paradox, no BCD. The folder prompt offers the same folder.
    explicit ChannelTable(QString defaultFolder);
    ~ChannelTable();
    ChannelTable(const ChannelTable&) = delete;
    ChannelTable& operator=(const ChannelTable&) = delete;

    static inline const QString kFileName = QStringLiteral("Kiv_ChanDisplay.db");
    // The index on the channel number that every lookup goes through.
    static inline const QString kIndexName = QStringLiteral("Kiv_ChanDisplay_td");
    // Where an imported legacy table is kept beside the new one.
    static inline const QString kLegacyBackupName = QStringLiteral("Kiv_ChanDisplay.paradox.db");

    QStringList parameters() const { return parameters_; }
    void setParameters(QStringList lines) { parameters_ = std::move(lines); }
    // The parameter lines of a connection to folder, as the prompt sets them.
    void setFolder(const QString& folder);
    // What the PATH= line names, exactly as written; empty means the current folder.
    QString folder() const;
    QString tablePath() const;

    void connect();
    void disconnect();
    bool connected() const { return connected_; }

    // Waiting on a lock held by another program is bounded by this.
    void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
    // Asked while such a wait goes on: true ends it at once (a stop signal
    // came), and the statement fails as locked.
    void setWaitGivenUp(std::function<bool()> givenUp) { waitGivenUp_ = std::move(givenUp); }
    // Whether a wait was given up so since the connection was made: the
    // statement that failed then failed for the stop.
    bool waitWasGivenUp() const { return waitWasGivenUp_; }

    // How the operator sees the rows of a Paradox table of an older
    // installation before they are imported, every one with what to look at
    // (repeated channels, addresses a run refuses, overlaps); true to import.
    using LegacyReview = std::function<bool(const QString& text, const QList<ChannelRow>& rows,
                                            const QStringList& notes)>;
    using ProbeFailed = std::function<void(const QString& reason)>;

    // The start-up probe and, while it fails, the message, the folder prompt and
    // a new connection. Offers to import a legacy Paradox table found in the
    // folder (without a review, the question lists the rows). True once the
    // probe succeeded; false when the operator cancelled the prompt, which
    // ends the program. probeFailed, when given, hears why each probe failed,
    // right after the message (the window keeps the message alone; a terminal
    // names the reason).
    bool ConnectChannelTable(Dialogs& dialogs, const ProbeFailed& probeFailed = {},
                             const LegacyReview& review = {});
    // Its two steps. The probe, after the import offer for a Paradox table;
    // when it fails, the system's message and probeFailed, and false.
    bool probeOrSay(Dialogs& dialogs, const ProbeFailed& probeFailed = {},
                    const LegacyReview& review = {});
    // The folder prompt, the folder entered connected; false on Cancel.
    bool askForFolder(Dialogs& dialogs);
    // The probe statement alone; raises DatabaseError (LegacyTableFound for a
    // Paradox table).
    void probe();

    // The channel texts are converted by toInteger; ConversionError escapes.
    bool CheckChannel(const QString& channelText);
    ChannelAddresses ReadChannelAddresses(const QString& channelText);
    // Each returns how many rows it changed: 0 when the channel has no row
    // any more (another program deleted or renumbered it meanwhile). Given
    // the meter it went to, the record of what each meter holds takes the
    // text too, in the same transaction: a store that fails, or changes no
    // row, leaves both as they were.
    int StoreDisplayName(const QString& channelText, const QByteArray& name,
                         const std::optional<WrittenTo>& to = {});
    int StoreDisplayUnit(const QString& channelText, const QByteArray& unit,
                         const std::optional<WrittenTo>& to = {});
    // The print unit, which Kiv_ChanDisplay has no column for, goes into the record alone.
    void storePrintUnit(const QString& channelText, const QByteArray& printUnit,
                        const WrittenTo& to);
    // The record of the device (every device without one), and whether the
    // file holds any record at all. Raise DatabaseError.
    QList<WrittenChannel> written(std::optional<int> device = std::nullopt);
    bool hasWrittenRecord();

    // Whether the names and units of the channel can be stored, found out
    // without changing anything: the store statements run for the fields
    // given, with the values already there, and are rolled back. Raises
    // DatabaseError with the reason (read-only, locked, a view, not a table).
    void checkWritable(const QString& channelText, bool name, bool unit);
    // The same for the record of what each meter holds.
    void checkRecordWritable();

    // Every row, in table order.
    QList<ChannelRow> rows();

    // Gives the table of db an index on td unless it has one led by td (or is
    // no table but a view). Raises DatabaseError.
    static void addChannelIndex(SqliteConnection& db, const QString& doing);

private:
    // The table window's reads and writes go over this connection.
    friend class ChannelTableEdit;

    SqliteConnection& database();
    // SQLite's busy handler: 1 to wait on, 0 to give up.
    static int waitForLock(void* table, int tries);
    void openDatabase();
    // For an update, the number of rows it changed.
    int run(ChannelQuery& query, const QString& statement, const QString& channelText,
            const QByteArray& textName, const QByteArray* text, bool select,
            const std::function<void(const QString& doing)>& then = {});
    int store(const QString& statement, const QString& channelText, const QByteArray& textName,
              FieldKind field, const QByteArray& text, const std::optional<WrittenTo>& to);
    bool offerImport(Dialogs& dialogs, const LegacyReview& review);
    void tryStores(const QString& channelText, bool name, bool unit);
    // A table made by another tool gets its index at the first store of a
    // connection, a moment the program writes the table anyway.
    void indexOnce(SqliteConnection& db, const QString& doing);

    QString defaultFolder_;
    QStringList parameters_;
    bool connected_ = false;
    int busyTimeoutMs_ = 5000;
    bool indexChecked_ = false;
    std::function<bool()> waitGivenUp_;
    bool waitWasGivenUp_ = false;
    QElapsedTimer waitingSince_;
    // The rows of the view that the last store reached.
    qint64 storedRows_ = 0;
    std::unique_ptr<SqliteConnection> db_;
    ChannelQuery query1_;
    ChannelQuery query2_;
};

} // namespace kiv
