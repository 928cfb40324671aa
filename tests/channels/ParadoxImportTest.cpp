/*
 * Checks the import of Paradox channel tables from the reader up to the question at start-up.
 * Tables are written with pxlib through writeParadox, then read by LegacyImport, either directly,
 * through importFile into a new folder, or by way of ConnectChannelTable when the old file lies
 * under the table's own name. Two rules run through the tests: the legacy file keeps its bytes
 * whatever happens, and a refused file leaves no new table behind. Damaged input has to end in a
 * DatabaseError, whose text is compared.
 */
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"
#include "channels/LegacyImport.h"
#include "channels/ParadoxTable.h"
#include "common/Gb2312.h"
#include "support/ParadoxFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TextBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
// pxlib's header declares no C linkage of its own.
extern "C" {
#include <paradox.h>
}

using namespace kiv;
using namespace kiv::test;

namespace {

using kiv::test::gb;

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// means something only if the expected bytes are known not to be empty.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& data) {
    QFile f(path);
    // A failed assertion returns from this helper only; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Only DatabaseError is turned into text; any other exception passes through and fails the test.
// The text for no error contains none of the expected phrases, so a missing error fails the
// caller's check.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

class ParadoxImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A legacy channel table: channel 0, a duplicate, GB2312 texts, empty fields.
    QString legacy(const char* name = "legacy.db") {
        const QString path = file(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns the path.
        EXPECT_TRUE(writeParadox(
            path, channelColumns(pxfShort, 2),
            {{0L, QByteArray("0100"), QByteArray("0140"), QByteArray("0180"), gb("温度"), gb("℃")},
             {7L, QByteArray("1000H"), {}, QByteArray("1080"), {}, {}},
             {7L, QByteArray("2000"), QByteArray("2040"), {}, {}, {}},
             {-3L, QByteArray("3000"), {}, {}, QByteArray("AB"), {}}}));
        return path;
    }

    QTemporaryDir dir;
};

// What legacy() must become: same order, both rows of channel 7 kept, the "H" of "1000H" and the
// negative channel untouched, and unset fields read as empty texts.
const QList<ChannelRow> kLegacyRows = {
    {0, "0100", "0140", "0180", gb("温度"), gb("℃")},
    {7, "1000H", "", "1080", "", ""},
    {7, "2000", "2040", "", "", ""},
    {-3, "3000", "", "", "AB", ""},
};

TEST_F(ParadoxImportTest, ImportsAChannelTableAndNeverWritesTheLegacyFile) {
    const QString path = legacy();
    const QByteArray before = contents(path);
    LegacyImport::importFile(path, file("new"));
    EXPECT_EQ(contents(path), before);

    ChannelTable table(file("new"));
    table.connect();
    EXPECT_EQ(table.rows(), kLegacyRows);
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("0")));
    // With two rows for channel 7 the first one counts: "1000H", not "2000".
    EXPECT_EQ(table.ReadChannelAddresses(QStringLiteral("7")).nameaddr, "1000H");
    // A second import would replace the table: refused, nothing changed.
    EXPECT_TRUE(errorOf([&] {
                    LegacyImport::importFile(path, file("new"));
                }).contains(QStringLiteral("exists already")));
    EXPECT_EQ(table.rows(), kLegacyRows);
}

