/*
 * Runs ChannelTable against real SQLite files, some made by ChannelTableFile::create() and others
 * by raw SQL, the sqlite3 shell or plain bytes, to pin down what it accepts and how it fails. A
 * file is made first, then connect() opens the way to it without judging it, and probe() throws
 * when it is no usable channel table. Lookups and stores then take the channel as text. Results
 * are mostly checked through a separate connection, which sees committed data alone. Locks and
 * permissions are set up from outside the table under test, and failures are expected as
 * DatabaseError with a telling message.
 */
#include "channels/ChannelTable.h"
#include "TableFiles.h"
#include "channels/ChannelTableFile.h"
#include "channels/WrittenChannel.h"
#include "common/Gb2312.h"
#include "support/DamagedTable.h"
#include "support/SqlFile.h"
#include "support/TextBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kiv;
using namespace kiv::test;

namespace {

using kiv::test::gb;

class ChannelTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(ChannelTable::kFileName); }
    void make(const QList<ChannelRow>& rows) { ChannelTableFile::create(dir.path(), rows); }
    // Comes after the file is made. It does not probe, so a test that depends on the probe calls
    // it itself.
    void open() {
        table.setParameters(pathLines(dir.path()));
        table.connect();
    }
    // Asks the file and not the table under test, so a store left uncommitted would not be seen
    // here.
    QByteArray stored(const char* sql) { return queryBytes(path(), sql); }

    QTemporaryDir dir;
    ChannelTable table{dir.path()};
};

// Channel 0 has blanks, a tab and a line end around its addresses, 5 has a trailing H and an empty
// unit address, and 7 stands on two rows with different addresses. Tests count on these rows and
// on their order.
const QList<ChannelRow> kRows = {
    {0, " 0100 ", "\t0140", "0180\r\n", "", ""},
    {5, "1000H", "", "1080", "", ""},
    {7, "2000", "2040", "2080", "", ""},
    {7, "3000", "3040", "3080", "", ""},
};

TEST_F(ChannelTableTest, ChecksAndReadsChannelsIncludingZeroAndDuplicates) {
    make(kRows);
    open();
    ASSERT_NO_THROW(table.probe());
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("0")));
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("7")));
    EXPECT_FALSE(table.CheckChannel(QStringLiteral("3")));
    // A negative number is still a whole number: the answer is that no such row exists, not a
    // ConversionError.
    EXPECT_FALSE(table.CheckChannel(QStringLiteral("-7")));

    const ChannelAddresses zero = table.ReadChannelAddresses(QStringLiteral("0"));
    // A lookup trims the blanks, the tab and the line end around an address; the stored text keeps
    // them.
    EXPECT_EQ(zero.nameaddr, "0100");
    EXPECT_EQ(zero.unitaddr, "0140");
    EXPECT_EQ(zero.puaddr, "0180");
    const ChannelAddresses five = table.ReadChannelAddresses(QStringLiteral("5"));
    EXPECT_EQ(five.nameaddr, "1000H");
    EXPECT_EQ(five.unitaddr, "");
    // With two rows for a channel, the lookup gives the first, 2000 and not 3000.
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("7")).nameaddr, "2000");
    // A missing channel is a plain false from CheckChannel() but an error here, so callers check
    // before they read.
    EXPECT_THROW(table.ReadChannelAddresses(QStringLiteral("3")), DatabaseError);
}

TEST_F(ChannelTableTest, ChannelTextMustBeAWholeNumberAsTyped) {
    make(kRows);
    open();
    // Channel text is not trimmed, unlike an address, and hexadecimal or decimal-point forms are
    // refused even where their value is whole.
    for (const char* text : {" 5", "5 ", "x", "", "0x5", "5.0"}) {
        EXPECT_THROW(table.CheckChannel(QString::fromLatin1(text)), ConversionError) << text;
        // A store refuses the same texts, so a bad channel is not mistaken for one without rows,
        // which would return 0.
        EXPECT_THROW(table.StoreDisplayName(QString::fromLatin1(text), "A"), ConversionError);
    }
}

