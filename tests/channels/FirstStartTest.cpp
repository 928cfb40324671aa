/*
 * Runs FirstStart::connect against a temporary data folder and checks which way it takes: building
 * a table from an address list or a Paradox file, using a folder named by the user, opening the
 * table already there, or ending without one. Two scripts feed it: ScriptedTableDialogs answers
 * the start choice, the file dialog and the question whether to write the rows, while
 * ScriptedDialogs records messages and answers prompts. Both are filled before start() and
 * inspected after it. What was really written is read back through a second ChannelTable, apart
 * from the one under test.
 */
#include "channels/FirstStart.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"
#include "channels/LegacyImport.h"
#include "common/TextRules.h"
#include "support/ParadoxFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTableDialogs.h"
#include "support/TextBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

using namespace kiv;
using namespace kiv::test;

namespace {

using Choice = TableDialogs::StartChoice;

const QString kCannotConnect =
    QStringLiteral("无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!");

// The rows expected from list-utf8.csv, list-gbk.csv and legacy.db alike. The name is held as GB
// bytes whatever the source used, so the UTF-8 list only matches if it was converted on the way
// in.
const QList<ChannelRow> kList = {{1, "0100", "0140", "0180", "", ""},
                                 {2, "0200", "0240", "0280", gb("温度"), ""}};

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        table.setFolder(folder());
        write("list-utf8.csv", "td,nameaddr,unitaddr,puaddr,name\n1,0100,0140,0180,\n"
                               "2,0200,0240,0280,温度\n");
        write("list-gbk.csv", "td,nameaddr,unitaddr,puaddr,name\r\n1,0100,0140,0180,\r\n"
                              "2,0200,0240,0280," +
                                  gb("温度") + "\r\n");
        // A display name takes 40 hex addresses, as in 0100-013F. Starting at FFF0 it would end at
        // 1002F, beyond the four-digit range, so this list has to be refused.
        write("no-room.csv", "td,nameaddr,unitaddr,puaddr\n1,FFF0,0140,0180\n");
        write("no-text.csv", "\xFF\xFE\x00\x01");
        ASSERT_TRUE(writeParadox(
            file("legacy.db"), channelColumns(pxfShort, 2),
            {{1L, QByteArray("0100"), QByteArray("0140"), QByteArray("0180"), {}, {}},
             {2L, QByteArray("0200"), QByteArray("0240"), QByteArray("0280"), gb("温度"), {}}}));
        // Channel 9 occurs in no other table here, so finding it proves that this folder's table
        // is the one in use.
        ChannelTableFile::create(file("elsewhere"), {{9, "0900", "0940", "0980", "", ""}});
    }
    // The user's data folder, not made yet.
    QString folder() const { return dir.filePath("data/kivmeter"); }
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The file's folder has to exist already, because QFile::open makes no folders; a path below
    // "data" works only once the data folder is made.
    void write(const char* name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Each call builds a new FirstStart, but the table and both dialog scripts are the fixture's,
    // so their state carries over from one start to the next unless startAfresh() clears it.
    bool start() { return FirstStart(table, dialogs, tableDialogs).connect(); }
    // As before the very first start: no data folder, nothing asked yet.
    void startAfresh() {
        // Only the data folder goes; the source files written by SetUp lie beside it and stay for
        // the next case. Both scripts are replaced by empty ones, so answers must be set after
        // this call, not before.
        QDir(dir.filePath("data")).removeRecursively();
        dialogs = ScriptedDialogs();
        tableDialogs = ScriptedTableDialogs();
        table.disconnect();
        table.setFolder(folder());
    }
    // Opens the data folder's table anew, so the rows come from the file on disk and not from
    // anything the tested table remembers.
    QList<ChannelRow> made() {
        ChannelTable check(folder());
        check.connect();
        return check.rows();
    }

    // Must stay above the table: members are built in the order of declaration, and folder() in
    // the table's initializer already uses dir.
    QTemporaryDir dir;
    ChannelTable table{folder()};
    ScriptedDialogs dialogs;
    ScriptedTableDialogs tableDialogs;
};