TEST_F(ParadoxImportTest, ChannelNumberTypesAndManyBlocks) {
    // The same channel number 12 in each field type accepted for it, including a floating-point
    // number and a text; all must come out as the integer 12.
    const struct {
        char type;
        int length;
        ParadoxValue value;
    } kinds[] = {{pxfShort, 2, 12L},
                 {pxfLong, 4, 12L},
                 {pxfNumber, 8, 12.0},
                 {pxfAlpha, 4, QByteArray("12")}};
    for (const auto& k : kinds) {
        QList<QList<ParadoxValue>> records;
        for (int i = 0; i < 300; ++i) { // several data blocks
            records.append({k.value, QByteArray::number(1000 + i), QByteArray(), QByteArray()});
        }
        const QString path = file("kind.db");
        QFile::remove(path);
        ASSERT_TRUE(writeParadox(path, channelColumns(k.type, k.length), records));
        const QList<ChannelRow> rows = LegacyImport::readChannelRows(path);
        ASSERT_EQ(rows.size(), 300) << int(k.type);
        EXPECT_EQ(rows.front().td, 12);
        // The last record carries 1000 + 299 = 1299, so the reader followed the blocks to the end
        // and kept their order.
        EXPECT_EQ(rows.back().nameaddr, "1299");
    }
    // A floating-point channel number is accepted only when whole: 12.0 passes above, 2.5 must not
    // be rounded to a channel that may belong to another row.
    ASSERT_TRUE(writeParadox(file("frac.db"), channelColumns(pxfNumber, 8), {{2.5}}));
    EXPECT_TRUE(errorOf([&] {
                    LegacyImport::readChannelRows(file("frac.db"));
                }).contains(QStringLiteral("not a whole number")));
    // One record whose only value is unset. It has to be an error and not channel 0, which is a
    // valid number in legacy().
    ASSERT_TRUE(writeParadox(file("null.db"), channelColumns(pxfShort, 2), {{{}}}));
    EXPECT_TRUE(errorOf([&] {
                    LegacyImport::readChannelRows(file("null.db"));
                }).contains(QStringLiteral("no channel number")));
}

TEST_F(ParadoxImportTest, RealParadox7TableIsReadAndRefusedAsNoChannelTable) {
    const QString fixture = QStringLiteral(KIV_CHANNEL_FIXTURES "/paradox7-many-types.db");
    const QByteArray before = contents(fixture);
    // Without this a missing fixture would read as empty before and after, and the last comparison
    // would pass for nothing.
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(ParadoxTable::recognise(fixture));
    const ParadoxTable table = ParadoxTable::read(fixture);
    EXPECT_EQ(table.version(), 12);
    EXPECT_EQ(table.codePage(), 1252);
    ASSERT_EQ(table.fields().size(), 14);
    EXPECT_EQ(table.fields().front().name, "Alpha");
    EXPECT_EQ(table.fields().back().name, "Bytes");
    EXPECT_EQ(table.records().size(), 5);

    const QString message = errorOf([&] { LegacyImport::importFile(fixture, file("out")); });
    EXPECT_TRUE(message.contains(QStringLiteral("not a channel table"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("lacks the field(s) td"))) << message.toStdString();
    // The fields are checked before anything is created, so the refusal leaves no table in the
    // target folder.
    EXPECT_FALSE(QFileInfo::exists(file("out/Kiv_ChanDisplay.db")));
    EXPECT_EQ(contents(fixture), before);
}

TEST_F(ParadoxImportTest, RefusesDamagedFilesBeforeDecodingAnything) {
    // A legacy table of several blocks, damaged in one place at a time.
    QList<QList<ParadoxValue>> records;
    for (int i = 0; i < 200; ++i) {
        records.append({static_cast<long>(i), QByteArray("1000")});
    }
    ASSERT_TRUE(writeParadox(file("good.db"), channelColumns(pxfShort, 2), records));
    const QByteArray good = contents(file("good.db"));
    // The sizes come from the file itself: the header length is a little-endian word at offset 2,
    // and the byte at offset 5 gives the block size in units of 1024 bytes.
    const int headerSize = static_cast<quint8>(good[2]) | static_cast<quint8>(good[3]) << 8;
    const int blockSize = static_cast<quint8>(good[5]) * 1024;
    // Guarantees two whole blocks after the header, so that the cut at headerSize + blockSize +
    // 100 really falls inside the second one.
    ASSERT_GT(good.size(), headerSize + 2 * blockSize);
    // Replaces as many bytes as it inserts, so the file's length and all other offsets stay valid
    // and only the named field is wrong.
    const auto patched = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray d = good;
        d.replace(at, bytes.size(), bytes);
        return d;
    };
    // Each case breaks one thing in the good file or is no Paradox file at all. The record count
    // is set to 255 where 200 were written. The first block's link is set to 1, which points back
    // to itself, and then to 0x63, block 99, which the file does not have. A reader that followed
    // such links unchecked would loop or run past the end.
    const struct {
        const char* what;
        QByteArray data;
        const char* expected;
    } cases[] = {
        {"truncated in the blocks", good.left(headerSize + blockSize + 100), "truncated"},
        {"truncated in the header", good.left(0x100), "not a Paradox table"},
        {"record size", patched(0, QByteArray("\x07\x00", 2)), "not a Paradox table"},
        {"field type", patched(0x78, QByteArray("\x42", 1)), "unknown type"},
        {"field count", patched(0x21, QByteArray("\x09\x00", 2)), "not a Paradox table"},
        {"record count", patched(0x06, QByteArray("\xFF\x00\x00\x00", 4)), "damaged"},
        {"chain in a circle", patched(headerSize, QByteArray("\x01\x00", 2)), "circle"},
        {"chain out of the file", patched(headerSize, QByteArray("\x63\x00", 2)), "damaged"},
        {"block record count", patched(headerSize + 4, QByteArray("\x01\x7F", 2)), "damaged"},
        {"not Paradox", QByteArray("td,nameaddr\n1,1000\n"), "not a Paradox table"},
        {"SQLite", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'),
         "not a Paradox table"},
        {"empty", QByteArray(), "not a Paradox table"},
    };
    for (const auto& c : cases) {
        overwrite(file("bad.db"), c.data);
        const QString message =
            errorOf([&] { LegacyImport::importFile(file("bad.db"), file("o")); });
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.expected)))
            << c.what << ": " << message.toStdString();
        // All cases share the folder "o", so a table left there by one refused file would fail
        // this check for the later ones too.
        EXPECT_FALSE(QFileInfo::exists(file("o/Kiv_ChanDisplay.db"))) << c.what;
        EXPECT_EQ(contents(file("bad.db")), c.data) << c.what;
    }
}

