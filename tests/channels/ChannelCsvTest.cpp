#include "ChannelCsv.h"
#include "ChannelTable.h"
#include "Gb2312.h"
#include "KivError.h"
#include "TextBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using kiv::test::gb;

TEST(ChannelCsv, ParsesSpreadsheetFormsIntoGb2312Rows) {
    const QByteArray csv = "\xEF\xBB\xBF"
                           "puaddr, TD ,nameaddr,unitaddr,name\r\n"
                           "1080,0,1000,1040, 温度 \r\n"
                           "\r\n"
                           "\"2080\",7,2000H,2040,\"a,\"\"b\"\"\"\r\n"
                           "3080,-1,3000,,\n";
    const QList<ChannelRow> rows = ChannelCsv::parse(csv, QStringLiteral("c.csv"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (ChannelRow{0, "1000", "1040", "1080", gb("温度"), ""}));
    EXPECT_EQ(rows[1], (ChannelRow{7, "2000H", "2040", "2080", "a,\"b\"", ""}));
    EXPECT_EQ(rows[2], (ChannelRow{-1, "3000", "", "3080", "", ""}));
}

TEST(ChannelCsv, RoundTripsThroughWrite) {
    const QList<ChannelRow> rows = {{1, "1000", "1040", "1080", gb("温度"), gb("℃")},
                                    {2, "1100", "1140", "1180", "a\"b", " x,"}};
    EXPECT_EQ(ChannelCsv::parse(ChannelCsv::write(rows), QStringLiteral("-"))[1].name, "a\"b");
    EXPECT_EQ(ChannelCsv::parse(ChannelCsv::write(rows), QStringLiteral("-"))[0], rows[0]);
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
        {header + "1,1000,1040,1080,€,\n", "'€' has no GB2312 code"},
        {header + "1,1000,1040\n", "3 fields where the header has 6"},
        {header + "1,1000,1040,1080,\"open,\n", "not closed"},
        {header + "1,1000,1040,1080,\xFF,\n", "not UTF-8"},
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

// The command line end to end: init from a CSV, show, export, and init again refused.
TEST(TableCommand, InitShowExport) {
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
    EXPECT_EQ(run({QStringLiteral("init"), folder}), 1);
    EXPECT_EQ(run({QStringLiteral("show"), dir.filePath(QStringLiteral("none"))}), 1);
    EXPECT_EQ(run({QStringLiteral("init"), dir.filePath(QStringLiteral("empty"))}), 0);
    EXPECT_EQ(run({QStringLiteral("export"), dir.filePath(QStringLiteral("empty"))}, &exported), 0);
    EXPECT_EQ(exported, "td,nameaddr,unitaddr,puaddr,name,unit\n");
    EXPECT_EQ(run({QStringLiteral("frobnicate"), folder}), 2);
}

} // namespace
