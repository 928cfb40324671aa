/*
 * Takes channel tables from CSV bytes to rows and back, first through the classes and then through
 * the built kivmeter program. CsvText finds the encoding and yields Unicode text; ChannelCsv
 * checks the columns and fields and makes ChannelRows whose names and units are GB2312 bytes. The
 * way out, by write or by table export, is UTF-8 again. The tests of the command start
 * bin/kivmeter as a process of its own and are skipped when it has not been built.
 */
#include "channels/ChannelCsv.h"
#include "channels/ChannelTable.h"
#include "channels/CsvText.h"
#include "common/Gb2312.h"
#include "common/Iconv.h"
#include "common/KivError.h"
#include "support/TextBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace kiv;

namespace {

using kiv::test::gb;

// One input joins the forms a spreadsheet may save: a byte order mark, headings in another order
// and case with blanks around them, CRLF and LF line ends, an empty line and quoted fields.
TEST(ChannelCsv, ParsesSpreadsheetFormsIntoGb2312Rows) {
    const QByteArray csv = "\xEF\xBB\xBF"
                           "puaddr, TD ,nameaddr,unitaddr,name\r\n"
                           "1080,0,1000,1040, 温度 \r\n"
                           "\r\n"
                           "\"2080\",7,2000H,2040,\"a,\"\"b\"\"\"\r\n"
                           "3080,-1,3000,,\n";
    const QList<ChannelRow> rows = ChannelCsv::parse(csv, QStringLiteral("c.csv"));
    ASSERT_EQ(rows.size(), 3);
    // The blanks around the name are gone, and the unit, which has no column here, is empty.
    EXPECT_EQ(rows[0], (ChannelRow{0, "1000", "1040", "1080", gb("温度"), ""}));
    // Within quotes the comma belongs to the name and each doubled quote stands for one, so
    // "a,""b""" reads as a,"b". The address keeps its H as written.
    EXPECT_EQ(rows[1], (ChannelRow{7, "2000H", "2040", "2080", "a,\"b\"", ""}));
    // A channel number of -1 and an empty unit address are both accepted.
    EXPECT_EQ(rows[2], (ChannelRow{-1, "3000", "", "3080", "", ""}));
}

TEST(ChannelCsv, RoundTripsThroughWrite) {
    const QList<ChannelRow> rows = {{1, "1000", "1040", "1080", gb("温度"), gb("℃")},
                                    {2, "1100", "1140", "1180", "a\"b", " x,"}};
    // The quote within the name has to be doubled by write for parse to give it back as one.
    EXPECT_EQ(ChannelCsv::parse(ChannelCsv::write(rows), QStringLiteral("-"))[1].name, "a\"b");
    EXPECT_EQ(ChannelCsv::parse(ChannelCsv::write(rows), QStringLiteral("-"))[0], rows[0]);
    // FF FF is no GB2312 character, so it has no UTF-8 form to write; write throws instead of
    // putting out something else.
    EXPECT_THROW(ChannelCsv::write({{3, "1000", "", "", "\xFF\xFF", ""}}), KivError);
}

TEST(ChannelCsv, RefusesFaultsNamingTheLine) {
    const QByteArray header = "td,nameaddr,unitaddr,puaddr,name,unit\n";
    const struct {
        QByteArray csv;
        const char* expected;
    } cases[] = {
        {"", "is empty"},
        {"td,nameaddr,unitaddr\n", "lacks the column puaddr"},
        {"td,nameaddr,unitaddr,puaddr,colour\n", "unknown column 'colour'"},
        {header + "x,1000,1040,1080,,\n", "line 2: the channel number 'x'"},
        {header + "1,1000,1040,1080,,\n2,10000,1040,1080,,\n", "line 3: '10000' is not an address"},
        {header + "1,abcd,1040,1080,,\n", "'abcd' is not an address"},
        {header + "1,1000,1040,1080,€,\n", "the character U+20AC has no GB2312 code"},
        // What is not printable ASCII or GB2312 is shown in hex, not as it would garble.
        {header + "1,10\t00,1040,1080,,\n", "line 2: hex 31 30 09 30 30 is not an address"},
        {header + "1,０１００,1040,1080,,\n", "line 2: '０１００' is not an address"},
        {header + "1,1000,1040\n", "3 fields where the header has 6"},
        {header + "1,1000,1040,1080,\"open,\n", "not closed"},
        {header + "1,1000,1040,1080,\xFF,\n", "not UTF-8 text, nor GB18030"},
        {header + "1,1000,1040,1080,,\n2,1100,1140,1180,,\n\n\" 1\",1200,1240,1280,,\n",
         "c.csv, line 5: the channel number 1 is given again; line 2 has it already"},
    };
    for (const auto& c : cases) {
        try {
            ChannelCsv::parse(c.csv, QStringLiteral("c.csv"));
            ADD_FAILURE() << c.csv.toStdString() << ": accepted";
        } catch (const KivError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected)))
                << e.message().toStdString();
        }
    }
}