TEST_F(ChannelTableTest, StoresUpdateEveryMatchingRowAsBytes) {
    make(kRows);
    // Each row is written once by a store, however many rows share its channel.
    execSql(path(), "CREATE TABLE writes (td); CREATE TRIGGER counted AFTER UPDATE ON "
                    "Kiv_ChanDisplay BEGIN INSERT INTO writes VALUES (NEW.td); END;");
    open();
    const QByteArray name = gb("温度");
    // Each store says how many rows it changed: a run takes none as a failure.
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("7"), name), 2);
    EXPECT_EQ(stored("select count(*) from writes"), "2");
    EXPECT_EQ(table.StoreDisplayUnit(QStringLiteral("0"), gb("℃")), 1);
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("3"), "XX"), 0);    // no row: nothing changes
    // Rows matched are counted, not rows whose text differs, so repeating a store does not look
    // like a failure.
    EXPECT_EQ(table.StoreDisplayUnit(QStringLiteral("0"), gb("℃")), 1); // the same text again

    // The hex is the four GB2312 bytes of the name. They are kept as a blob, so SQLite does not
    // treat them as text in the database's encoding.
    EXPECT_EQ(stored("select count(*) from Kiv_ChanDisplay where td=7 and name=x'CEC2B6C8' "
                     "and typeof(name)='blob'"),
              "2");
    // Two names in the whole table, both on channel 7: the store to channel 3 and the rows of 0
    // and 5 added none.
    EXPECT_EQ(stored("select count(*) from Kiv_ChanDisplay where length(name)>0"), "2");
    EXPECT_EQ(stored("select unit from Kiv_ChanDisplay where td=0"), gb("℃"));
    EXPECT_EQ(stored("select count(*) from Kiv_ChanDisplay where length(unit)>0"), "1");

    const QList<ChannelRow> rows = table.rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].name, name);
    EXPECT_EQ(rows[3].name, name);
    EXPECT_EQ(rows[0].nameaddr, " 0100 "); // rows() gives the table as stored
}

// Given the meter, a store records the text beside the channel table: per
// device and channel, each field with its time; the print unit in the record
// alone. A store that reaches no row records nothing.
TEST_F(ChannelTableTest, AStoreRecordsWhatEachMeterHolds) {
    make(kRows);
    open();
    EXPECT_FALSE(table.hasWrittenRecord());
    table.checkRecordWritable();
    EXPECT_FALSE(table.hasWrittenRecord()); // the check leaves the file as it was
    // Channel 5 is written on devices 2 and 1 in that order, so the list below also shows that
    // records come sorted by device.
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("5"), "AB", WrittenTo{2, DisplayModel::c_vfd}),
              1);
    EXPECT_EQ(table.StoreDisplayUnit(QStringLiteral("5"), "kg", WrittenTo{2, DisplayModel::c_vfd}),
              1);
    table.storePrintUnit(QStringLiteral("5"), "kg", WrittenTo{2, DisplayModel::c_vfd});
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("5"), "CD", WrittenTo{1, DisplayModel::r_vfd}),
              1);
    // Channel 3 has no row, so the store returns 0 and must leave no third record.
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("3"), "XX", WrittenTo{1, DisplayModel::r_vfd}),
              0);
    EXPECT_TRUE(table.hasWrittenRecord());
    const QList<WrittenChannel> all = table.written();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].device, 1);
    // Nothing was written to unit or print unit on device 1: they are absent, which is not the
    // same as empty.
    EXPECT_EQ(all[0].texts, (ChannelTexts{"CD", std::nullopt, std::nullopt}));
    EXPECT_EQ(all[1].device, 2);
    EXPECT_EQ(all[1].channel, 5);
    EXPECT_EQ(all[1].model, DisplayModel::c_vfd);
    EXPECT_EQ(all[1].texts, (ChannelTexts{"AB", "kg", "kg"}));
    EXPECT_EQ(all[1].printUnitAt.size(), 19) << all[1].printUnitAt.toStdString();
    // With a device given, the list is narrowed to that device's records.
    EXPECT_EQ(table.written(2).size(), 1);
    // The channel table has the last text written to the channel, whatever the meter.
    EXPECT_EQ(stored("select name from Kiv_ChanDisplay where td=5"), "CD");
    // The model is kept as text, not as the number behind the enum.
    EXPECT_EQ(stored("select typeof(model) from Kiv_ChanWritten where device=2"), "text");
}