TEST_F(FirstStartTest, WithoutATableTheChoiceLeadsToOneOrEndsTheProgram) {
    // Answers are used in order, and a case lists only those it should need. Quit takes no file,
    // and a list refused before its rows are shown takes no answer in writes. After a cancelled
    // file dialog, an unusable file or declined rows the start choice comes again, which is why
    // those cases have a second choice.
    const struct {
        const char* what;
        QList<Choice> choices;
        QList<const char*> files; // nullptr: the file dialog cancelled
        QList<bool> writes;
        bool started;
        bool made;               // the table in the data folder, from kList
        QStringList messages;    // how each message begins
        const char* mentions;    // what the last message names
        const char* shownSource; // how the rows shown say they were read
    } cases[] = {
        {"the address list in UTF-8",
         {Choice::FromAddressList},
         {"list-utf8.csv"},
         {true},
         true,
         true,
         {"通道表已建立"},
         nullptr,
         "list-utf8.csv (UTF-8)"},
        {"the address list in GBK",
         {Choice::FromAddressList},
         {"list-gbk.csv"},
         {true},
         true,
         true,
         {"通道表已建立"},
         nullptr,
         "list-gbk.csv (GB18030)"},
        {"a Paradox table",
         {Choice::ImportParadox},
         {"legacy.db"},
         {true},
         true,
         true,
         {"通道表已建立"},
         "2 个通道",
         "legacy.db (Paradox)"},
        {"quit", {Choice::Quit}, {}, {}, false, false, {}, nullptr, nullptr},
        {"no file chosen, then quit",
         {Choice::FromAddressList, Choice::Quit},
         {nullptr},
         {},
         false,
         false,
         {},
         nullptr,
         nullptr},
        {"the rows not written, then quit",
         {Choice::FromAddressList, Choice::Quit},
         {"list-utf8.csv"},
         {false},
         false,
         false,
         {},
         nullptr,
         "list-utf8.csv (UTF-8)"},
        {"a list that leaves a field no room, then quit",
         {Choice::FromAddressList, Choice::Quit},
         {"no-room.csv"},
         {},
         false,
         false,
         {"地址表中有通道不能用"},
         "通道 1 的显示名称地址不能用",
         nullptr},
        {"a file that is no text, then the list",
         {Choice::FromAddressList, Choice::FromAddressList},
         {"no-text.csv", "list-utf8.csv"},
         {true},
         true,
         true,
         {"地址表读不出", "通道表已建立"},
         "2 个通道",
         "list-utf8.csv (UTF-8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        tableDialogs.choices = c.choices;
        for (const char* name : c.files) {
            // A null name becomes nullopt, the answer of a file dialog closed without a choice.
            tableDialogs.files << (name ? std::optional<QString>(file(name)) : std::nullopt);
        }
        tableDialogs.writes = c.writes;

        EXPECT_EQ(start(), c.started);
        // One entry is recorded each time the start choice is asked, so the length shows that
        // every scripted choice was used and none was asked for beyond them. The data folder is
        // offered each time, even though it does not exist yet.
        EXPECT_EQ(tableDialogs.startFolders, QStringList(c.choices.size(), folder()));
        EXPECT_TRUE(dialogs.prompts.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), c.messages.size());
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            EXPECT_TRUE(dialogs.messages[i].text.startsWith(c.messages[i]))
                << dialogs.messages[i].text.toStdString();
            EXPECT_EQ(dialogs.messages[i].caption, kMessageCaption);
        }
        if (c.mentions != nullptr) {
            EXPECT_TRUE(dialogs.messages.back().text.contains(QString::fromUtf8(c.mentions)))
                << dialogs.messages.back().text.toStdString();
        }
        if (c.shownSource != nullptr) {
            // In the case with two files only the second gets this far; the unreadable one is
            // turned down before any rows are shown.
            ASSERT_EQ(tableDialogs.shown.size(), 1);
            EXPECT_EQ(tableDialogs.shown[0].rows, kList);
            EXPECT_TRUE(tableDialogs.shown[0].text.contains(file(c.shownSource)))
                << tableDialogs.shown[0].text.toStdString();
            // The user is told where the table will go as well as where the rows came from.
            EXPECT_TRUE(tableDialogs.shown[0].text.contains(table.tablePath()));
        } else {
            EXPECT_TRUE(tableDialogs.shown.isEmpty());
        }
        EXPECT_EQ(table.connected(), c.started);
        if (c.made) {
            EXPECT_EQ(made(), kList);
            EXPECT_TRUE(table.CheckChannel(QStringLiteral("2")));
        } else {
            // Without a start there must be no half-made table either, or the next start would
            // take it for an existing one.
            EXPECT_FALSE(QFileInfo::exists(table.tablePath()));
        }
    }
}

