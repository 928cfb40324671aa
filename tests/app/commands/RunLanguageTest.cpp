/*
 * Runs the real command line once per case and language against a fresh simulated meter, then
 * searches the joined output for fixed texts. Each case holds a fault for the meter, a function
 * that builds the arguments once the meter's port is known, and the texts due in each language. A
 * run must show its own language's texts and none that belong to the other side alone, so a text
 * left untranslated or mixed in fails here.
 */
#include "CommandLine.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

// Channel 1 is the only row, which is what makes channel 9 unknown both to the send case and to
// the refused sheet.
const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n";

enum class Language { Own, English, Chinese };

// Sets KIVMETER_LANG and nothing else; Own still sets it, to an empty value, rather than leaving
// it out.
QProcessEnvironment environmentOf(Language language) {
    QProcessEnvironment env;
    // Empty is no choice: the locale, C.UTF-8, then decides.
    env.insert("KIVMETER_LANG", language == Language::English   ? "en"
                                : language == Language::Chinese ? "zh"
                                                                : "");
    return env;
}

// Used only to label a failure with the language of the run.
const char* nameOf(Language language) {
    return language == Language::English ? "en" : language == Language::Chinese ? "zh" : "own";
}

} // namespace

// The run's results, refusals, reasons and frame trace as each language
// tells them: the program's own texts when no catalogue is loaded, all
// English, all Chinese (the program's own Chinese as it is). The hex of the
// trace is the same in every language.
TEST_F(CommandLine, TheRunsTextsComeInTheOperatorsLanguage) {
    makeTable(kChannels);
    const QString badSheet = workFile("device,channel,colour\n", "bad.csv");
    // Two rows refused for different reasons, the first for its channel and the second for its
    // model. The case expects both reasons from one run, so a job that stopped at its first bad
    // row would fail.
    const QString refusedSheet = workFile("device,channel,name,model\n"
                                          "1,9,AB,r_vfd\n"
                                          "1,1,AB,r_lcd\n",
                                          "refused.csv");
    using Args = std::function<QStringList(const test::SimulatedMeter&)>;
    // Gives back a function, not a list, because the port's path is known only after the loop has
    // made the meter. The extra options are captured by value, since the list passed in is gone by
    // the time the function is called.
    const auto send = [this](const QStringList& more) -> Args {
        // A --model or --port of the case's own comes later and counts.
        return [this, more](const test::SimulatedMeter& meter) { return sendTo(meter, more); };
    };
    // Builds the whole apply line itself instead of going through sendTo; the meter's path is
    // again filled in late.
    const auto apply = [this](const QString& sheet) -> Args {
        return [this, sheet](const test::SimulatedMeter& meter) {
            return QStringList{"apply",       sheet, "--port",     meter.path(),
                               "--db-folder", db(),  "--font-dir", fonts.path()};
        };
    };
    // The three lists hold pieces that must each occur somewhere in the output, not the whole
    // output, so other lines may change freely.
    struct Case {
        const char* what;
        sim::FaultMode fault;
        Args args;
        QStringList own, en, zh;
    };
    const QStringList silent = silentPace();
    // Some pieces are the same in several lists on purpose. "ABCDE" is five ASCII characters and
    // so 5 bytes against the limit of 4. The traced bytes 40 30 31 57 34 30 31 30 30 are the ASCII
    // text @01W40100, which ends in channel 1's nameaddr 0100 from the table above.
    const Case cases[] = {
        {"written",
         sim::FaultMode::None,
         send({"--name", "AB"}),
         {QStringLiteral("您的显示设置成功完成!")},
         {"Your display settings were completed successfully!"},
         {QStringLiteral("您的显示设置成功完成!")}},
        {"an LCD panel",
         sim::FaultMode::None,
         send({"--name", "AB", "--model", "r_lcd"}),
         {QStringLiteral("本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!")},
         {"This program cannot set the display of LCD meters yet; choose a VFD meter type!"},
         {QStringLiteral("本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!")}},
        {"no such channel",
         sim::FaultMode::None,
         send({"--name", "AB", "--channel", "9"}),
         {QStringLiteral("本仪表不存在此通道!")},
         {"This meter has no such channel!"},
         {QStringLiteral("本仪表不存在此通道!")}},
        {"a field too long",
         sim::FaultMode::None,
         send({"--name", "ABCDE"}),
         {"5 bytes in GB2312; a field takes at most 4 (two Chinese characters, four ASCII "
          "characters or a mix)"},
         {"5 bytes in GB2312; a field takes at most 4 (two Chinese characters, four ASCII "
          "characters or a mix)"},
         {QStringLiteral("GB2312 编码为 5 个字节；一个字段最多 4 个（两个汉字、四个 ASCII "
                         "字符或二者混合）")}},
        {"a silent meter, traced",
         sim::FaultMode::NeverAnswer,
         send(QStringList{"--name", "A", "--trace"} + silent),
         {QStringLiteral("出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!"
                         "按确定键退出程序重新配置!"),
          "> 40 30 31 57 34 30 31 30 30", "(fixed pace, 5 ms)", "left the port",
          "no answer (nothing came), after the whole wait"},
         {"Error! Check that the device number and the serial port settings are right and that "
          "the meter is properly connected to the computer! Press OK to quit the program and set "
          "it up again!",
          "> 40 30 31 57 34 30 31 30 30", "(fixed pace, 5 ms)", "left the port",
          "no answer (nothing came), after the whole wait"},
         {QStringLiteral("出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!"
                         "按确定键退出程序重新配置!"),
          "> 40 30 31 57 34 30 31 30 30", QStringLiteral("(固定节拍，5 ms)"),
          QStringLiteral("已离开端口"),
          QStringLiteral("无应答（什么也没收到），等满了整个等待时间")}},
        {"no such port",
         sim::FaultMode::None,
         send({"--name", "AB", "--port", "/nonexistent/tty"}),
         {"Error opening serial port", "/nonexistent/tty: no such device (is the adapter plugged "
                                       "in?)"},
         {"Error opening serial port", "/nonexistent/tty: no such device (is the adapter plugged "
                                       "in?)"},
         {QStringLiteral("打开串口出错"),
          QStringLiteral("/nonexistent/tty: 没有这个设备（适配器插好了吗？）")}},
        {"a sheet's header",
         sim::FaultMode::None,
         apply(badSheet),
         {"bad.csv, line 1: unknown column 'colour' (the columns are "
          "device,channel,name,unit,print_unit,model)"},
         {"bad.csv, line 1: unknown column 'colour' (the columns are "
          "device,channel,name,unit,print_unit,model)"},
         {QStringLiteral("bad.csv，第 1 行：未知的列 'colour'（可用的列为 "
                         "device,channel,name,unit,print_unit,model）")}},
        {"a sheet's refused rows",
         sim::FaultMode::None,
         apply(refusedSheet),
         {"channel 9 is not in the channel table", "r_lcd is an LCD panel, which is not "
                                                   "supported yet"},
         {"channel 9 is not in the channel table", "r_lcd is an LCD panel, which is not "
                                                   "supported yet"},
         {QStringLiteral("通道 9 不在通道设置数据库"),
          QStringLiteral("r_lcd 是 LCD 仪表，暂不支持")}},
    };
    // The first range takes in CJK punctuation and ideographs, the second the full-width forms
    // such as ， and （, so a translated sentence that kept only its Chinese comma is still found.
    const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const Case& c : cases) {
        for (const Language language : {Language::Own, Language::English, Language::Chinese}) {
            sim::MeterOptions options;
            options.fault = c.fault;
            // A new meter for each run, so no frames or fault state carry over from the language
            // before.
            test::SimulatedMeter meter(options);
            const Result r = run(c.args(meter), environmentOf(language));
            // The "no answer" text proves silence only if something was sent, so the meter must
            // have seen at least one frame.
            if (c.fault == sim::FaultMode::NeverAnswer) {
                EXPECT_TRUE(meter.waitForFrames(1)) << c.what;
            }
            // Both streams are searched as one, so the test does not fix which of them carries a
            // text.
            const QString all = r.out + r.err;
            // A lambda, because the operands after an EXPECT are evaluated only when it fails; a
            // passing check builds no message.
            const auto trace = [&] {
                return std::string(c.what) + " (" + nameOf(language) + "):\n" + all.toStdString();
            };
            // Binds to a list inside cases without copying it, as all three choices are lvalues of
            // the same type.
            const QStringList& expected = language == Language::English   ? c.en
                                          : language == Language::Chinese ? c.zh
                                                                          : c.own;
            for (const QString& text : expected) {
                EXPECT_TRUE(all.contains(text)) << text.toStdString() << " in " << trace();
            }
            // Checks the whole output, not just the listed texts. The Own run cannot be held to
            // this, since some of the program's own texts are Chinese.
            if (language == Language::English) {
                EXPECT_FALSE(all.contains(chinese)) << trace();
            }
            // Where a language has its own words, the others' are gone.
            for (const QString& other : language == Language::Chinese ? c.en + c.own : c.zh) {
                // Compares whole entries. The hex line stands in all lists, so it is expected and
                // skipped; "(fixed pace, 5 ms)" is not in the Chinese list, so a Chinese run must
                // not show it. Own and English runs are compared with the Chinese list only, never
                // with each other.
                if (!expected.contains(other)) {
                    EXPECT_FALSE(all.contains(other)) << other.toStdString() << " in " << trace();
                }
            }
        }
    }
}
