/*
 * Edits a channel table in a real SQLite file and looks at the result through a second connection,
 * so that what was not committed would not be seen. A change takes one path:
 * ChannelTableEdit::read() gives rows with their ids, a ChannelSheet over them works out a
 * ChannelChange, and apply() writes it. A sheet is a snapshot, and its indexes count rows in
 * channel order, so after a write the next change needs a fresh one. undo() takes back the last
 * delete or import as long as the file still holds what that change left.
 */
#include "channels/ChannelTableEdit.h"
#include "TableFiles.h"
#include "channels/ChannelSheet.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"
#include "support/SqlFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kiv;
using namespace kiv::test;

namespace {

class ChannelTableEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        make();
    }
    // Channels 1 and 2, the table connected to them.
    void make() {
        // A case that calls make() again still has the table connected, so the connection goes
        // before its file does. On the first call there is no file, and the result of the removal
        // is not looked at.
        table.disconnect();
        QFile::remove(path());
        ChannelTableFile::create(dir.path(), {{1, "0100", "0140", "0180", "AB", "kg"},
                                              {2, "0200", "0240", "0280", "", ""}});
        table.setFolder(dir.path());
        table.connect();
        table.probe();
    }
    QString path() const { return dir.filePath(ChannelTable::kFileName); }
    // Reads the file again at each call, so an index passed to the sheet counts the rows as they
    // stand after the last apply().
    ChannelSheet sheet() { return ChannelSheet(ChannelTableEdit::read(table)); }
    // The table as another program reads it.
    QList<QList<QByteArray>> file() {
        // The casts give the stored bytes whether a column holds text or a blob, and the order by
        // td keeps the expected rows independent of their rowids. The unit text is not compared
        // here.
        return SqlFile(path()).rows("SELECT td, CAST(nameaddr AS BLOB), CAST(unitaddr AS BLOB), "
                                    "CAST(puaddr AS BLOB), CAST(name AS BLOB) "
                                    "FROM Kiv_ChanDisplay ORDER BY td");
    }

    // Declared before the table: the table's initializer needs its path, and members are destroyed
    // in reverse, so the table goes before the folder is deleted.
    QTemporaryDir dir;
    ChannelTable table{dir.path()};
};

TEST_F(ChannelTableEditTest, EveryChangeReachesTheFileAndTheNextRunAtOnce) {
    const QList<StoredChannel> read = ChannelTableEdit::read(table);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].row, (ChannelRow{1, "0100", "0140", "0180", "AB", "kg"}));
    // The id tells rows apart when a change is written, since a channel number can itself be
    // edited or be held by two rows.
    EXPECT_NE(read[0].id, read[1].id);

    // One change of each kind, each in its own transaction, as the window makes them.
    ChannelTableEdit::apply(table, sheet().setAddress(0, FieldKind::Unit, "0150"));
    // Asked of the same connected table without a reconnect or a new probe(): an edit must show in
    // the next lookup.
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("1")).unitaddr, "0150");
    // Index 1 is channel 2, which becomes 5. The new channel below is therefore 6, one past the
    // highest, and stands at index 2.
    ChannelTableEdit::apply(table, sheet().setChannel(1, "5"));
    EXPECT_FALSE(table.CheckChannel(QStringLiteral("2")));
    ChannelTableEdit::apply(table, sheet().addChannel());
    ChannelTableEdit::apply(table, sheet().setAddress(2, FieldKind::Name, "0600"));
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("6")).nameaddr, "0600");
    // Takes out channel 1, so channel 5 moves up to index 0 and is the row the next edit changes.
    ChannelTableEdit::apply(table, sheet().removeChannels({0}));
    // The stored texts stay with their row through its edits.
    ChannelTableEdit::apply(table, sheet().setAddress(0, FieldKind::Name, "0210"));
    EXPECT_EQ(file(), (QList<QList<QByteArray>>{{"5", "0210", "0240", "0280", ""},
                                                {"6", "0600", "", "", ""}}));

    // Replaces all rows: 5 and 6 are gone and 9 is the one row left, its name the same bytes as
    // given.
    ChannelTableEdit::apply(table, ChannelSheet::replaceAll({{9, "0900", "", "", "温", ""}}));
    EXPECT_EQ(file(), (QList<QList<QByteArray>>{{"9", "0900", "", "", "温"}}));
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("9")));
}