// Whatever a damaged file holds, the reader answers with a table or an error.
TEST_F(ParadoxImportTest, RandomDamageNeverCrashes) {
    QList<QList<ParadoxValue>> records;
    for (int i = 0; i < 120; ++i) {
        records.append({static_cast<long>(i), QByteArray("1000"), QByteArray("1040")});
    }
    ASSERT_TRUE(writeParadox(file("good.db"), channelColumns(pxfShort, 2), records));
    const QByteArray good = contents(file("good.db"));
    // A fixed seed and wrapping 32-bit arithmetic give the same sequence of damage on each run, so
    // a failing round can be repeated.
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525U + 1013904223U; };
    for (int round = 0; round < 400; ++round) {
        QByteArray d = good;
        // One to four changes, depending on the round: round 0 makes one, round 3 makes four,
        // round 4 one again.
        for (int k = 0; k < 1 + round % 4; ++k) {
            // Mostly the header and block headers, where the structure lives.
            const quint32 r = next();
            // An odd r picks an offset below 0x300. An even one picks one of the first six bytes
            // at a multiple of 0x800 from 0x800 to 0x2000; with (r >> 8) % 4 == 2, for example,
            // the place begins at 0x1800.
            const qsizetype at =
                (r & 1) ? (r >> 8) % 0x300 : 0x800 + ((r >> 8) % 4) * 0x800 + (r >> 4) % 6;
            // The computed place can lie beyond the end of the file; such a change is dropped.
            if (at < d.size()) {
                d[at] = static_cast<char>(next() >> 24);
            }
        }
        if (round % 5 == 0) {
            // Every fifth round also cuts the file to a length from 0 to one byte less than its
            // size, so an empty file is possible too. The size is never zero here, as the modulo
            // requires.
            d.truncate(static_cast<qsizetype>(next() % static_cast<quint32>(d.size())));
        }
        overwrite(file("bad.db"), d);
        try {
            // Either result is fine, and the rows are not looked at. Only DatabaseError is caught,
            // so any other exception still fails the test.
            LegacyImport::readChannelRows(file("bad.db"));
        } catch (const DatabaseError&) {
        }
    }
}