TEST_F(ChannelTableTest, ResultsHoldNoLockAndWritesAreCommittedAtOnce) {
    make(kRows);
    open();
    // With no waiting, a lock left by either side fails the test at once.
    table.setBusyTimeout(0);
    // These three calls each run a query. One left unfinished would keep its read lock, and the
    // COMMIT of the other program below would fail.
    table.probe();
    table.ReadChannelAddresses(QStringLiteral("5"));
    table.CheckChannel(QStringLiteral("5"));
    {
        SqlFile other(path()); // a second program holding the table
        EXPECT_EQ(other.exec("BEGIN IMMEDIATE; UPDATE Kiv_ChanDisplay SET puaddr='9999' "
                             "WHERE td=5; COMMIT"),
                  SQLITE_OK);
    }
    table.StoreDisplayName(QStringLiteral("5"), "AB");
    EXPECT_EQ(stored("select name from Kiv_ChanDisplay where td=5"), "AB");
    // The address changed by the other program is read from the file, so no earlier result is
    // kept.
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("5")).puaddr, "9999");
}

// Lookups go through an index on td. The program makes it with a table of its
// own; a table made by another tool gets it at the first store, when the
// program writes the table anyway, and never from a mere look.
TEST_F(ChannelTableTest, TheChannelIndexComesWithTheTableOrWithTheFirstStore) {
    const char* const indexes =
        "select count(*) || ':' || coalesce(group_concat(name), '') from sqlite_schema "
        "where type='index'";
    const struct {
        const char* what;
        const char* foreignSchema; // nullptr: made by table init
        // The indexes after probing, looking up and checking for writability, then after the first
        // stores, each written as a count, a colon and the names.
        const char* before;
        const char* after;
    } cases[] = {
        {"made by table init", nullptr, "1:Kiv_ChanDisplay_td", "1:Kiv_ChanDisplay_td"},
        {"another tool's table",
         "CREATE TABLE Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name, unit)",
         "0:", "1:Kiv_ChanDisplay_td"},
        {"another tool's index on td",
         "CREATE TABLE Kiv_ChanDisplay (td INTEGER, nameaddr, unitaddr, puaddr, name, unit);"
         "CREATE INDEX by_channel ON Kiv_ChanDisplay (td, nameaddr)",
         "1:by_channel", "1:by_channel"},
        {"another tool's index led by another column",
         "CREATE TABLE Kiv_ChanDisplay (td INTEGER, nameaddr, unitaddr, puaddr, name, unit);"
         "CREATE INDEX by_address ON Kiv_ChanDisplay (nameaddr, td)",
         "1:by_address", "2:by_address,Kiv_ChanDisplay_td"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString file = folder.filePath(ChannelTable::kFileName);
        if (c.foreignSchema == nullptr) {
            ChannelTableFile::create(folder.path(), kRows);
        } else {
            execSql(file, c.foreignSchema);
            for (const ChannelRow& row : kRows) {
                // Keeps the channel numbers of kRows, channel 7 twice, but gives all rows the same
                // address, as this test looks at td alone.
                execSql(file, QByteArray("INSERT INTO Kiv_ChanDisplay VALUES (") +
                                  QByteArray::number(row.td) + ", '2000', '', '', '', '')");
            }
        }
        ChannelTable t(folder.path());
        t.setParameters(pathLines(folder.path()));
        t.connect();
        t.probe();
        EXPECT_TRUE(t.CheckChannel(QStringLiteral("7")));
        t.ReadChannelAddresses(QStringLiteral("5"));
        // The writability check comes close to a store, yet it must not add the index either.
        t.checkWritable(QStringLiteral("5"), true, true);
        EXPECT_EQ(queryBytes(file, indexes), c.before) << c.what;
        // Channel 7 has two rows: the index must not be unique.
        t.StoreDisplayName(QStringLiteral("7"), "AB");
        t.StoreDisplayUnit(QStringLiteral("5"), "kg");
        // An index that starts with td already serves the lookup, so none is added. One on
        // (nameaddr, td) cannot find a td directly, so a second index appears.
        EXPECT_EQ(queryBytes(file, indexes), c.after) << c.what;
        // x'4142' is "AB". Both rows of channel 7 have it, so the store that made the index also
        // did its own work.
        EXPECT_EQ(queryBytes(file, "select count(*) from Kiv_ChanDisplay where name=x'4142'"), "2")
            << c.what;
        EXPECT_TRUE(t.CheckChannel(QStringLiteral("7"))) << c.what;
    }
}

// td declared as anything another tool may give it, holding numbers as text.
class ForeignColumnType : public ChannelTableTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(ForeignColumnType, TdComparesAsAWholeNumber) {
    // The declared type sets the column's affinity, and with it what is stored: under TEXT the
    // number 8 becomes '8', under INTEGER the text '5' becomes 5, and without a type both stay as
    // inserted. The comparison must give the same answers for all of them.
    execSql(path(), QByteArray("CREATE TABLE Kiv_ChanDisplay (td ") + GetParam() +
                        ", nameaddr TEXT, unitaddr TEXT, puaddr TEXT, name TEXT, unit TEXT);"
                        "INSERT INTO Kiv_ChanDisplay VALUES ('5', '1000', '', '', '', '');"
                        "INSERT INTO Kiv_ChanDisplay VALUES (' 7 ', '2000', '', '', '', '');"
                        "INSERT INTO Kiv_ChanDisplay VALUES (8, '3000', '', '', '', '');"
                        "INSERT INTO Kiv_ChanDisplay VALUES (9.0, '4000', '', '', '', '');"
                        "INSERT INTO Kiv_ChanDisplay VALUES ('abc', '5000', '', '', '', '');");
    open();
    table.probe();
    for (const char* channel : {"5", "7", "8", "9"}) {
        EXPECT_TRUE(table.CheckChannel(QString::fromLatin1(channel))) << channel;
    }
    EXPECT_FALSE(table.CheckChannel(QStringLiteral("0"))); // 'abc' is no number, not 0
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("7")).nameaddr, "2000");
    // One row for ' 7 ': the store has to find padded text just as the lookup does.
    EXPECT_EQ(table.StoreDisplayName(QStringLiteral("7"), gb("通道")), 1);
    EXPECT_EQ(table.StoreDisplayUnit(QStringLiteral("5"), "kPa"), 1);
    EXPECT_EQ(stored("select name from Kiv_ChanDisplay where nameaddr='2000'"), gb("通道"));
    EXPECT_EQ(stored("select unit from Kiv_ChanDisplay where nameaddr='1000'"), "kPa");
    // Two rows in all, those of channels 7 and 5, so the loose comparison has not reached other
    // rows.
    EXPECT_EQ(stored("select count(*) from Kiv_ChanDisplay where length(name)>0 or length(unit)>0"),
              "2");
    EXPECT_THROW(table.rows(), DatabaseError); // the 'abc' row cannot be listed as a channel
}