TEST_F(ChannelTableEditTest, AFailedWriteChangesNothing) {
    // Each change has a good part (channel 1's unit) and one that fails.
    const struct {
        const char* what;
        // Runs after the sheet was read and before apply(), so the change rests on rows that no
        // longer match the file or cannot be written.
        std::function<void(SqlFile&)> meanwhile; // another program, after the read
        std::function<ChannelChange(const ChannelSheet&)> change;
        const char* because;
    } cases[] = {
        {"the row edited was changed by another program",
         [](SqlFile& other) {
             // Touches another field than the one edited: the whole row is compared with what was
             // read, not just the unit about to be written.
             other.exec("UPDATE Kiv_ChanDisplay SET nameaddr='0900' WHERE td=2");
         },
         [](const ChannelSheet& s) { return s.setAddress(1, FieldKind::Unit, "0250"); },
         "changed or removed by another program"},
        {"the row removed is gone",
         [](SqlFile& other) { other.exec("DELETE FROM Kiv_ChanDisplay WHERE td=2"); },
         [](const ChannelSheet& s) { return s.removeChannels({1}); },
         "changed or removed by another program"},
        {"another program added the new channel",
         [](SqlFile& other) { other.exec("INSERT INTO Kiv_ChanDisplay (td) VALUES (3)"); },
         [](const ChannelSheet& s) { return s.addChannel(); }, "would be on 2 rows"},
        {"the table is locked", [](SqlFile& other) { other.exec("BEGIN IMMEDIATE"); },
         [](const ChannelSheet& s) { return s.setAddress(1, FieldKind::Unit, "0250"); }, "locked"},
    };
    for (const auto& c : cases) {
        // The cases damage or lock the table in turn, so each starts from a new file with channels
        // 1 and 2.
        make();
        const ChannelSheet read = sheet();
        ChannelChange change = c.change(read);
        const ChannelChange good = read.setAddress(0, FieldKind::Unit, "0150");
        // The good edit goes first. Were the parts committed one by one, channel 1's unit would
        // already be 0150 when the later part fails, and the comparison at the end would show it.
        change.edits.prepend(good.edits[0]);
        SqlFile other(path());
        c.meanwhile(other);
        // Taken after the other program's step, so its work counts as the state to keep. A reader
        // still gets in while BEGIN IMMEDIATE is held, as that lock keeps out writers.
        const auto before = SqlFile(path(), SqlFile::Access::ReadOnly)
                                .rows("SELECT * FROM Kiv_ChanDisplay ORDER BY rowid");
        // Without a wait the locked case fails at once instead of after the busy timeout.
        table.setBusyTimeout(0);
        try {
            ChannelTableEdit::apply(table, change);
            ADD_FAILURE() << c.what << ": written";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.because)))
                << c.what << ": " << e.message().toStdString();
        }
        // Frees the lock of the last case. The other cases have no open transaction, and the error
        // SQLite gives for that is not looked at.
        other.exec("ROLLBACK");
        EXPECT_EQ(SqlFile(path()).rows("SELECT * FROM Kiv_ChanDisplay ORDER BY rowid"), before)
            << c.what;
    }
}

TEST_F(ChannelTableEditTest, ATableOfAnotherToolIsEditedAsItStores) {
    // td as text in an untyped column, an address NULL, another as an integer.
    // An open file cannot be removed on every system.
    table.disconnect();
    QFile::remove(path());
    execSql(path(), "CREATE TABLE Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name, unit);"
                    "INSERT INTO Kiv_ChanDisplay VALUES (' 4 ', 1000, NULL, '1080', 'x', 'y');");
    table.connect();
    const ChannelSheet read = sheet();
    ASSERT_EQ(read.size(), 1);
    // The text ' 4 ' becomes 4, the integer 1000 becomes "1000" and NULL becomes an empty address.
    EXPECT_EQ(read.row(0), (ChannelRow{4, "1000", "", "1080", "x", "y"}));
    // The sheet holds converted values, yet the row must still count as unchanged: an edit that
    // compared "" with NULL strictly would be refused as another program's doing.
    ChannelTableEdit::apply(table, read.setAddress(0, FieldKind::Unit, "1040"));
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("4")).unitaddr, "1040");
    EXPECT_EQ(queryBytes(path(), "SELECT name FROM Kiv_ChanDisplay"), "x");
}