TEST_F(FirstStartTest, AnotherFolderIsTheSystemsMessageAndPrompt) {
    tableDialogs.choices = {Choice::OtherFolder};
    dialogs.answerPrompts({file("elsewhere")});
    EXPECT_TRUE(start());
    // The start choice leads here into the same message and prompt that an unreachable table
    // brings, and the scripted answer then leads to the other folder.
    EXPECT_EQ(dialogs.texts(), QStringList{kCannotConnect});
    ASSERT_EQ(dialogs.prompts.size(), 1);
    EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Kiv仪表"));
    EXPECT_EQ(dialogs.prompts[0].label, QStringLiteral("请输入数据库所在文件夹路径:         "));
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("9")));
    // The folder's table is used where it is; none is made.
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(FirstStartTest, ATableThatIsThereIsUsedOrTakesTheSystemsMessage) {
    // Readable: no question at all.
    ChannelTableFile::create(folder(), kList);
    EXPECT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(tableDialogs.startFolders.isEmpty());

    // There but unreadable (no SQLite file, a dangling link): the message
    // and the prompt, as for any table that cannot be read.
    const QString path = table.tablePath();
    // Each entry replaces the good table by something that cannot be read. The data folder itself
    // exists by now, since the table was created in it above, so write() can place its file there.
    for (const auto& spoil : {std::function<void()>([&] {
                                  QFile::remove(path);
                                  write("data/kivmeter/Kiv_ChanDisplay.db", "not a table");
                              }),
                              std::function<void()>([&] {
                                  QFile::remove(path);
                                  // QFileInfo::exists() follows links and reports false for a
                                  // dangling one, so a plain test for existence would take this
                                  // for a first start and ask the start choice.
                                  QFile::link(file("gone"), path);
                              })}) {
        spoil();
        table.disconnect();
        table.setFolder(folder());
        // The new script holds no answers, so the single prompt counts as cancelled and start()
        // returns false.
        dialogs = ScriptedDialogs();
        EXPECT_FALSE(start());
        EXPECT_EQ(dialogs.texts(), QStringList{kCannotConnect});
        EXPECT_EQ(dialogs.prompts.size(), 1);
        EXPECT_TRUE(tableDialogs.startFolders.isEmpty());
    }
}