// SQLite gives VARCHAR(4) TEXT affinity because the name contains CHAR, and does not enforce the
// length.
INSTANTIATE_TEST_SUITE_P(DeclaredTypes, ForeignColumnType,
                         ::testing::Values("INTEGER", "TEXT", "", "BLOB", "NUMERIC", "VARCHAR(4)"));

// A spreadsheet's CSV export, in GB2312, imported by the sqlite3 shell: every
// column TEXT, td included.
TEST_F(ChannelTableTest, ReadsGb2312FromTextColumnsMadeByTheSqliteShell) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        GTEST_SKIP() << "the sqlite3 shell is not installed";
    }
    QFile csv(dir.filePath(QStringLiteral("export.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The header line names the columns: the shell creates the missing table from it, with the
    // data in TEXT columns.
    csv.write("td,nameaddr,unitaddr,puaddr,name,unit\r\n3,1000,1040,1080," + gb("压力") + "," +
              gb("兆帕") + "\r\n");
    // Closed first so that the buffered bytes are on disk when the shell reads the file.
    csv.close();
    QProcess process;
    process.start(shell,
                  {path(), QStringLiteral(".import --csv %1 Kiv_ChanDisplay").arg(csv.fileName())});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Makes sure the import gave the text columns this test is about; with other types the checks
    // below would prove little.
    ASSERT_EQ(stored("select typeof(name) || typeof(td) from Kiv_ChanDisplay"), "texttext");

    open();
    ASSERT_TRUE(table.CheckChannel(QStringLiteral("3")));
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("3")).unitaddr, "1040");
    QList<ChannelRow> rows = table.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, gb("压力"));
    EXPECT_EQ(rows[0].unit, gb("兆帕"));
    // The store puts a blob in a column where the import left text, and rows() must return the
    // bytes unchanged from both.
    table.StoreDisplayName(QStringLiteral("3"), gb("温度"));
    EXPECT_EQ(table.rows()[0].name, gb("温度"));
}

