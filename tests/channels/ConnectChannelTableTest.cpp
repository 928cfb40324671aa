/*
 * Walks ChannelTable::ConnectChannelTable through the ways a connection can go: table found at
 * once, found after some asking, or given up. Apart from the check of the loaded parameters, each
 * test sets the folder with setParameters, calls connect, and then lets ConnectChannelTable judge
 * the outcome. The scripted dialogs hand out answers prepared beforehand and record what was
 * shown, so the checks on messages and prompts come last.
 */
#include "TableFiles.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"
#include "common/TextRules.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::pathLines;

namespace {

const QString kCannotConnect =
    QStringLiteral("无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!");

// The folder of a new user's table, as the settings would give it.
const QString kDefaultFolder = QStringLiteral("/home/user/.local/share/kivmeter");

class ConnectChannelTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void makeTable(const QString& path) {
        ChannelTableFile::create(path, {{4, "1000", "1040", "1080", "", ""}});
    }

    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    ChannelTable table{kDefaultFolder};
};

TEST_F(ConnectChannelTableTest, LoadedParametersNameTheDefaultFolder) {
    EXPECT_EQ(table.parameters(), pathLines(kDefaultFolder));
    EXPECT_FALSE(table.connected());
}

TEST_F(ConnectChannelTableTest, TableInTheLoadedFolderNeedsNoQuestion) {
    makeTable(folder("db"));
    table.setParameters(pathLines(folder("db")));
    table.connect();
    EXPECT_TRUE(table.ConnectChannelTable(dialogs));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("4")));
}

TEST_F(ConnectChannelTableTest, AsksUntilAFolderHoldsTheTableAndKeepsTheEntryAsTyped) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows cuts the spaces at the end of a folder's name";
#endif
    // The table lies in a folder whose name ends in two spaces; the same name
    // without them holds nothing.
    makeTable(folder("db  "));
    // This folder exists but is empty of a table, so an entry stripped of its spaces would lead
    // here and fail.
    QDir().mkpath(folder("db"));
    table.setParameters(pathLines(folder("db")));
    table.connect();
    // Two failures are expected: the loaded "db" brings the first message and prompt, the answer
    // "missing" brings the second pair, and "db  " then connects.
    dialogs.answerPrompts({folder("missing"), folder("db  ")});

    ASSERT_TRUE(table.ConnectChannelTable(dialogs));
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.text, kCannotConnect);
        EXPECT_EQ(m.caption, kMessageCaption);
        EXPECT_EQ(m.icon, MessageIcon::Error);
    }
    ASSERT_EQ(dialogs.prompts.size(), 2);
    for (const auto& p : dialogs.prompts) {
        EXPECT_EQ(p.caption, QStringLiteral("Kiv仪表"));
        EXPECT_EQ(p.label, QStringLiteral("请输入数据库所在文件夹路径:         "));
        // Both prompts offer the default folder, not the loaded folder or the entry that has just
        // failed.
        EXPECT_EQ(p.preset, kDefaultFolder);
        EXPECT_EQ(p.maxLength, 255);
    }
    EXPECT_EQ(table.parameters(), pathLines(folder("db  ")));
    EXPECT_EQ(table.folder(), folder("db  "));
    EXPECT_TRUE(table.connected());
    EXPECT_TRUE(table.CheckChannel(QStringLiteral("4")));
}

TEST_F(ConnectChannelTableTest, CancelEndsInsteadOfAskingForever) {
    table.setParameters(pathLines(folder("missing")));
    table.connect();
    // The nullopt stands for a cancelled prompt, which has to end the loop with false.
    dialogs.answerPrompts({folder("also missing"), std::nullopt});
    // Why each probe failed comes after its message, for a terminal to name.
    QStringList reasons;
    const auto probeFailed = [&](const QString& reason) {
        // At the first call one message is out and no reason is stored, at the second two and one;
        // a callback made before its message would break this count.
        EXPECT_EQ(dialogs.messages.size(), reasons.size() + 1);
        reasons << reason;
    };
    EXPECT_FALSE(table.ConnectChannelTable(dialogs, probeFailed));
    EXPECT_EQ(
        reasons,
        (QStringList{
            QStringLiteral("The database folder %1 does not exist").arg(folder("missing")),
            QStringLiteral("The database folder %1 does not exist").arg(folder("also missing"))}));
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.prompts.size(), 2);
    EXPECT_FALSE(table.connected());
    // Probing a folder must not create it as a side effect.
    EXPECT_FALSE(QFileInfo::exists(folder("missing")));
}

} // namespace
