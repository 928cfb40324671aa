/*
 * Reads and updates the Kiv_ChanDisplay table of an SQLite file, finding channels by number in
 * whatever form the file stores them. connect() only sets a flag; the first call of database()
 * opens the file, checks it and lays a temporary view over the table. The probe, the lookups and
 * the stores go through run(), and an update of the view reaches the real table by way of its
 * triggers and kiv_store, which counts the rows in storedRows_. Failures are raised as exceptions,
 * which the start-up steps turn into a message, an import offer or a prompt for another folder.
 * Another folder takes effect only after disconnect(), because an open connection is kept.
 */
#include "ChannelTable.h"

#include "ChannelAddress.h"
#include "ChannelSheet.h"
#include "LegacyImport.h"
#include "ParadoxTable.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "SqliteTransaction.h"
#include "WrittenRecord.h"
#include "common/Dialogs.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "common/TranslatableText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <optional>
#include <sqlite3.h>

namespace kiv {
namespace {

// The table name is unqualified here and in the statements below, so it resolves to the temporary
// view: SQLite searches the temp schema before main. Code that wants the real table writes
// main.Kiv_ChanDisplay.
const QString kProbe = QStringLiteral("select td from Kiv_ChanDisplay");
const QString kCheck = QStringLiteral("select td from Kiv_ChanDisplay where td=:td");
const QString kReadAddresses =
    QStringLiteral("select nameaddr,unitaddr,puaddr from Kiv_ChanDisplay where td=:td");
const QString kStoreName = QStringLiteral("update Kiv_ChanDisplay set name=:name where td=:td");
const QString kStoreUnit = QStringLiteral("update Kiv_ChanDisplay set unit=:unit where td=:td");

const QString kPathKey = QStringLiteral("PATH=");

constexpr TranslatableText kCannotConnect{
    "ChannelTable",
    QT_TRANSLATE_NOOP("ChannelTable",
                      "无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!")};
constexpr TranslatableText kPromptCaption{"ChannelTable",
                                          QT_TRANSLATE_NOOP("ChannelTable", "Kiv仪表")};
constexpr TranslatableText kPromptLabel{
    "ChannelTable", QT_TRANSLATE_NOOP("ChannelTable", "请输入数据库所在文件夹路径:         ")};
constexpr int kPromptMaxLength = 255;

// Only the PATH= line is read back in this class, by folder(); the other two are carried along in
// parameters().
QStringList parameterLines(const QString& folder) {
    return {kPathKey + folder, QStringLiteral("DEFAULT DRIVER=PARADOX"),
            QStringLiteral("ENABLE BCD=FALSE")};
}

// A whole number in any stored form: an integer, a real without fraction, or
// a text or blob of decimal digits with an optional sign and blanks around.
// Anything else is no number at all (NULL), so it matches no channel.
std::optional<qint64> wholeNumber(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(value);
        // The range test must come before the cast, since casting a double outside qint64 is
        // undefined. Within 9.0e15, which is below 2^53, a double holds whole numbers exactly, so
        // the round trip shows up a fraction: 9.5 becomes 9, which differs, and is refused.
        if (d >= -9.0e15 && d <= 9.0e15 && d == static_cast<double>(static_cast<qint64>(d))) {
            return static_cast<qint64>(d);
        }
        return std::nullopt;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
        // The length is passed explicitly because a blob has no terminating zero and may hold zero
        // bytes.
        QByteArray text = trimControl(QByteArray(data, sqlite3_value_bytes(value)));
        // "9.0" as text is the same whole number as 9.0 stored as a real.
        if (const qsizetype dot = text.indexOf('.'); dot > 0) {
            const QByteArray fraction = text.mid(dot + 1);
            if (fraction.count('0') != fraction.size()) {
                return std::nullopt;
            }
            text.truncate(dot);
        }
        qsizetype i = (text.startsWith('-') || text.startsWith('+')) ? 1 : 0;
        // Refuses a text with no digits, such as "+" or what is left of "-.0". The limit of 15
        // digits, leading zeros included, keeps toLongLong() below from overflowing.
        if (i >= text.size() || text.size() - i > 15) {
            return std::nullopt;
        }
        for (qsizetype k = i; k < text.size(); ++k) {
            if (text[k] < '0' || text[k] > '9') {
                return std::nullopt;
            }
        }
        return text.toLongLong();
    }
    default:
        return std::nullopt;
    }
}