// Puts the legacy table where the program expects its own, as after an update over an old
// installation. The base class owns the temporary folder, so dir exists before the table's
// initializer uses its path. SetUp also calls connect, leaving the tests to probe or to run
// ConnectChannelTable.
class LegacyAtStartUp : public ParadoxImportTest {
protected:
    void SetUp() override {
        ParadoxImportTest::SetUp();
        original = contents(legacy("Kiv_ChanDisplay.db"));
        table.setParameters({QStringLiteral("PATH=") + dir.path()});
        table.connect();
    }
    ChannelTable table{dir.path()};
    ScriptedDialogs dialogs;
    QByteArray original;
};

TEST_F(LegacyAtStartUp, ProbeRecognisesTheTable) {
    // connect() in SetUp let the Paradox file pass without an exception; it is the probe that
    // reports it, with a type of its own that tells it from an unreadable table.
    EXPECT_THROW(table.probe(), LegacyTableFound);
}

TEST_F(LegacyAtStartUp, YesImportsAndKeepsTheOldFileAsBackup) {
    dialogs.answerConfirms({true});
    ASSERT_TRUE(table.ConnectChannelTable(dialogs));
    ASSERT_EQ(dialogs.questions.size(), 1);
    // Without a window the question lists every row and what to look at.
    for (const char* shown : {"  0  '0100'  '0140'  '0180'  '温度'  '℃'",
                              "  7  '1000H'  ''  '1080'", "  7  '2000'  '2040'  ''",
                              "  -3  '3000'  ''  ''  'AB'", "通道 7 占了 2 行（重复通道号）"}) {
        EXPECT_TRUE(dialogs.questions[0].contains(QString::fromUtf8(shown)))
            << shown << "\n"
            << dialogs.questions[0].toStdString();
    }
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_EQ(contents(file("Kiv_ChanDisplay.paradox.db")), original);
    EXPECT_EQ(table.rows(), kLegacyRows);
    // Exactly two files, hidden ones counted: the import must not leave a temporary file behind.
    // entryList sorts by name, hence the fixed order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Kiv_ChanDisplay.db"),
                           QStringLiteral("Kiv_ChanDisplay.paradox.db")}));
}

TEST_F(LegacyAtStartUp, NoOrAFailedImportLeavesTheFileAndGoesToThePrompt) {
    dialogs.answerConfirms({false});
    // Declining the import does not end the attempt but leads on to the folder prompt, for which
    // no answer is scripted.
    EXPECT_FALSE(table.ConnectChannelTable(dialogs)); // the prompt is cancelled
    EXPECT_EQ(dialogs.prompts.size(), 1);
    EXPECT_EQ(contents(file("Kiv_ChanDisplay.db")), original);

    // A backup already there is never overwritten.
    overwrite(file("Kiv_ChanDisplay.paradox.db"), "older backup");
    test::ScriptedDialogs again;
    again.answerConfirms({true});
    // The same table object is used again, so it is pointed back to the folder and reconnected
    // before the second attempt.
    table.setParameters({QStringLiteral("PATH=") + dir.path()});
    table.connect();
    EXPECT_FALSE(table.ConnectChannelTable(again));
    // This time the answer is yes, but the backup name is taken. The import must stop before it
    // moves anything, so both files keep their contents.
    EXPECT_TRUE(again.texts().join(u'\n').contains(QStringLiteral("exists already")));
    EXPECT_EQ(contents(file("Kiv_ChanDisplay.db")), original);
    EXPECT_EQ(contents(file("Kiv_ChanDisplay.paradox.db")), "older backup");
}

} // namespace
