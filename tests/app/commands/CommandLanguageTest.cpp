// The commands in the operator's language: English under KIVMETER_LANG=en,
// Chinese under zh, and without a catalogue (C.UTF-8) the program's own texts;
// what scripts read stays the same in all three.
#include "CommandLine.h"

#include <QFile>
#include <array>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

// The enumerators index kNames, the texts of a Case, the applied and restored arrays and reports,
// so their order is part of the data: element 0 of each belongs to the run without a language, 1
// to English, 2 to Chinese.
enum Language { Own, English, Chinese };
constexpr std::array kLanguages{Own, English, Chinese};
constexpr const char* kNames[] = {"own", "en", "zh"};

// For Own the returned set stays empty, so CommandLine::start lays nothing over its C.UTF-8
// locale; "own" itself goes into failure messages and file names, not into the program's
// environment.
QProcessEnvironment environment(Language language) {
    QProcessEnvironment env;
    if (language != Own) {
        env.insert("KIVMETER_LANG", kNames[language]);
    }
    return env;
}

class CommandLanguage : public CommandLine {
protected:
};

} // namespace

// Each case's texts, by language; a text one language expects and another
// does not is absent from the other's output.
TEST_F(CommandLanguage, MessagesAndRefusalsSpeakTheLanguageChosen) {
    makeTable("td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n");
    // The second row for channel 2 goes in through SQL because table init refuses a repeated
    // number. It gives the 3 rows for 2 channels that the table show case expects.
    alterTable(db(), "INSERT INTO Kiv_ChanDisplay VALUES (2, '0300', '0340', '0380', '', '')");
    // The header is row 1, so the good line is row 2 and the line for channel 9, which the table
    // lacks, is row 3. One refused row holds back the whole sheet, which is why the apply case can
    // name COM1 with no meter behind it.
    const QString sheet = workFile("device,channel,name\n1,1,AB\n1,9,CD\n", "job.csv");
    // onError picks the stream that is searched, and texts holds one list for each Language, in
    // the order of the enumerators.
    struct Case {
        QStringList args;
        bool onError;
        std::array<QStringList, 3> texts;
    };
    // Own is not a copy of English: some of the program's own texts are Chinese, as in the table
    // show and simulate cases, so all three lists are written out. The simulate case hands a
    // folder to --log, which makes the log impossible to write.
    const Case cases[] = {
        {{"--help"},
         false,
         {{{"Usage: kivmeter [COMMAND [OPTIONS]]\n", "  glyph     show the glyph of each"},
           {"Usage: kivmeter [COMMAND [OPTIONS]]\n", "  glyph     show the glyph of each"},
           {"用法：kivmeter [命令 [选项]]\n", "  glyph     显示每个字符"}}}},
        {{"table", "show", db()},
         false,
         {{{": 3 rows for 2 channels\ntd  nameaddr", "重复通道号 (2 rows)",
            "\n重复通道号: these rows share a channel number."},
           {": 3 rows for 2 channels\ntd  nameaddr", "repeated channel number (2 rows)",
            "\nRepeated channel number: these rows share a channel number."},
           {"：2 个通道共 3 行\ntd  nameaddr", "重复通道号 (2 行)",
            "\n重复通道号: 这些行共用一个通道号。"}}}},
        {{"table", "frob", db()},
         true,
         {{{"kivmeter table: unknown action 'frob'\n"},
           {"kivmeter table: unknown action 'frob'\n"},
           {"kivmeter table: 未知的操作 'frob'\n"}}}},
        {{"apply", sheet, "--port", "COM1", "--model", "r_vfd", "--db-folder", db(), "--font-dir",
          fonts.path()},
         true,
         {{{"kivmeter apply: 1 of 2 rows of the sheet is refused, so nothing was sent:\n  row 3: "},
           {"kivmeter apply: 1 of 2 rows of the sheet is refused, so nothing was sent:\n  row 3: "},
           {"kivmeter apply: 表单的 2 行中有 1 行被拒绝，因此什么也没发送：\n  第 3 行："}}}},
        {{"simulate", "--log", work.path()},
         true,
         {{{"kivmeter simulate: 无法写入日志文件!\n", ": it is left as it is\n"},
           {"kivmeter simulate: Cannot write the log file!\n", ": it is left as it is\n"},
           {"kivmeter simulate: 无法写入日志文件!\n", "：保持原样\n"}}}},
        {{"ports", "set", "COM99", "x"},
         true,
         {{{"'COM99' is no entry; use COM1 ... COM16"},
           {"'COM99' is no entry; use COM1 ... COM16"},
           {"'COM99' 不是端口项；请用 COM1 ... COM16"}}}},
    };
    for (const Case& c : cases) {
        for (const Language language : kLanguages) {
            const Result r = run(c.args, environment(language));
            const QString& shown = c.onError ? r.err : r.out;
            const auto where = [&] {
                return c.args.first().toStdString() + " in " + kNames[language] + ":\n" +
                       shown.toStdString();
            };
            for (const QString& text : c.texts[language]) {
                EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " of " << where();
            }
            // The reverse check finds a text that leaked from another language. Under English, for
            // instance, Own's "重复通道号 (2 rows)" must be missing. A text that also stands in this
            // language's own list, such as the shared usage line, is passed over; when other
            // equals language that passes over the whole list.
            for (const Language other : kLanguages) {
                for (const QString& text : c.texts[other]) {
                    if (!c.texts[language].contains(text)) {
                        EXPECT_FALSE(shown.contains(text))
                            << text.toStdString() << " of " << where();
                    }
                }
            }
        }
    }
}