// The SQL function kiv_whole(td). Its NULL result makes a comparison such as td=:td come out as
// not true, so a lookup passes the row by, and rows() recognises a bad channel number by it.
void wholeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (const auto n = wholeNumber(argv[0])) {
        sqlite3_result_int64(context, *n);
    } else {
        sqlite3_result_null(context);
    }
}

// kiv_store(column, rowid, stored td, value): the write behind the view. It
// runs once for each row of the view that an update matched, writes that row
// alone (found by its rowid, or, in a table without one, by the td value
// exactly as stored), and counts itself in its user data: rows that share a
// channel number are each written once.
void storeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    // The write uses the connection that is running the outer update, so it belongs to the same
    // transaction and is undone with it.
    sqlite3* db = sqlite3_context_db_handle(context);
    const QByteArray column(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    // A column name cannot be bound as a parameter and is spliced into the SQL below, so only
    // these two names are let through.
    if (column != "name" && column != "unit") {
        sqlite3_result_error(context, "kiv_store: unknown column", -1);
        return;
    }
    const bool byRowid = sqlite3_value_type(argv[1]) != SQLITE_NULL;
    // The main. prefix is essential: without it the name would mean the view, and the update would
    // fire the trigger that led here. For a row with rowid 7 whose name changes, the statement is
    // UPDATE main.Kiv_ChanDisplay SET name=?1 WHERE rowid = ?2, with 7 bound to ?2.
    const QByteArray sql = "UPDATE main.Kiv_ChanDisplay SET " + column + "=?1 WHERE " +
                           (byRowid ? "rowid = ?2" : "td IS ?2");
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_value(stmt, 1, argv[3]);
        sqlite3_bind_value(stmt, 2, byRowid ? argv[1] : argv[2]);
        rc = sqlite3_step(stmt);
    }
    if (rc != SQLITE_DONE) {
        // Copied before the finalize, because a later SQLite call may change or free the text that
        // sqlite3_errmsg() points to.
        const QByteArray message(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        sqlite3_result_error(context, message.constData(), -1);
        // Has to follow sqlite3_result_error(), which sets the code to SQLITE_ERROR. This way a
        // lock or a read-only file keeps its own code on the way out through the trigger.
        sqlite3_result_error_code(context, rc == SQLITE_OK ? SQLITE_ERROR : rc);
        return;
    }
    sqlite3_finalize(stmt);
    // The user data is the storedRows_ member of the ChannelTable. It is raised only after the row
    // was written, so a failed write is not counted.
    ++*static_cast<qint64*>(sqlite3_user_data(context));
    sqlite3_result_null(context);
}

// The statements run as they are written, against a temporary view of the
// same name. The view shows td as a whole number whatever the column's
// declared type or stored form (a table made by another tool may hold "5" as
// text in an untyped column, which plain SQLite never finds equal to 5); its
// triggers carry the two updates through to the table. Its two halves let a
// lookup reach the rows through the index on td: numbers compare as they are
// stored (9.0 equals 9), and only the rows stored as text or bytes, which sort
// after every number, are converted one by one. A row without a channel
// number is no channel and is not shown.
// ROWID stands for the table's rowid, or NULL in a table without one.
const char* const kViewSql = R"(
CREATE TEMP VIEW Kiv_ChanDisplay AS
    SELECT td AS td, td AS kiv_stored_td, ROWID AS kiv_rowid, nameaddr, unitaddr, puaddr, name, unit
    FROM main.Kiv_ChanDisplay WHERE typeof(td) IN ('integer', 'real')
    UNION ALL
    SELECT kiv_whole(td), td, ROWID, nameaddr, unitaddr, puaddr, name, unit
    FROM main.Kiv_ChanDisplay WHERE td >= '';
CREATE TEMP TRIGGER kiv_store_name INSTEAD OF UPDATE OF name ON Kiv_ChanDisplay
BEGIN SELECT kiv_store('name', OLD.kiv_rowid, OLD.kiv_stored_td, NEW.name); END;
CREATE TEMP TRIGGER kiv_store_unit INSTEAD OF UPDATE OF unit ON Kiv_ChanDisplay
BEGIN SELECT kiv_store('unit', OLD.kiv_rowid, OLD.kiv_stored_td, NEW.unit); END;
)";

// The columns that the view selects, in lower case because openDatabase() lowers the names it
// finds before comparing.
const QStringList kColumns = {QStringLiteral("td"),       QStringLiteral("nameaddr"),
                              QStringLiteral("unitaddr"), QStringLiteral("puaddr"),
                              QStringLiteral("name"),     QStringLiteral("unit")};