struct BadFile {
    const char* what;
    // Fills a fresh folder with the bad file, or leaves it empty.
    std::function<void(const QString& folder)> make;
    // Part of the message expected from probe().
    const char* expected;
};

TEST_F(ChannelTableTest, ProbeRefusesWhatIsNoChannelTableAndCreatesNothing) {
    // Writes the bytes as the table's file. The file is closed when the lambda returns, before the
    // probe opens it.
    const auto file = [](const QString& folder, const QByteArray& bytes) {
        QFile f(folder + u'/' + ChannelTable::kFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QList<BadFile> cases = {
        {"no file", [](const QString&) {}, "holds no channel table"},
        {"empty file", [&](const QString& f) { file(f, ""); }, "empty file"},
        {"text file", [&](const QString& f) { file(f, "td,nameaddr\n1,1000\n"); }, "not an SQLite"},
        {"other table",
         [](const QString& f) {
             execSql(f + QStringLiteral("/Kiv_ChanDisplay.db"), "CREATE TABLE other (td INTEGER)");
         },
         "holds no table Kiv_ChanDisplay"},
        {"missing column",
         [](const QString& f) {
             execSql(f + QStringLiteral("/Kiv_ChanDisplay.db"),
                     "CREATE TABLE Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name)");
         },
         "lacks the column(s) unit"},
        {"damaged",
         [&](const QString& f) {
             // The 16 bytes are the SQLite signature with its closing zero, which needs the
             // explicit length. With 4080 filler bytes that makes 4096, so the file starts like a
             // database but has no usable header after it.
             file(f, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5A'));
         },
         "not a channel table"},
        {"a folder in its place", [](const QString& f) { QDir(f).mkdir(ChannelTable::kFileName); },
         "is not a file"},
        // Reads as rows without an error, the channel numbers of a page lost.
        {"a page of rows zeroed",
         [](const QString& f) { writeDamagedTable(f, Damage::ZeroedRows); },
         "is damaged (SQLite's integrity check: On tree page"},
        {"cut short", [](const QString& f) { writeDamagedTable(f, Damage::CutShort); },
         "is damaged"},
    };
    for (const BadFile& c : cases) {
        QTemporaryDir folder;
        c.make(folder.path());
        // Hidden files count too. An open that creates missing files, or a journal left behind,
        // would change this list.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        ChannelTable t(folder.path());
        // Outside the try: connect() has to accept even a bad file, and the refusal comes from
        // probe().
        t.connect();
        try {
            t.probe();
            ADD_FAILURE() << c.what << ": the probe succeeded";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.expected)))
                << c.what << ": " << e.message().toStdString();
        }
        t.disconnect();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before) << c.what;
    }
    // A missing folder is handled the same way, and neither call creates it.
    ChannelTable missingFolder(dir.filePath(QStringLiteral("none")));
    missingFolder.connect();
    EXPECT_THROW(missingFolder.probe(), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
}