// The last import or delete comes back as it was stored, byte for byte and
// in its rows' places, in one transaction; the rest of the file is left
// alone; any other change forgets it, and a table changed meanwhile by
// another program takes nothing back.
TEST_F(ChannelTableEditTest, AnImportOrADeleteIsTakenBackAsItWasStored) {
    // Closed before it goes: Windows removes no file that is open.
    table.disconnect();
    QFile::remove(path());
    execSql(path(), "CREATE TABLE Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name, unit);"
                    "INSERT INTO Kiv_ChanDisplay VALUES (' 4 ', 1000, NULL, '1080', x'C9CF', 'y');"
                    "INSERT INTO Kiv_ChanDisplay VALUES (5, '0500', '0540', '0580', NULL, '');"
                    "INSERT INTO Kiv_ChanDisplay VALUES (6, '0600', '0640', '0680', 'a', 'b');"
                    "CREATE TABLE kivmeter_written (device, td, name);"
                    "INSERT INTO kivmeter_written VALUES (1, 4, 'AB');");
    table.connect();
    // quote() writes NULL, 1000, '1080' and X'C9CF' differently, so a value that came back with
    // another storage class would show, and rowid shows a row put back in another place.
    const QByteArray everything =
        "SELECT rowid, quote(td), quote(nameaddr), quote(unitaddr), quote(puaddr), quote(name), "
        "quote(unit) FROM Kiv_ChanDisplay ORDER BY rowid";
    const auto now = [&] { return SqlFile(path()).rows(everything); };
    const auto beside = [&] { return SqlFile(path()).rows("SELECT * FROM kivmeter_written"); };
    // Lists the tables by name, so that a table left behind by an undo would be noticed.
    const auto tables = [&] {
        return queryBytes(path(), "SELECT group_concat(name) FROM (SELECT name FROM "
                                  "sqlite_schema WHERE type = 'table' ORDER BY name)");
    };
    const auto before = now();
    const auto written = beside();
    EXPECT_EQ(ChannelTableEdit::undoable(table), std::nullopt);

    const struct {
        const char* what;
        std::function<ChannelChange(const ChannelSheet&)> change;
    } cases[] = {{"a delete",
                  [](const ChannelSheet& s) {
                      // Removes channels 4 and 6 and leaves 5 between them, so the undo has to put
                      // rows back on both sides of one that stayed.
                      return s.removeChannels({0, 2});
                  }},
                 {"an import", [](const ChannelSheet&) {
                      return ChannelSheet::replaceAll(
                          {{4, "0100", "", "", "", ""}, {9, "", "", "", "", ""}});
                  }}};
    for (const auto& c : cases) {
        ChannelChange change = c.change(sheet());
        // This text comes back from undoable() to name the change that can be taken back.
        change.what = QString::fromUtf8(c.what);
        ChannelTableEdit::apply(table, change);
        EXPECT_NE(now(), before) << c.what;
        EXPECT_EQ(ChannelTableEdit::undoable(table), QString::fromUtf8(c.what));
        ChannelTableEdit::undo(table);
        EXPECT_EQ(now(), before) << c.what;
        EXPECT_EQ(beside(), written) << c.what;
        EXPECT_EQ(tables(), "Kiv_ChanDisplay,kivmeter_written") << c.what;
        // An undo is used up once done; there is no second step back. The next case then starts
        // from the restored table.
        EXPECT_EQ(ChannelTableEdit::undoable(table), std::nullopt) << c.what;
        EXPECT_TRUE(table.CheckChannel(QStringLiteral("4"))) << c.what;
    }

    // Another change forgets what was kept.
    ChannelTableEdit::apply(table, sheet().removeChannels({1}));
    ASSERT_TRUE(ChannelTableEdit::undoable(table));
    // A plain edit of channel 4 after channel 5 was deleted: from here the delete can no longer be
    // undone.
    ChannelTableEdit::apply(table, sheet().setAddress(0, FieldKind::Unit, "1040"));
    EXPECT_EQ(ChannelTableEdit::undoable(table), std::nullopt);

    // A row the import added, gone since: nothing is taken back.
    ChannelTableEdit::apply(table, ChannelSheet::replaceAll({{8, "0800", "", "", "", ""}}));
    const auto imported = now();
    // Runs on a connection of its own, as another program would.
    execSql(path(), "DELETE FROM Kiv_ChanDisplay WHERE td = 8");
    const auto meanwhile = now();
    EXPECT_THROW(ChannelTableEdit::undo(table), DatabaseError);
    EXPECT_EQ(now(), meanwhile);
    // The refused undo keeps what it had stored, so it is still on offer.
    EXPECT_TRUE(ChannelTableEdit::undoable(table));
    EXPECT_NE(imported, meanwhile);
}

} // namespace