// The length is given explicitly so that the closing zero byte, the sixteenth of the file header,
// is part of the comparison.
const QByteArray kSqliteMagic("SQLite format 3\0", 16);

// A damaged file can read as rows without a single error (a cut-off page of
// zeros is a row without a channel number), so that a channel seems to be
// missing. SQLite's own check of the whole file tells it; the table is small.
void checkIntact(SqliteConnection& db) {
    const QString doing = QCoreApplication::translate("ChannelTable", "Checking the channel table");
    // The argument 1 makes the check stop at the first problem, which is enough to refuse the
    // file. An intact database answers with the single row "ok".
    SqliteStatement check(db, QStringLiteral("PRAGMA main.integrity_check(1)"), doing);
    QByteArray verdict = check.step() ? check.bytes(0) : QByteArray("no verdict");
    if (verdict != "ok") {
        // SQLite may put this heading before the problem it reports; it is dropped so that the
        // message names the problem alone.
        verdict.replace("*** in database main ***", "");
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable",
                                        "The channel table %1 is damaged (SQLite's integrity "
                                        "check: %2); restore it from a backup, or make it "
                                        "again with kivmeter table init")
                .arg(db.path(), QString::fromUtf8(verdict).simplified()));
    }
}

} // namespace

// The parameter lines are built from the member, not from the argument, which has been moved from
// by then. This relies on defaultFolder_ being declared before parameters_ in the class.
ChannelTable::ChannelTable(QString defaultFolder)
    : defaultFolder_(std::move(defaultFolder)), parameters_(parameterLines(defaultFolder_)) {}

// Defined here, where SqliteConnection is a complete type, as the unique_ptr needs to delete it.
// The two queries are declared after db_ and so are destroyed before the connection.
ChannelTable::~ChannelTable() = default;

// Replaces all the parameter lines. A file that is already open stays in use until disconnect().
void ChannelTable::setFolder(const QString& folder) {
    parameters_ = parameterLines(folder);
}

QString ChannelTable::folder() const {
    // The first line with the key wins, in either case of letters: "path=/data" gives "/data".
    // Without such a line the result is empty, which the other methods take as the current folder.
    for (const QString& line : parameters_) {
        if (line.startsWith(kPathKey, Qt::CaseInsensitive)) {
            return line.mid(kPathKey.size());
        }
    }
    return {};
}

QString ChannelTable::tablePath() const {
    const QString f = folder();
    // An empty folder gives the bare file name, which is resolved against the current directory.
    // Otherwise "data" and "data/" both lead to "data/Kiv_ChanDisplay.db".
    if (f.isEmpty()) {
        return kFileName;
    }
    return f.endsWith(u'/') ? f + kFileName : f + u'/' + kFileName;
}

// Opens nothing, so a wrong folder does not show here but at the first statement, when database()
// opens the file.
void ChannelTable::connect() {
    connected_ = true;
}

void ChannelTable::disconnect() {
    // The queries are closed before the connection they were opened on is destroyed.
    query1_.close();
    query2_.close();
    db_.reset();
    connected_ = false;
}

// If opening fails, db_ stays empty and the exception goes to the caller, so the next call tries
// the file again from the start.
SqliteConnection& ChannelTable::database() {
    if (!connected_) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The channel table is not connected"));
    }
    if (!db_) {
        openDatabase();
    }
    return *db_;
}