TEST_F(ChannelTableTest, ReadOnlyFileOrFolderFailsTheStoreAndChangesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's permissions do not keep files out on Windows";
#endif
    make(kRows);
    // A temporary folder is open to its owner alone. Letting others in as well leaves the file's
    // own permissions as the one thing in the way.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    // Returns 0 for the expected read-only error, 4 for another database error, 2 if the channel
    // is not found and 3 if the store went through, so a failure tells how far it came.
    const auto tryStore = [&] {
        ChannelTable t(dir.path());
        t.connect();
        try {
            t.probe();
            if (!t.CheckChannel(QStringLiteral("5"))) {
                return 2;
            }
            t.StoreDisplayName(QStringLiteral("5"), "AB");
            return 3;
        } catch (const DatabaseError& e) {
            return e.message().contains(QStringLiteral("read-only")) ? 0 : 4;
        }
    };
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadOther);
    // Run without privileges, because a superuser could write the file in spite of its
    // permissions.
    EXPECT_EQ(withoutPrivileges(tryStore), 0) << "read-only file";

    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                      QFile::WriteOther);
    // Now the file is writable but its folder is not. SQLite creates its rollback journal beside
    // the database, so the store must fail here too.
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(withoutPrivileges(tryStore), 0) << "read-only folder";
    // Gives the owner write access again; without it the temporary folder could not be cleaned up.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(stored("select count(*) from Kiv_ChanDisplay where length(name)>0"), "0");
}

TEST_F(ChannelTableTest, LockedTableFailsClearlyAndWorksOnceReleased) {
    make(kRows);
    open();
    table.setBusyTimeout(0);
    table.probe();
    {
        SqlFile other(path()); // a second program holding the table
        // An exclusive transaction with a write in it keeps readers out as well, so the lookup
        // further down fails like the store.
        ASSERT_EQ(other.exec("BEGIN EXCLUSIVE; UPDATE Kiv_ChanDisplay SET unit='x'"), SQLITE_OK);
        try {
            table.StoreDisplayName(QStringLiteral("5"), "AB");
            ADD_FAILURE() << "stored into a locked table";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("locked by another program")))
                << e.message().toStdString();
        }
        EXPECT_THROW(table.CheckChannel(QStringLiteral("5")), DatabaseError);
        other.exec("ROLLBACK");
    }
    // The same connection is used again without reconnecting: the failed calls must not have left
    // it in a broken state.
    table.StoreDisplayName(QStringLiteral("5"), "AB");
    // Four rows give three separators, with AB on the second row, channel 5. group_concat() skips
    // NULL, so this also shows that the other names are empty texts.
    EXPECT_EQ(stored("select group_concat(name, '|') from Kiv_ChanDisplay"), "|AB||");
}

} // namespace

namespace {

// Whether the check passes, or the first words of its reason.
int checkWritableIn(const QString& folder, const char* reason) {
    ChannelTable t(folder);
    t.setBusyTimeout(0);
    t.connect();
    try {
        t.probe();
        t.checkWritable(QStringLiteral("5"), true, true);
        return 1;
    } catch (const DatabaseError& e) {
        return e.message().contains(QString::fromLatin1(reason)) ? 0 : 2;
    }
}

} // namespace