// A Paradox table of an older installation is what it is, chosen at the
// first start or found in the folder at start-up: every row is shown, its
// repeated channel, the address a run refuses and the overlap noted, and the
// table made is the one `table import-paradox` makes.
TEST_F(FirstStartTest, AParadoxTableIsShownWholeAndImportedAsTheCommandLineImportsIt) {
    // Channel 2 appears twice and channel 3 has a name address too close to the end of the range.
    // The second row of channel 2 and the row of channel 3 also collide: a unit field spans 40 hex
    // addresses, so 0340 reaches 037F and 0360 reaches 039F, while the print unit at 0380 covers
    // 0380-0383. The empty print address of channel 3 yields no note.
    ASSERT_TRUE(writeParadox(
        file("twice.db"), channelColumns(pxfShort, 2),
        {{2L, QByteArray("0200"), QByteArray("0240"), QByteArray("0280"), gb("温度"), {}},
         {2L, QByteArray("0300"), QByteArray("0340"), QByteArray("0380"), {}, {}},
         {3L, QByteArray("FFF0"), QByteArray("0360"), {}, {}, {}}}));
    // The import without dialogs, into a folder of its own, gives the reference that both
    // interactive ways are compared with.
    LegacyImport::importFile(file("twice.db"), file("cli"));
    ChannelTable cli(file("cli"));
    cli.connect();
    const QList<ChannelRow> imported = cli.rows();
    ASSERT_EQ(imported.size(), 3);
    QFile legacy(file("twice.db"));
    ASSERT_TRUE(legacy.open(QIODevice::ReadOnly));
    const QByteArray original = legacy.readAll();

    const struct {
        const char* what;
        bool inTheFolder; // else chosen at the first start
        const char* told; // how the message after the import begins
    } cases[] = {{"chosen at the first start", false, "通道表已建立"},
                 {"found in the folder", true, "通道数据库已导入"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        if (c.inTheFolder) {
            // QFile::copy makes no folders and does not overwrite, so the data folder has to be
            // made first and must be free of the previous case's table, which startAfresh() sees
            // to. The Paradox file then stands under the table's own name.
            ASSERT_TRUE(QDir().mkpath(folder()));
            ASSERT_TRUE(QFile::copy(file("twice.db"), table.tablePath()));
        } else {
            tableDialogs.choices = {Choice::ImportParadox};
            tableDialogs.files = {file("twice.db")};
        }
        // The notes are warnings only: with this yes all three rows are written, the repeated
        // channel and the refused address included.
        tableDialogs.writes = {true};
        EXPECT_TRUE(start());
        ASSERT_EQ(tableDialogs.shown.size(), 1);
        EXPECT_EQ(tableDialogs.shown[0].rows, imported);
        const QStringList& notes = tableDialogs.shown[0].warnings;
        ASSERT_EQ(notes.size(), 4) << notes.join(u'|').toStdString();
        EXPECT_EQ(notes[0], "通道 2 占了 2 行（重复通道号），运行时用第一行的地址");
        EXPECT_TRUE(notes[1].startsWith("通道 3 的显示名称地址不能用 (")) << notes[1].toStdString();
        EXPECT_EQ(notes[2], "通道 2 的显示单位（0340-037F）与通道 3 的显示单位（0360-039F）重叠");
        EXPECT_EQ(notes[3], "通道 3 的显示单位（0360-039F）与通道 2 的打印单位（0380-0383）重叠");
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(QString::fromUtf8(c.told)))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(made(), imported);
        // Found in the folder, the old file has to give up its name to the new table and lives on
        // under the backup name; chosen from elsewhere, it stays where it was. Its bytes are
        // unchanged both times.
        QFile kept(c.inTheFolder ? folder() + "/Kiv_ChanDisplay.paradox.db" : file("twice.db"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), original);
    }

    // Not imported: the system's message and prompt, the old file as it was.
    startAfresh();
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::copy(file("twice.db"), table.tablePath()));
    // No answer for writing was scripted after startAfresh(), so the rows are shown once but not
    // imported.
    EXPECT_FALSE(start());
    EXPECT_EQ(tableDialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.texts(), QStringList{kCannotConnect});
    EXPECT_EQ(dialogs.prompts.size(), 1);
    QFile untouched(folder() + "/Kiv_ChanDisplay.db");
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), original);
}

TEST_F(FirstStartTest, OverlappingFieldsAreShownBeforeTheRowsAreWritten) {
    // The name runs from 0100 to 013F and the unit starts at 0120, so they share 0120-013F within
    // a single channel. start() still succeeds, because an overlap is a note for the user and no
    // reason to refuse.
    write("overlap.csv", "td,nameaddr,unitaddr,puaddr\n1,0100,0120,0180\n");
    tableDialogs.choices = {Choice::FromAddressList};
    tableDialogs.files = {file("overlap.csv")};
    tableDialogs.writes = {true};
    EXPECT_TRUE(start());
    ASSERT_EQ(tableDialogs.shown.size(), 1);
    EXPECT_EQ(tableDialogs.shown[0].warnings,
              QStringList{"通道 1 的显示名称（0100-013F）与通道 1 的显示单位（0120-015F）重叠"});
}

} // namespace
