// The channel table's texts in the operator's language: English and Chinese
// from the built catalogues, and the program's own texts, byte for byte,
// where no catalogue is loaded.
#include "TableFiles.h"
#include "channels/ChannelTable.h"
#include "common/TextRules.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The program's catalogue of a language, loaded into this process while it lives.
class Catalogue {
public:
    // Loads kivmeter_<code>, for example kivmeter_zh_CN, from the build tree. KIVMETER_BUILD_DIR
    // must be set, or the folder starts at the file system's root.
    explicit Catalogue(const char* code) {
        const QString folder = qEnvironmentVariable("KIVMETER_BUILD_DIR") +
                               QStringLiteral("/share/kivmeter/translations");
        // The translator is installed only after a successful load, so loaded() is true only when
        // both steps worked.
        loaded_ =
            translator_.load(QStringLiteral("kivmeter_") + QString::fromLatin1(code), folder) &&
            QCoreApplication::installTranslator(&translator_);
    }
    // Taking the translator out brings back the program's own texts for whatever runs next.
    ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
    // QCoreApplication keeps the address of translator_, so a copy would leave it with the wrong
    // object to remove.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The message, its caption and the folder prompt are constants made before
// any catalogue is loaded: each is translated where it is shown.
TEST(TranslatedTexts, TheConnectionsMessageAndPromptSpeakTheCataloguesLanguage) {
    const struct {
        const char* code;
        QString message, caption, title, promptCaption, label, reason;
    } cases[] = {
        {"en",
         QStringLiteral("Cannot connect to the channel database \"Kiv_ChanDisplay.db\"; please set "
                        "the channel database path!"),
         QStringLiteral("Kiv_Meter Display Setup"), QStringLiteral("KIV Meter Communication"),
         QStringLiteral("Kiv Meter"),
         QStringLiteral("Enter the path of the database folder:         "),
         QStringLiteral("The database folder %1 does not exist")},
        {"zh_CN",
         QStringLiteral("无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!"),
         QStringLiteral("Kiv_仪表显示设置程序"), QStringLiteral("KIV仪表通讯软件"),
         QStringLiteral("Kiv仪表"), QStringLiteral("请输入数据库所在文件夹路径:         "),
         QStringLiteral("数据库文件夹 %1 不存在")},
    };
    for (const auto& c : cases) {
        // Lives for one round of the loop, so the two languages are not installed together and the
        // checks after the loop run without a catalogue.
        const Catalogue catalogue(c.code);
        // Without this stop a missing catalogue would show up as a row of wrong texts instead of
        // its cause.
        ASSERT_TRUE(catalogue.loaded()) << c.code;
        QTemporaryDir dir;
        // This folder is not created, so the connection has to fail and the reason has to name it.
        const QString missing = dir.filePath(QStringLiteral("missing"));
        ChannelTable table(missing);
        table.setParameters(test::pathLines(missing));
        table.connect();
        // No answer is scripted here. The checks below expect the attempt to give up after one
        // message and one prompt.
        test::ScriptedDialogs dialogs;
        QStringList reasons;
        EXPECT_FALSE(table.ConnectChannelTable(dialogs, [&](const QString& r) { reasons << r; }));
        // An ASSERT, because the next lines read element 0 of the list.
        ASSERT_EQ(dialogs.messages.size(), 1) << c.code;
        EXPECT_EQ(dialogs.messages[0].text, c.message) << c.code;
        EXPECT_EQ(dialogs.messages[0].caption, c.caption) << c.code;
        // The constant is turned into a QString while the catalogue is installed. The same
        // constant gives the Chinese source text again after the loop.
        EXPECT_EQ(QString(kApplicationTitle), c.title) << c.code;
        ASSERT_EQ(dialogs.prompts.size(), 1) << c.code;
        EXPECT_EQ(dialogs.prompts[0].caption, c.promptCaption) << c.code;
        EXPECT_EQ(dialogs.prompts[0].label, c.label) << c.code;
        // The comparison takes in the whole list, so a reason reported twice fails as well.
        EXPECT_EQ(reasons, QStringList{c.reason.arg(missing)}) << c.code;
    }
    // Without a catalogue, the program's own texts.
    EXPECT_EQ(QString(kMessageCaption), QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(QString(kApplicationTitle), QStringLiteral("KIV仪表通讯软件"));
}

struct CommandRun {
    int status = -1;
    QString output;
};

// kivmeter table as a user runs it under the C locale, with KIVMETER_LANG
// when a language is given.
CommandRun table(const QStringList& args, const QString& home, const char* language) {
    // The child inherits the tester's environment, and only what decides its language and folders
    // is replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL outranks LANG and the single LC_ variables, so the tester's own locale cannot choose
    // the language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Settings and data that follow the XDG variables go below the test's folder, apart from the
    // user's own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    // Removed before the optional insert, so that an empty language means an unset variable even
    // when the tester's shell sets one.
    env.remove(QStringLiteral("KIVMETER_LANG"));
    if (*language != '\0') {
        env.insert(QStringLiteral("KIVMETER_LANG"), QString::fromLatin1(language));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/kivmeter"),
            QStringList{QStringLiteral("table")} + args);
    // Also false when the program could not be started, so that fails here and not just in the
    // status.
    EXPECT_TRUE(p.waitForFinished(30000));
    // Standard output comes first, then standard error, so a case finds its text whichever stream
    // the command used.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

TEST(TranslatedTexts, TheTableCommandsReasonsInEachLanguage) {
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../bin/kivmeter"))) {
        GTEST_SKIP() << "kivmeter is not built";
    }
    QTemporaryDir dir;
    // Writes a file into the test's folder and returns its full path. The QFile closes when the
    // lambda returns, so the bytes are on disk before a command reads them.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString good = file("good.csv", "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n");
    const QString badAddress =
        file("address.csv", "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,01G0,0200,0280\n");
    // From FFFE only two addresses are left, FFFE and FFFF, too few for a field of 4 bytes.
    const QString noRoom =
        file("room.csv", "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,FFFE\n");
    const QString notParadox = file("old.db", "not a Paradox table");
    const QString db = dir.filePath(QStringLiteral("db"));
    // The two export cases read this database, so nothing after it makes sense if init fails.
    ASSERT_EQ(
        table({QStringLiteral("init"), db, QStringLiteral("--csv"), good}, dir.path(), "").status,
        0);
    const QString nowhere = dir.filePath(QStringLiteral("nowhere"));
    // A path below a regular file cannot be opened by anyone, so this case holds for root too and
    // needs no withoutPrivileges.
    const QString blocked = good + QStringLiteral("/out.csv");
    const QString out = dir.filePath(QStringLiteral("out.csv"));

    const struct {
        const char* what;
        QStringList args;
        int status;
        // In the program's own texts, then in English and in Chinese.
        QString own, english, chinese;
    } cases[] = {
        {"a missing folder",
         {QStringLiteral("show"), nowhere},
         1,
         QStringLiteral("The database folder %1 does not exist").arg(nowhere),
         QStringLiteral("The database folder %1 does not exist").arg(nowhere),
         QStringLiteral("数据库文件夹 %1 不存在").arg(nowhere)},
        {"an address that is none",
         {QStringLiteral("init"), dir.filePath(QStringLiteral("a")), QStringLiteral("--csv"),
          badAddress},
         1,
         QStringLiteral("%1, line 3: '01G0' is not an address (four upper-case hexadecimal "
                        "digits, optionally followed by H)")
             .arg(badAddress),
         QStringLiteral("%1, line 3: '01G0' is not an address (four upper-case hexadecimal "
                        "digits, optionally followed by H)")
             .arg(badAddress),
         QStringLiteral("%1，第 3 行：'01G0' 不是地址（地址是四位大写十六进制数字，后面可加 H）")
             .arg(badAddress)},
        {"a field without room below FFFF",
         {QStringLiteral("init"), dir.filePath(QStringLiteral("b")), QStringLiteral("--csv"),
          noRoom},
         1,
         QStringLiteral(
             "通道 2 的打印单位地址不能用 (channel 2: the print unit address FFFE leaves "
             "no room for the field's 4 bytes below FFFF"),
         QStringLiteral("Channel 2, print unit: the print unit address FFFE leaves no room for "
                        "the field's 4 bytes below FFFF"),
         QStringLiteral("通道 2 的打印单位地址不能用（打印单位地址 FFFE 以后到 FFFF 为止放不下"
                        "这个字段的 4 个字节")},
        {"an output that cannot be written",
         {QStringLiteral("export"), db, QStringLiteral("--csv"), blocked},
         1,
         QStringLiteral("无法写入输出文件!\n%1 cannot be written: ").arg(blocked),
         QStringLiteral("Cannot write the output file!\n%1 cannot be written: ").arg(blocked),
         QStringLiteral("无法写入输出文件!\n%1 不能写入：").arg(blocked)},
        {"a written file",
         {QStringLiteral("export"), db, QStringLiteral("--csv"), out},
         0,
         QStringLiteral("wrote %1\n").arg(out),
         QStringLiteral("wrote %1\n").arg(out),
         QStringLiteral("已写入 %1\n").arg(out)},
        {"a file that is no Paradox table",
         {QStringLiteral("import-paradox"), notParadox, dir.filePath(QStringLiteral("c"))},
         1,
         QStringLiteral("%1 is not a Paradox table: it is too short for a Paradox header")
             .arg(notParadox),
         QStringLiteral("%1 is not a Paradox table: it is too short for a Paradox header")
             .arg(notParadox),
         QStringLiteral("%1 不是 Paradox 表：它太短，容不下 Paradox 文件头").arg(notParadox)},
    };
    // Each command runs three times on the same paths, so a failed init has to fail for the same
    // reason again and the export has to accept an out.csv that already exists.
    for (const auto& c : cases) {
        // The empty language leaves KIVMETER_LANG unset, which under the C locale gives the
        // program's own texts. Here zh alone has to lead to the Chinese texts.
        for (const auto& [language, expected] :
             {std::pair{"", c.own}, std::pair{"en", c.english}, std::pair{"zh", c.chinese}}) {
            const CommandRun r = table(c.args, dir.path(), language);
            EXPECT_EQ(r.status, c.status) << c.what << ", " << language;
            // The expected text is only a part of the output. The write failure can therefore end
            // at its colon, before a reason that depends on the system.
            EXPECT_TRUE(r.output.contains(expected)) << c.what << ", " << language << ":\n"
                                                     << r.output.toStdString();
        }
    }
    // The CSV itself is the same in every language.
    QFile written(out);
    // The Chinese run of the export case wrote this file last.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The name and unit columns are added by the export. They are empty because good.csv gave
    // channel 1 no texts.
    EXPECT_EQ(written.readAll(),
              QByteArray("td,nameaddr,unitaddr,puaddr,name,unit\n1,0100,0140,0180,,\n"));
}

} // namespace