TEST_F(ChannelTableTest, TheWriteCheckFindsWhatAStoreWouldMeetAndChangesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's permissions do not keep files out on Windows";
#endif
    make(kRows);
    // Gives channel 5 a name and a unit before the check, so that a trial write which altered or
    // cleared either would show.
    execSql(path(), "UPDATE Kiv_ChanDisplay SET name = X'B0A1', unit = 'kg' WHERE td = 5");
    // The reason is not used when the check passes, so it is left empty.
    EXPECT_EQ(checkWritableIn(dir.path(), ""), 1);
    EXPECT_EQ(stored("select hex(name) || unit from Kiv_ChanDisplay where td = 5"), "B0A1kg");
    // A journal still there would mean that the check had left a transaction open or unfinished.
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral("-journal")));

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadOther);
    EXPECT_EQ(withoutPrivileges([&] { return checkWritableIn(dir.path(), "read-only"); }), 0)
        << "read-only file";
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                      QFile::WriteOther);
    // The file can be written again, so the refusal now comes from the folder, where no journal
    // can be created.
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(withoutPrivileges([&] { return checkWritableIn(dir.path(), "read-only"); }), 0)
        << "read-only folder";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    {
        SqlFile other(path()); // a second program holding the table
        // This lock still lets readers in, so probe() gets through and it is checkWritable() that
        // meets it.
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_EQ(checkWritableIn(dir.path(), "locked by another program"), 0);
        other.exec("ROLLBACK");
    }
    // The view can be read like the table, but SQLite takes no UPDATE on a view without a trigger
    // for it, so a look at the columns would not reveal the problem.
    execSql(path(), "ALTER TABLE Kiv_ChanDisplay RENAME TO rows; "
                    "CREATE VIEW Kiv_ChanDisplay AS SELECT * FROM rows");
    EXPECT_EQ(checkWritableIn(dir.path(), "is a view, not a table"), 0);
    // The data is now in the renamed table, so it is read from there.
    EXPECT_EQ(stored("select hex(name) || unit from rows where td = 5"), "B0A1kg");
}

// A folder or a table file reached through a symbolic link is used like any
// other path: a linked data folder or home is common.
TEST_F(ChannelTableTest, LinkedFoldersAndFilesAreFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "Qt makes shortcuts, not links, on Windows";
#endif
    make(kRows);
    QTemporaryDir links;
    const QString linkedFolder = links.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QFile::link(dir.path(), linkedFolder));
    QDir(links.path()).mkdir(QStringLiteral("file"));
    const QString fileFolder = links.filePath(QStringLiteral("file"));
    // Here the folder is real and just the file in it is a link.
    ASSERT_TRUE(QFile::link(path(), fileFolder + u'/' + ChannelTable::kFileName));
    for (const QString& folder : {linkedFolder, fileFolder}) {
        ChannelTable t(folder);
        t.connect();
        ASSERT_NO_THROW(t.probe()) << folder.toStdString();
        EXPECT_TRUE(t.CheckChannel(QStringLiteral("5")));
        EXPECT_NO_THROW(t.checkWritable(QStringLiteral("5"), true, true));
        // Different texts for the two ways in: AB through the linked folder, then CD through the
        // linked file. CD in the original file at the end shows that the second store went to the
        // target.
        t.StoreDisplayName(QStringLiteral("5"), folder == linkedFolder ? "AB" : "CD");
    }
    EXPECT_EQ(stored("select name from Kiv_ChanDisplay where td = 5"), "CD");
    // The store must write through the link and not put a file of its own in its place, which
    // would part the two from then on.
    EXPECT_TRUE(QFileInfo(fileFolder + u'/' + ChannelTable::kFileName).isSymLink());
}
