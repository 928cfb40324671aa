// The command line's own texts in the operator's language: English under
// KIVMETER_LANG=en, Chinese under KIVMETER_LANG=zh, and the program's own
// texts, byte for byte, when neither is chosen (the suite's C.UTF-8).
#include "app/commands/CommandLine.h"
#include "support/SimulatedMeter.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::Result;

namespace {

// One channel is enough here. Its nameaddr, 0100, is the address the dry run's expected frame
// lines show.
const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n";

// What a stream holds in each language.
struct Spoken {
    // A pointer to a member of Result, either out or err, so one list can check texts of both
    // streams from the same run.
    QString Result::*stream;
    QString own;
    QString english;
    QString chinese;
};

// Each test hands over a command line and the texts it should print, and the command is run afresh
// for each language.
class TerminalLanguage : public test::CommandLine {
protected:
    // Runs the command once in each language and finds each text where it belongs.
    void expectSpoken(const QStringList& arguments, const QList<Spoken>& texts) {
        // Pairs each language code with the Spoken member holding its text, so that one loop
        // serves all three and a further language needs a member and an entry here.
        const std::pair<const char*, QString Spoken::*> languages[] = {
            {"", &Spoken::own}, {"en", &Spoken::english}, {"zh", &Spoken::chinese}};
        for (const auto& [code, text] : languages) {
            QProcessEnvironment env;
            // For the program's own texts the variable is left out altogether, not set to an empty
            // value.
            if (*code != '\0') {
                env.insert(QStringLiteral("KIVMETER_LANG"), QString::fromLatin1(code));
            }
            // One run per language serves the whole list of texts. Each text is looked for
            // anywhere in its stream, so neither their order nor what stands between them is
            // checked.
            const Result r = run(arguments, env);
            for (const Spoken& expected : texts) {
                EXPECT_TRUE((r.*expected.stream).contains(expected.*text))
                    << "KIVMETER_LANG=" << code << " " << arguments.join(u' ').toStdString()
                    << "\nmissing: " << (expected.*text).toStdString()
                    << "\nout: " << r.out.toStdString() << "\nerr: " << r.err.toStdString();
            }
        }
    }