TEST(CsvText, UnicodeFirstThenGb18030) {
    using Encoding = CsvText::Encoding;
    const struct {
        QByteArray bytes;
        Encoding encoding;
        const char* text;
    } cases[] = {
        {"td,name\n", Encoding::Utf8, "td,name\n"},
        {"\xEF\xBB\xBF温度", Encoding::Utf8, "温度"},
        // 温度 and ℃ as GBK writes them.
        {"1,\xCE\xC2\xB6\xC8,\xA1\xE6\r\n", Encoding::Gb18030, "1,温度,℃\r\n"},
        // A character beyond GB2312 (GBK's 堃) and GB18030's own byte order mark.
        {"\x84\x31\x95\x33\x88\xD2", Encoding::Gb18030, "堃"},
    };
    // UTF-8 is tried first because GBK text seldom passes as UTF-8: in CE C2 B6 C8 the lead byte
    // CE would need a following byte from 80 to BF, and C2 is not one, so the bytes are read as
    // GB18030.
    for (const auto& c : cases) {
        // Asks the system's converter for the byte order mark alone; a nonzero stoppedBy means
        // that it could not convert it, and only the case beginning with these bytes is left out.
        if (c.bytes.startsWith("\x84\x31") &&
            Iconv("UTF-8", "GB18030").convert("\x84\x31\x95\x33").stoppedBy != 0) {
            // Wine's code pages lack GB18030 (54936); GBK's two-byte part stands in.
            std::cout
                << "GB18030's four-byte codes skipped: the system has no converter for them\n";
            continue;
        }
        const CsvText read = CsvText::decode(c.bytes, QStringLiteral("c.csv"));
        EXPECT_EQ(read.encoding(), c.encoding) << c.text;
        // The expected texts have no byte order mark, so decode must drop it in either encoding.
        EXPECT_EQ(read.text(), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(CsvText::decode("\xCE\xC2", QStringLiteral("c.csv")).encodingName(), "GB18030");
    // Plain ASCII is the same bytes in both encodings and is reported as the one tried first.
    EXPECT_EQ(CsvText::decode("a", QStringLiteral("c.csv")).encodingName(), "UTF-8");
}

TEST(CsvText, RefusesNeitherAndSaysHowToSave) {
    // A byte neither encoding has, a GBK character cut off at the end, a
    // four-byte sequence broken in its middle.
    for (const QByteArray& bytes :
         {QByteArray("td\n\xFF\n"), QByteArray("td\n\xCE"), QByteArray("\x84\x31\x20\x33")}) {
        try {
            CsvText::decode(bytes, QStringLiteral("c.csv"));
            ADD_FAILURE() << bytes.toHex().toStdString() << ": accepted";
        } catch (const KivError& e) {
            // The message has to name the file and then both encodings that can be saved, since
            // the user can mend this only in the spreadsheet.
            EXPECT_TRUE(e.message().startsWith("c.csv is not UTF-8")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("\"CSV UTF-8\"")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("GBK")) << e.message().toStdString();
        }
    }
}

TEST(ChannelCsv, ParsesAGbkFileIntoTheSameRows) {
    const QByteArray utf8 = "td,nameaddr,unitaddr,puaddr,name,unit\n0,1000,1040,1080,温度,℃\n";
    const QByteArray gbk = "td,nameaddr,unitaddr,puaddr,name,unit\n0,1000,1040,1080,"
                           "\xCE\xC2\xB6\xC8,\xA1\xE6\n";
    const QList<ChannelRow> rows = ChannelCsv::parse(gbk, QStringLiteral("c.csv"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (ChannelRow{0, "1000", "1040", "1080", gb("温度"), gb("℃")}));
    // The rows must not depend on the encoding of the file: both end as the same GB2312 bytes.
    EXPECT_EQ(rows, ChannelCsv::parse(utf8, QStringLiteral("c.csv")));
}

// What one run of the program left behind. Output and errors are kept apart, so a test can require
// that the standard output starts with a certain line whatever went to the other.
struct TableRun {
    int status;
    QByteArray out;
    QByteArray err;
};

// The command line end to end: init from a CSV, show, export, and init again refused.
TEST(TableCommand, InitShowExport) {
    // The program is looked for relative to the test's own executable, not to the current
    // directory, so the tests can be started from anywhere.
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/kivmeter");
    if (!QFileInfo::exists(bin)) {
        GTEST_SKIP() << "kivmeter is not built";
    }
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("in.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("td,nameaddr,unitaddr,puaddr,name,unit\n0,1000,1040,1080,温度,℃\n");
    f.close();
    const QString folder = dir.filePath(QStringLiteral("new"));
    // Runs "kivmeter table" with the arguments and waits up to 30 seconds for it. The output is
    // collected only if the caller passes a place for it, replacing what was there; otherwise only
    // the exit code counts.
    const auto run = [&](const QStringList& args, QByteArray* out = nullptr) {
        QProcess p;
        p.start(bin, QStringList{QStringLiteral("table")} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        if (out != nullptr) {
            *out = p.readAllStandardOutput();
        }
        return p.exitCode();
    };
    EXPECT_EQ(run({QStringLiteral("init"), folder, QStringLiteral("--csv"), csv}), 0);
    QByteArray shown;
    EXPECT_EQ(run({QStringLiteral("show"), folder}, &shown), 0);
    EXPECT_TRUE(shown.contains("[温度]")) << shown.toStdString();
    QByteArray exported;
    EXPECT_EQ(run({QStringLiteral("export"), folder}, &exported), 0);
    EXPECT_EQ(exported, "td,nameaddr,unitaddr,puaddr,name,unit\n0,1000,1040,1080,温度,℃\n");
    // The folder already has a table from the first init, so a second one must fail and not write
    // over it.
    EXPECT_EQ(run({QStringLiteral("init"), folder}), 1);
    EXPECT_EQ(run({QStringLiteral("show"), dir.filePath(QStringLiteral("none"))}), 1);
    // Without --csv, init makes a table with no channels, and its export is the heading alone.
    EXPECT_EQ(run({QStringLiteral("init"), dir.filePath(QStringLiteral("empty"))}), 0);
    EXPECT_EQ(run({QStringLiteral("export"), dir.filePath(QStringLiteral("empty"))}, &exported), 0);
    EXPECT_EQ(exported, "td,nameaddr,unitaddr,puaddr,name,unit\n");
    // An unknown subcommand ends with 2, apart from the 1 of a command that was understood but
    // failed.
    EXPECT_EQ(run({QStringLiteral("frobnicate"), folder}), 2);
}

// A CSV that a Chinese spreadsheet saved as plain CSV (GBK) is read, and the
// command says which encoding it read; one in neither encoding is refused.
TEST(TableCommand, InitTakesGbkAndSaysWhichItRead) {
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/kivmeter");
    if (!QFileInfo::exists(bin)) {
        GTEST_SKIP() << "kivmeter is not built";
    }
    QTemporaryDir dir;
    // The file is closed when f goes out of scope on return, so the bytes are on disk before the
    // program is started to read them. The full path is returned, as the program prints it back.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray header = "td,nameaddr,unitaddr,puaddr,name,unit\r\n";
    const QString gbk = write("gbk.csv", header + "0,1000,1040,1080,\xCE\xC2\xB6\xC8,\xA1\xE6\r\n");
    const QString utf8 = write("utf8.csv", header + "0,1000,1040,1080,温度,℃\r\n");
    const QString neither = write("bad.csv", header + "0,1000,1040,1080,\xFF\xFF,\r\n");
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.start(bin, QStringList{QStringLiteral("table")} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return TableRun{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    };
    // Each call names its own folder, because init refuses one that already has a table.
    const auto init = [&](const QString& csv, const char* folder) {
        return run({QStringLiteral("init"), dir.filePath(QString::fromLatin1(folder)),
                    QStringLiteral("--csv"), csv});
    };

    const TableRun fromGbk = init(gbk, "a");
    EXPECT_EQ(fromGbk.status, 0) << fromGbk.err.toStdString();
    // The line about the encoding must come first in the output, with the path just as it was
    // given.
    EXPECT_TRUE(fromGbk.out.startsWith("Read " + gbk.toUtf8() + " as GB18030\n"))
        << fromGbk.out.toStdString();
    const TableRun fromUtf8 = init(utf8, "b");
    EXPECT_EQ(fromUtf8.status, 0) << fromUtf8.err.toStdString();
    EXPECT_TRUE(fromUtf8.out.startsWith("Read " + utf8.toUtf8() + " as UTF-8\n"))
        << fromUtf8.out.toStdString();
    const TableRun shownA = run({QStringLiteral("export"), dir.filePath(QStringLiteral("a"))});
    const TableRun shownB = run({QStringLiteral("export"), dir.filePath(QStringLiteral("b"))});
    EXPECT_EQ(shownA.out, "td,nameaddr,unitaddr,puaddr,name,unit\n0,1000,1040,1080,温度,℃\n");
    // Both tables export as the same UTF-8 bytes, so nothing of the source's encoding is left in
    // them.
    EXPECT_EQ(shownA.out, shownB.out);

    const TableRun refused = init(neither, "c");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("\"CSV UTF-8\"")) << refused.err.toStdString();
    // The CSV has to be refused before the database file is created; a leftover file would make a
    // second try with a mended CSV meet an existing table.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("c/Kiv_ChanDisplay.db"))));
}

} // namespace