// A whole apply and a restore of what it wrote: the summaries speak the
// language, the report's columns, words and statuses do not.
TEST_F(CommandLanguage, SummariesSpeakTheLanguageAndTheReportDoesNot) {
    // The first row has a name and a unit outside ASCII, so the comparison of the reports also
    // covers how such cells are written.
    const QString sheet = workFile("device,channel,name,unit\n1,1,温度,℃\n1,2,AB,kg\n", "job.csv");
    const std::array<QStringList, 3> applied{{{"Read ", " as UTF-8: 2 rows\n", "\nApply summary:\n",
                                               "written\n", "2 of 2 channels written\n"},
                                              {"Read ", " as UTF-8: 2 rows\n", "\nApply summary:\n",
                                               "written\n", "2 of 2 channels written\n"},
                                              {"已按 UTF-8 读取 ", "：2 行\n", "\n表单写入汇总：\n",
                                               "已写入\n", "2 个通道中已写入 2 个\n"}}};
    const std::array<QStringList, 3> restored{
        {{"\nRestore summary:\n", "  texts from the record of what device 1 was last written\n",
          "  channel 2: ", " - would be written\n", "2 of 2 channels would be written\n"},
         {"\nRestore summary:\n", "  texts from the record of what device 1 was last written\n",
          "  channel 2: ", " - would be written\n", "2 of 2 channels would be written\n"},
         {"\n恢复汇总：\n", "  文本取自设备 1 最近一次写入的记录\n", "  通道 2：", " - 将写入\n",
          "2 个通道中将写入 2 个\n"}}};
    // Kept as raw bytes until all three runs are done, then compared with each other.
    QByteArray reports[3];
    for (const Language language : kLanguages) {
        // A folder for each language, because table init leaves an existing table alone and fails;
        // it also means that a run does not start from names another language's run has stored.
        const QString folder = work.filePath(QStringLiteral("db-%1").arg(kNames[language]));
        makeTableIn(folder, "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n");
        const QString report = work.filePath(QStringLiteral("report-%1.csv").arg(kNames[language]));
        test::SimulatedMeter meter;
        const QStringList common{"--model", "r_vfd",      "--db-folder",
                                 folder,    "--font-dir", fonts.path()};
        const Result a =
            run(QStringList{"apply", sheet, "--port", meter.path(), "--report", report} + common +
                    answeredPace(),
                environment(language));
        EXPECT_EQ(a.status, 0) << kNames[language] << ": " << a.err.toStdString();
        for (const QString& text : applied[language]) {
            EXPECT_TRUE(a.out.contains(text))
                << text.toStdString() << " of " << kNames[language] << ":\n"
                << a.out.toStdString();
        }
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kNames[language];
        reports[language] = f.readAll();

        // A dry run needs no --port, and its channels are told as "would be written". It has to
        // follow the apply in the same round, since it takes its texts from the record of that
        // write.
        const Result r = run(QStringList{"restore", "--device", "1", "--dry-run"} + common,
                             environment(language));
        EXPECT_EQ(r.status, 0) << kNames[language] << ": " << r.err.toStdString();
        for (const QString& text : restored[language]) {
            EXPECT_TRUE(r.out.contains(text))
                << text.toStdString() << " of " << kNames[language] << ":\n"
                << r.out.toStdString();
        }
    }
    // One report is checked against literal text and the other two against that one. The data line
    // reads row 2 (the header is row 1), device 1, channel 1, the model, name and unit, an empty
    // print unit, the word "written" and status 0.
    EXPECT_TRUE(
        reports[Own].startsWith("row,device,channel,model,name,unit,print_unit,result,"
                                "status,frames,retried,detail\n2,1,1,r_vfd,温度,℃,,written,0,"))
        << reports[Own].toStdString();
    EXPECT_EQ(reports[English], reports[Own]);
    EXPECT_EQ(reports[Chinese], reports[Own]);
}