    // The file is closed when this returns, so its content is there for the next run. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void writeConfig(const QString& name, const QByteArray& content) {
        QDir().mkpath(work.filePath(QStringLiteral("config/kivmeter")));
        QFile file(work.filePath(QStringLiteral("config/kivmeter/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

} // namespace

// In these cases the program's own text is the English one, so the first two texts are equal and
// only the Chinese one differs. Option names, the quoted value and the command's name stay as they
// are in each language.
TEST_F(TerminalLanguage, RefusalsAndHelp) {
    const auto err = &Result::err;
    const auto out = &Result::out;
    const struct {
        QStringList arguments;
        QList<Spoken> texts;
    } cases[] = {
        {{"send", "--port", "X"},
         {{err,
           "kivmeter send: --port is COM1 to COM16 or a device path, not 'X'\n"
           "Try 'kivmeter send --help' for more information.\n",
           "kivmeter send: --port is COM1 to COM16 or a device path, not 'X'\n"
           "Try 'kivmeter send --help' for more information.\n",
           "kivmeter send: --port 为 COM1 到 COM16 或设备路径，而不是 'X'\n"
           "运行 'kivmeter send --help' 了解更多信息。\n"}}},
        {{"send", "--port", "COM1", "--model", "r_vfd", "--device", "256"},
         {{err, "--device takes a whole number from 0 to 255, not '256'",
           "--device takes a whole number from 0 to 255, not '256'",
           "--device 取 0 到 255 之间的整数，而不是 '256'"}}},
        {{"send", "--port", "COM1", "--model", "r_vfd", "--device", "1", "--channel", "1",
          "--frames", "f"},
         {{err, "--frames goes with --dry-run", "--frames goes with --dry-run",
           "--frames 须与 --dry-run 一起使用"}}},
        {{"send", "--bogus"},
         {{err, "Unknown option '--bogus'.", "Unknown option '--bogus'.", "未知选项 '--bogus'。"}}},
        // Qt's usage line is replaced in either language.
        {{"send", "--help"},
         {{out, "Usage: kivmeter send --port", "Usage: kivmeter send --port",
           "用法：kivmeter send --port"},
          {out, "  -h, --help", "  -h, --help", "  -h, --help"},
          {out, "show this help and exit\n", "show this help and exit\n", "显示本帮助并退出\n"},
          {out, "line speed (9600)", "line speed (9600)", "波特率（9600）"}}},
    };
    for (const auto& c : cases) {
        expectSpoken(c.arguments, c.texts);
    }
}

TEST_F(TerminalLanguage, SettingsThatCannotServe) {
#ifdef _WIN32
    // The skip returns from the test, so on Windows nothing below it runs and no settings are
    // written.
    GTEST_SKIP() << "Windows keeps the settings where its standard paths put them, not in "
                    "XDG_CONFIG_HOME";
#endif
    // A dry run with its options complete, so that the settings file is what gets the command
    // refused, not a missing argument.
    const QStringList dryRun{"send",        "--dry-run", "--model",    "r_vfd",     "--device",
                             "1",           "--channel", "1",          "--name",    "AB",
                             "--db-folder", db(),        "--font-dir", fonts.path()};
    // A word where a number from 0 to 10 belongs. The message must quote it and name the file,
    // whose path the Chinese sentence puts first.
    writeConfig(QStringLiteral("kivmeter.ini"), "retries=many\n");
    const QString ini = work.filePath(QStringLiteral("config/kivmeter/kivmeter.ini"));
    expectSpoken(dryRun,
                 {{&Result::err,
                   QStringLiteral("retries in %1 = \"many\": a frame is sent again from 0 to 10 "
                                  "times")
                       .arg(ini),
                   QStringLiteral("retries in %1 = \"many\": a frame is sent again from 0 to 10 "
                                  "times")
                       .arg(ini),
                   QStringLiteral("%1 中的 retries = \"many\": 一帧重发 0 到 10 次").arg(ini)}});
    // The bad retries value has to go first, or it would still be there to refuse the next run as
    // well.
    QFile::remove(ini);
    // The system's own Chinese message, with the reason after it.
    QDir().mkpath(work.filePath(QStringLiteral("config/kivmeter/ports.ini")));
    // ports.ini was made as a folder, so it exists but cannot be read as a file. Here the
    // program's own text is the Chinese one, so the first and third texts agree, the reverse of
    // the cases above.
    expectSpoken(dryRun, {{&Result::err, "kivmeter send: 端口映射文件不能使用!\n",
                           "kivmeter send: The port map file cannot be used!\n",
                           "kivmeter send: 端口映射文件不能使用!\n"}});
}

// Texts of a command that succeeds: progress on the error stream, the closing count on the output,
// then the lines of a dry run.
TEST_F(TerminalLanguage, ARunAndADryRun) {
    makeTable(kChannels);
    // The same meter serves all three runs, one per language. Each sends the 16 frames of one name
    // again, so the counts in the texts are those of a single run, not sums.
    test::SimulatedMeter meter;
    // Off a terminal each channel gets a line of progress.
    expectSpoken(
        sendTo(meter, {"--name", "AB", "--retries", "1"}),
        {{&Result::err,
          "channel 1 of device 1: name \"AB\" written; 16 of 16 frames, about 0.0 s left\n",
          "channel 1 of device 1: name \"AB\" written; 16 of 16 frames, about 0.0 s left\n",
          "设备 1 的通道 1：名称 \"AB\" 已写入；已完成 16/16 帧，约剩 0.0 秒\n"},
         {&Result::out, "0 of 16 frames were sent again (--retries 1)\n",
          "0 of 16 frames were sent again (--retries 1)\n",
          "16 帧中有 0 帧重发（--retries 1）\n"}});
    // A name and a unit take 16 frames each, which gives the 32 in the last line. The first text
    // checks the heading, the second the start of a frame's line up to its data, which is left
    // out.
    expectSpoken({"send", "--dry-run", "--model", "r_vfd", "--device", "1", "--channel", "1",
                  "--name", "AB", "--unit", "kg", "--db-folder", db(), "--font-dir", fonts.path()},
                 {{&Result::out, "channel 1 of device 1 on r_vfd:\n",
                   "channel 1 of device 1 on r_vfd:\n", "设备 1 的通道 1（r_vfd）：\n"},
                  {&Result::out, "  device 01, address 0100, data ",
                   "  device 01, address 0100, data ", "  设备 01，地址 0100，数据 "},
                  {&Result::out,
                   "dry run: 32 frames would go out; no port was opened and nothing was stored\n",
                   "dry run: 32 frames would go out; no port was opened and nothing was stored\n",
                   "试运行：将发出 32 帧；没有打开串口，也没有存储任何内容\n"}});
}