// The checks run from the folder inwards to the columns, so that each cause gets a message of its
// own. The new connection is held in a local pointer until the last step has succeeded; a failure
// on the way leaves db_ empty.
void ChannelTable::openDatabase() {
    const QString path = tablePath();
    const QString dir = folder().isEmpty() ? QDir::currentPath() : folder();
    const QFileInfo dirInfo(dir);
    if (!dirInfo.exists()) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The database folder %1 does not exist")
                .arg(dir));
    }
    if (!dirInfo.isDir()) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The database folder %1 is not a folder")
                .arg(dir));
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The folder %1 holds no channel table %2")
                .arg(dir, kFileName));
    }
    if (!info.isFile()) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The channel table %1 is not a file")
                .arg(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelTable", "The channel table %1 cannot be read: %2")
                .arg(path, file.errorString()));
    }
    const QByteArray head = file.read(kSqliteMagic.size());
    file.close();
    // Tested separately because SQLite accepts a file of no bytes as a valid, empty database.
    if (head.isEmpty()) {
        throw DatabaseError(
            QCoreApplication::translate(
                "ChannelTable", "The channel table %1 is an empty file, not a channel table")
                .arg(path));
    }
    if (head != kSqliteMagic) {
        // LegacyTableFound is a type of its own so that probeOrSay() can tell this case from the
        // other failures and offer the import.
        if (ParadoxTable::recognise(path)) {
            throw LegacyTableFound(
                QCoreApplication::translate(
                    "ChannelTable",
                    "The file %1 is a channel table in the Paradox format of an older "
                    "installation; import it with: kivmeter table import-paradox "
                    "%1 %2")
                    .arg(path, folder().isEmpty() ? QStringLiteral(".") : folder()));
        }
        throw DatabaseError(
            QCoreApplication::translate(
                "ChannelTable", "The file %1 is not a channel table: it is not an SQLite database")
                .arg(path));
    }

    auto db = std::make_unique<SqliteConnection>(path, false);
    // Set before the first statement, so that a lock met while opening is already waited for under
    // busyTimeoutMs_. SQLite keeps the raw pointer to this object, which stays valid because the
    // object cannot be copied or moved and owns the connection.
    sqlite3_busy_handler(db->handle(), &ChannelTable::waitForLock, this);
    // The view and its triggers live in the temporary schema, which temp_store=MEMORY keeps off
    // the disk. synchronous=FULL makes SQLite sync the file at its critical points, so that a
    // power loss does not corrupt it.
    db->exec("PRAGMA temp_store=MEMORY; PRAGMA synchronous=FULL",
             QCoreApplication::translate("ChannelTable", "Opening the channel table"));
    sqlite3_create_function_v2(db->handle(), "kiv_whole", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               wholeFunction, nullptr, nullptr, nullptr);
    // SQLITE_DIRECTONLY bars views and triggers stored in the file's own schema from calling
    // kiv_store; the temporary triggers made below may call it. The counter is passed by address
    // and outlives the connection, as storedRows_ is declared before db_.
    sqlite3_create_function_v2(db->handle(), "kiv_store", 4, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                               &storedRows_, storeFunction, nullptr, nullptr, nullptr);

    QStringList have;
    {
        SqliteStatement columns(*db,
                                QStringLiteral("SELECT name FROM pragma_table_info("
                                               "'Kiv_ChanDisplay', 'main')"),
                                QCoreApplication::translate(
                                    "ChannelTable", "Reading the columns of the channel table"));
        while (columns.step()) {
            // SQLite ignores the case of column names, so a column TD must count as td.
            have << QString::fromUtf8(columns.bytes(0)).toLower();
        }
    }
    if (have.isEmpty()) {
        throw DatabaseError(
            QCoreApplication::translate(
                "ChannelTable",
                "The file %1 is not a channel table: it holds no table Kiv_ChanDisplay")
                .arg(path));
    }
    QStringList missing;
    // Collects every missing column first, so that one message names them all.
    for (const QString& c : kColumns) {
        if (!have.contains(c)) {
            missing << c;
        }
    }
    if (!missing.isEmpty()) {
        throw DatabaseError(QCoreApplication::translate(
                                "ChannelTable",
                                "The file %1 is not a channel table: Kiv_ChanDisplay lacks the "
                                "column(s) %2")
                                .arg(path, missing.join(QStringLiteral(", "))));
    }
    checkIntact(*db);
    // A table without rowid (or a view of another tool's) is written by its td.
    sqlite3_stmt* rowid = nullptr;
    // Only the success of the preparation matters; the statement is not run. Finalizing the null
    // pointer left by a failure does nothing.
    const bool hasRowid = sqlite3_prepare_v2(db->handle(), "SELECT rowid FROM main.Kiv_ChanDisplay",
                                             -1, &rowid, nullptr) == SQLITE_OK;
    sqlite3_finalize(rowid);
    // The replacement is case-sensitive, so it changes the capital ROWID in both halves of the
    // view and leaves the lower-case kiv_rowid alone. With "NULL" put in, kiv_store finds the row
    // by its stored td.
    db->exec(QByteArray(kViewSql).replace("ROWID", hasRowid ? "rowid" : "NULL").constData(),
             QCoreApplication::translate("ChannelTable", "Opening the channel table"));
    db_ = std::move(db);
    // A new connection may be to another file, so the next store looks for the index again.
    indexChecked_ = false;
}

