// The main commands in both of the operator's languages: in English nothing
// Chinese but the user's own quoted texts, in Chinese no English sentence;
// the exit statuses as under the C locale, whose output stays as it was.
#include "CommandLine.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n";

QProcessEnvironment language(const char* code) {
    QProcessEnvironment env;
    env.insert("KIVMETER_LANG", QString::fromLatin1(code));
    return env;
}

// What is left of the output once quoted texts, option names, paths and hex
// are taken out: the program's own words.
QString ownWords(QString text) {
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\\n]*\"|'[^'\\n]*'|“[^”\\n]*”"));
    static const QRegularExpression technical(
        QStringLiteral("--?[a-z][a-z-]*|(?:/[^\\s:,;)]+)+|\\b[0-9A-F]{2}(?: [0-9A-F]{2})+\\b|"
                       "\\b[a-z]+_[a-z_]+\\b|\\bkivmeter(?: [a-z]+)?\\b|\\bCOM[0-9]+\\b"));
    return text.remove(quoted).remove(technical);
}

bool hasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3000}-\\x{303F}]"));
    return han.match(text).hasMatch();
}

// Three English words in a row make a sentence.
QString englishSentence(const QString& text) {
    static const QRegularExpression sentence(
        QStringLiteral("\\b[A-Za-z]{2,}(?:[ ,]+[A-Za-z]{2,}){2,}\\b"));
    return sentence.match(text).captured();
}

class Languages : public CommandLine {};

} // namespace

TEST_F(Languages, TheMainCommandsSpeakOneLanguageEach) {
    makeTable(kChannels);
    sim::MeterOptions silent;
    silent.fault = sim::FaultMode::NeverAnswer;
    test::SimulatedMeter answering;
    test::SimulatedMeter never(silent);
    QFile sheet(work.filePath("job.csv"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("device,channel,name\n1,1,AB\n1,9,ABCDE\n");
    sheet.close();
    const struct {
        const char* what;
        QStringList args;
        int status;
    } cases[] = {
        {"the usage", {"--help"}, 0},
        {"send's options", {"send", "--help"}, 0},
        {"a written channel", sendTo(answering, {"--name", "AB", "--unit", "kg"}), 0},
        {"a refused text", sendTo(answering, {"--name", "ABCDE"}), 2},
        {"a silent meter", sendTo(never, QStringList{"--name", "AB"} + silentPace()), 4},
        {"a refused sheet",
         {"apply", sheet.fileName(), "--model", "r_vfd", "--db-folder", db(), "--dry-run"},
         2},
        {"a missing table", {"table", "show", work.filePath("nowhere")}, 1},
        {"an unknown option", {"send", "--bogus"}, 2},
    };
    for (const auto& c : cases) {
        const Result own = run(c.args);
        EXPECT_EQ(own.status, c.status) << c.what << own.err.toStdString();
        const Result en = run(c.args, language("en"));
        const Result zh = run(c.args, language("zh"));
        EXPECT_EQ(en.status, c.status) << c.what;
        EXPECT_EQ(zh.status, c.status) << c.what;
        const QString english = ownWords(en.out + en.err);
        EXPECT_FALSE(hasChinese(english)) << c.what << ":\n" << (en.out + en.err).toStdString();
        const QString chinese = ownWords(zh.out + zh.err);
        EXPECT_TRUE(englishSentence(chinese).isEmpty())
            << c.what << ": \"" << englishSentence(chinese).toStdString() << "\" in\n"
            << (zh.out + zh.err).toStdString();
    }
    // The system's own texts stay exactly as they are under Chinese.
    const Result written = run(sendTo(answering, {"--name", "AB"}), language("zh"));
    EXPECT_TRUE(written.out.contains(QStringLiteral("您的显示设置成功完成!")) ||
                written.err.contains(QStringLiteral("您的显示设置成功完成!")))
        << written.out.toStdString() << written.err.toStdString();
}