void ChannelTable::addChannelIndex(SqliteConnection& db, const QString& doing) {
    {
        // The block ends both reads before the CREATE INDEX below runs.
        SqliteStatement kind(db,
                             QStringLiteral("SELECT type FROM main.sqlite_schema "
                                            "WHERE name = 'Kiv_ChanDisplay' COLLATE NOCASE"),
                             doing);
        // A view cannot be indexed, so this is a normal return and not an error.
        if (!kind.step() || kind.bytes(0) != "table") {
            return;
        }
        // Whatever index another tool keyed on td serves as well as ours.
        SqliteStatement have(
            db,
            QStringLiteral("SELECT 1 FROM pragma_index_list('Kiv_ChanDisplay', 'main') AS l, "
                           "pragma_index_info(l.name, 'main') AS i "
                           "WHERE i.seqno = 0 AND i.name = 'td' COLLATE NOCASE AND l.partial = 0"),
            doing);
        // Only an index with td as its first column (seqno 0) can serve a lookup by td alone, and
        // a partial index covers just some of the rows; neither kind of near miss counts as a
        // match.
        if (have.step()) {
            return;
        }
    }
    // Not UNIQUE: old tables may give a channel number more than one row.
    const QByteArray sql = "CREATE INDEX main." + kIndexName.toUtf8() + " ON Kiv_ChanDisplay (td)";
    db.exec(sql.constData(), doing);
}

void ChannelTable::indexOnce(SqliteConnection& db, const QString& doing) {
    if (indexChecked_) {
        return;
    }
    // Set before the attempt, so that an index that cannot be made is tried once for a connection
    // and not again at each store.
    indexChecked_ = true;
    // Inside the store's own transaction, so that it costs no second write
    // and no second wait for a lock; if it fails, the table stays as it was
    // and only its lookups stay slow.
    db.exec("SAVEPOINT kiv_index", doing);
    try {
        addChannelIndex(db, doing);
        db.exec("RELEASE kiv_index", doing);
    } catch (const DatabaseError&) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so a RELEASE must follow. The
        // error ends here and the store goes on without an index.
        db.exec("ROLLBACK TO kiv_index; RELEASE kiv_index", doing);
    }
}

int ChannelTable::run(ChannelQuery& query, const QString& statement, const QString& channelText,
                      const QByteArray& textName, const QByteArray* text, bool select,
                      const std::function<void(const QString& doing)>& then) {
    // Close, clear, one line, parameters by name (td first), open or execute.
    query.close();
    query.clearSql();
    query.addSql(statement);
    // The probe passes a null text and its statement has no :td to fill. For the others a text
    // that is no number raises its error here, before the file is opened.
    if (!channelText.isNull()) {
        query.setInteger("td", toInteger(channelText));
    }
    if (text != nullptr) {
        query.setBytes(textName, *text);
    }
    SqliteConnection& db = database();
    QString doing = QCoreApplication::translate("ChannelTable", "Reading the channel table");
    if (!channelText.isNull()) {
        doing = select ? QCoreApplication::translate("ChannelTable",
                                                     "Reading channel %1 from the channel table")
                             .arg(channelText)
                       : QCoreApplication::translate(
                             "ChannelTable",
                             "Storing the display %1 of channel %2 in the channel table")
                             .arg(ChannelAddress::fieldName(textName == "unit" ? FieldKind::Unit
                                                                               : FieldKind::Name),
                                  channelText);
    }
    if (select) {
        query.open(db, doing);
        // The rows stay in the query, where the caller reads them; the 0 is not a row count.
        return 0;
    }
    // SQLite counts no change for an update of the view; its trigger counts
    // the rows it reached.
    storedRows_ = 0;
    // Zeroed before each store because kiv_store only adds to the count, also during the trial
    // updates of tryStores(). The second callback relies on the update having run, as store()
    // tests the count in it.
    query.execSql(
        db, doing, [&] { indexOnce(db, doing); },
        [&] {
            if (then) {
                then(doing);
            }
        });
    return static_cast<int>(storedRows_);
}

int ChannelTable::waitForLock(void* table, int tries) {
    auto* self = static_cast<ChannelTable*>(table);
    // SQLite counts the tries anew for each wait, so try 0 marks the start of one and restarts the
    // clock.
    if (tries == 0) {
        self->waitingSince_.start();
    }
    // Asked before the time limit and on each try, so a stop is noticed within about one sleep.
    // Returning 0 lets the waiting statement fail as locked.
    if (self->waitGivenUp_ && self->waitGivenUp_()) {
        self->waitWasGivenUp_ = true;
        return 0;
    }
    // The limit is elapsed time, not a number of tries: with the default 5000 ms and sleeps of 5
    // ms that is about 1000 tries at most. A limit of 0 gives up at the first try.
    if (self->waitingSince_.elapsed() >= self->busyTimeoutMs_) {
        return 0;
    }
    sqlite3_sleep(5);
    return 1;
}

// Needs no channel. On a fresh connection it opens the file, so it meets all the checks of
// openDatabase() as well.
void ChannelTable::probe() {
    run(query1_, kProbe, QString(), {}, nullptr, true);
}

bool ChannelTable::ConnectChannelTable(Dialogs& dialogs, const ProbeFailed& probeFailed,
                                       const LegacyReview& review) {
    if (!connected_) {
        connect();
    }
    // Each turn tries the folder now set. A prompt that was answered leaves the table connected to
    // the new folder, so the next turn opens the file there.
    while (!probeOrSay(dialogs, probeFailed, review)) {
        if (!askForFolder(dialogs)) {
            return false;
        }
    }
    return true;
}

bool ChannelTable::probeOrSay(Dialogs& dialogs, const ProbeFailed& probeFailed,
                              const LegacyReview& review) {
    if (!connected_) {
        connect();
    }
    // Every failure of the probe leads to the folder prompt.
    QString reason;
    try {
        // The inner try catches a Paradox table from the first probe only. When the import does
        // not take place, throw passes the same exception to the outer handlers, which report it
        // like any other failure.
        try {
            probe();
            return true;
        } catch (const LegacyTableFound& e) {
            if (!offerImport(dialogs, review)) {
                throw;
            }
        }
        // Checks the freshly imported file. It stands outside the inner try, so a failure here is
        // reported and does not lead to a second offer.
        probe();
        return true;
    } catch (const KivError& e) {
        reason = e.message();
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    dialogs.message(kCannotConnect, kMessageCaption, MessageIcon::Error);
    if (probeFailed) {
        probeFailed(reason);
    }
    return false;
}

bool ChannelTable::askForFolder(Dialogs& dialogs) {
    // Drops the open connection, since database() would otherwise go on using the old file. On
    // Cancel the table stays disconnected and without parameter lines.
    disconnect();
    parameters_.clear();
    // The prompt starts from the default folder, not from the one that just failed.
    const std::optional<QString> entry =
        dialogs.prompt(kPromptCaption, kPromptLabel, defaultFolder_, kPromptMaxLength);
    if (!entry) {
        return false;
    }
    setFolder(*entry);
    connect();
    return true;
}

namespace {

// The rows as a terminal shows them, one a line.
QString rowsText(const QList<ChannelRow>& rows) {
    QStringList lines;
    for (const ChannelRow& row : rows) {
        // The texts go into one arg() call, which fills its places in a single pass, so a stored
        // name such as "%3" is shown as it is and not taken for a place to fill.
        lines << QStringLiteral("  %1  %2  %3  %4  %5  %6")
                     .arg(row.td)
                     .arg(ShownText::bytes(row.nameaddr), ShownText::bytes(row.unitaddr),
                          ShownText::bytes(row.puaddr), ShownText::bytes(row.name),
                          ShownText::bytes(row.unit));
    }
    return lines.join(u'\n');
}

} // namespace

bool ChannelTable::offerImport(Dialogs& dialogs, const LegacyReview& review) {
    // Lets go of the file before it is read and perhaps replaced. Every path below connects again,
    // so that the caller can probe once more.
    disconnect();
    const QString shownFolder = folder().isEmpty() ? QDir::currentPath() : folder();
    QList<ChannelRow> rows;
    try {
        rows = LegacyImport::readChannelRows(tablePath());
    } catch (const KivError& e) {
        // Reconnects before the message, then answers false, so probeOrSay() treats the unreadable
        // table as a failed probe.
        connect();
        dialogs.message(errorReportText(e.message()), kMessageCaption, MessageIcon::Error);
        return false;
    }
    const QString question =
        QCoreApplication::translate(
            "ChannelTable",
            "文件夹中有旧版软件的通道数据库（Paradox 格式），共 %3 行，是否导入为新格式？"
            "旧文件将保留为 %2。\nThe folder %1 holds a channel table in the Paradox "
            "format of an older installation, %3 row(s). Import it into the new format? "
            "The old file is kept beside it as %2.")
            .arg(shownFolder, kLegacyBackupName)
            .arg(rows.size());
    const QStringList notes = ChannelSheet::notes(rows);
    const bool yes =
        review ? review(question, rows, notes)
               : dialogs.confirm(QStringLiteral("%1\n%2%3")
                                     .arg(question, rowsText(rows),
                                          notes.isEmpty() ? QString() : u'\n' + notes.join(u'\n')),
                                 kMessageCaption);
    // Only sets the flag, so the import below still runs with no connection of this object open on
    // the file; the next probe opens the result.
    connect();
    if (!yes) {
        return false;
    }
    try {
        const QString backup = LegacyImport::importInPlace(folder());
        dialogs.message(QCoreApplication::translate(
                            "ChannelTable",
                            "通道数据库已导入，旧文件保留为 %1。\nThe channel table has "
                            "been imported; the old file is kept as %1.")
                            .arg(backup),
                        kMessageCaption, MessageIcon::Information);
        return true;
    } catch (const KivError& e) {
        dialogs.message(errorReportText(e.message()), kMessageCaption, MessageIcon::Error);
        return false;
    }
}

bool ChannelTable::CheckChannel(const QString& channelText) {
    // Runs on query2_, which leaves a result still held by query1_ untouched. Several rows with
    // the same channel number count as found too.
    run(query2_, kCheck, channelText, {}, nullptr, true);
    return query2_.recordCount() > 0;
}

ChannelAddresses ChannelTable::ReadChannelAddresses(const QString& channelText) {
    run(query1_, kReadAddresses, channelText, {}, nullptr, true);
    // A missing row is an error here, not an empty result, so callers need no test for it;
    // CheckChannel() is the way to ask without an exception.
    if (query1_.recordCount() == 0) {
        throw DatabaseError(QCoreApplication::translate(
                                "ChannelTable", "Channel %1 has no row in the channel table %2")
                                .arg(channelText, tablePath()));
    }
    return {trimControl(query1_.field("nameaddr")), trimControl(query1_.field("unitaddr")),
            trimControl(query1_.field("puaddr"))};
}

// The text name passed on must match the :name placeholder of the statement, because run() binds
// by name; it also picks the field named in error messages.
int ChannelTable::StoreDisplayName(const QString& channelText, const QByteArray& name,
                                   const std::optional<WrittenTo>& to) {
    return store(kStoreName, channelText, "name", FieldKind::Name, name, to);
}

int ChannelTable::StoreDisplayUnit(const QString& channelText, const QByteArray& unit,
                                   const std::optional<WrittenTo>& to) {
    return store(kStoreUnit, channelText, "unit", FieldKind::Unit, unit, to);
}

int ChannelTable::store(const QString& statement, const QString& channelText,
                        const QByteArray& textName, FieldKind field, const QByteArray& text,
                        const std::optional<WrittenTo>& to) {
    // The lambda captures by reference, which holds because run() calls it before it returns. The
    // channel text has already been converted once by then, so toInteger() inside it meets a valid
    // number.
    return run(query2_, statement, channelText, textName, &text, false, [&](const QString& doing) {
        // A store that reached no row fails the run: the record keeps
        // what it had, as the channel table does.
        if (to && storedRows_ > 0) {
            WrittenRecord::store(database(), static_cast<int>(toInteger(channelText)), *to, field,
                                 text, doing);
        }
    });
}

void ChannelTable::storePrintUnit(const QString& channelText, const QByteArray& printUnit,
                                  const WrittenTo& to) {
    SqliteConnection& db = database();
    const QString doing =
        QCoreApplication::translate("ChannelTable",
                                    "Recording the print unit of channel %1 written to device %2")
            .arg(channelText)
            .arg(to.device);
    // There is no update of the channel table to join, so the record gets a transaction of its own
    // and does not go through run().
    SqliteTransaction transaction(db, doing);
    WrittenRecord::store(db, static_cast<int>(toInteger(channelText)), to, FieldKind::PrintUnit,
                         printUnit, doing);
    transaction.commit();
}

QList<WrittenChannel> ChannelTable::written(std::optional<int> device) {
    return WrittenRecord::read(database(), device);
}

bool ChannelTable::hasWrittenRecord() {
    return WrittenRecord::any(database());
}

namespace {

// The system's message, with the database's reason after it.
DatabaseError notWritable(const DatabaseError& e) {
    return DatabaseError(
        QCoreApplication::translate(
            "ChannelTable", "通道设置数据库不能写入，显示设置不能保存，请检查通道设置数据库!\n%1")
            .arg(e.message()));
}

} // namespace

void ChannelTable::checkRecordWritable() {
    // Called outside the try, so a failure to open the file keeps its own message. checkWritable()
    // differs: it opens the file inside its try, and such a failure is wrapped by notWritable().
    SqliteConnection& db = database();
    const QString doing = QCoreApplication::translate(
        "ChannelTable", "Checking that the record of what each meter holds can be written");
    try {
        SqliteTransaction transaction(db, doing);
        WrittenRecord::probe(db, doing);
        transaction.rollback();
    } catch (const DatabaseError& e) {
        throw notWritable(e);
    }
}

void ChannelTable::checkWritable(const QString& channelText, bool name, bool unit) {
    try {
        tryStores(channelText, name, unit);
    } catch (const DatabaseError& e) {
        throw notWritable(e);
    }
}

void ChannelTable::tryStores(const QString& channelText, bool name, bool unit) {
    // Converted first, so that a text that is no number fails before the file is opened or locked.
    const qint64 td = toInteger(channelText);
    SqliteConnection& db = database();
    const QString doing =
        QCoreApplication::translate("ChannelTable",
                                    "Checking that channel %1 can be stored in the channel table")
            .arg(channelText);
    {
        SqliteStatement kind(db,
                             QStringLiteral("SELECT type FROM main.sqlite_schema "
                                            "WHERE name = 'Kiv_ChanDisplay' COLLATE NOCASE"),
                             doing);
        if (kind.step() && kind.bytes(0) == "view") {
            throw DatabaseError(
                QCoreApplication::translate(
                    "ChannelTable",
                    "%1 failed: Kiv_ChanDisplay in %2 is a view, not a table, so the "
                    "names and units written cannot be stored; make it a table "
                    "(kivmeter table export, then table init)")
                    .arg(doing, tablePath()));
        }
    }
    // The write lock first, as a store takes it; then each store, with a
    // value other than the one there (SQLite writes nothing for the same
    // bytes), so that it needs the journal beside the file as a real store
    // does. The rollback undoes it; so would the next opener after a crash.
    SqliteTransaction transaction(db, doing);
    // Only the fields asked for are tried. The updates go through the view and kiv_store, the same
    // way as a real store, but a channel without a row matches nothing and passes the check.
    for (const auto& [column, wanted] : {std::pair{"name", name}, std::pair{"unit", unit}}) {
        if (!wanted) {
            continue;
        }
        // Puts a zero byte in front of the stored value, so the new value differs whatever was
        // there: AB becomes a zero byte followed by AB, and NULL, which coalesce turns into an
        // empty blob, becomes the zero byte alone.
        SqliteStatement store(
            db,
            QStringLiteral("update Kiv_ChanDisplay set %1=X'00'||coalesce(%1,X'') where td=:td")
                .arg(QLatin1String(column)),
            doing);
        store.bindInteger(":td", td);
        // Stepping to the end is what runs the update; it returns no rows to read.
        while (store.step()) {
        }
    }
    transaction.rollback();
}

QList<ChannelRow> ChannelTable::rows() {
    SqliteConnection& db = database();
    // Reads the real table and not the view, because the view hides rows without a channel number,
    // while here such a row must be reported. Column 0 is the converted number and column 1 the td
    // as stored, kept for the message.
    SqliteStatement statement(
        db,
        QStringLiteral("select kiv_whole(td), td, nameaddr, unitaddr, puaddr, name, unit "
                       "from main.Kiv_ChanDisplay"),
        QCoreApplication::translate("ChannelTable", "Reading the channel table"));
    QList<ChannelRow> rows;
    while (statement.step()) {
        // ChannelRow holds the number as an int, so the range is tested before the cast. A td of
        // "abc" gives NULL and 3000000000 exceeds INT_MAX; either one fails the whole read, so no
        // partial list is returned.
        if (!statement.isInteger(0) || statement.integer(0) < INT_MIN ||
            statement.integer(0) > INT_MAX) {
            throw DatabaseError(
                QCoreApplication::translate(
                    "ChannelTable",
                    "The channel table %1 holds a row whose channel number %2 is not "
                    "a whole number")
                    .arg(tablePath(), ShownText::bytes(statement.bytes(1))));
        }
        rows.append({static_cast<int>(statement.integer(0)), statement.bytes(2), statement.bytes(3),
                     statement.bytes(4), statement.bytes(5), statement.bytes(6)});
    }
    return rows;
}

} // namespace kiv
