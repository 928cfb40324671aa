/*
 * Feeds a table of texts to a validator limited to four GB2312 bytes and checks, for each, the
 * state, the untouched input and the refused signal. A refusal must be signalled exactly once,
 * with a hint holding the limit or the character that was turned down; an accepted text signals
 * nothing.
 */
#include "ui/Gb2312Validator.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kiv;

TEST(Gb2312Validator, AdmitsUpToFourBytesOfGb2312AndRefusesTheRest) {
    struct Case {
        const char* text; // UTF-8
        bool accepted;
        const char* hintPart; // in the refusal's hint
    };
    // A Chinese character takes two bytes and an ASCII one a single byte: 中文 fills the four, while
    // 中文a needs five.
    const Case cases[] = {
        {"", true, ""},        {"中文", true, ""},      {"abcd", true, ""}, {"中ab", true, ""},
        {"a中b", true, ""},    {"ab中", true, ""},      {" 中 ", true, ""}, {"中文a", false, "4"},
        {"abcde", false, "4"}, {"中文字", false, "4"},  {"a€", false, "€"}, {"한", false, "한"},
        {"😀", false, "😀"},     {"😀", false, "U+1F600"}, {"ａ", true, ""}, // full-width letters are
                                                                          // GB2312
    };
    for (const Case& c : cases) {
        Gb2312Validator validator(4);
        QSignalSpy refused(&validator, &Gb2312Validator::refused);
        QString input = QString::fromUtf8(c.text);
        const QString before = input;
        int pos = static_cast<int>(input.size());
        const QValidator::State state = validator.validate(input, pos);
        EXPECT_EQ(state, c.accepted ? QValidator::Acceptable : QValidator::Invalid) << c.text;
        EXPECT_EQ(input, before) << c.text << ": nothing may be replaced";
        // A wrong count ends the test here, so refused[0] below is not read from an empty list.
        ASSERT_EQ(refused.size(), c.accepted ? 0 : 1) << c.text;
        if (!c.accepted) {
            EXPECT_TRUE(refused[0][0].toString().contains(QString::fromUtf8(c.hintPart)))
                << c.text << ": " << refused[0][0].toString().toStdString();
        }
    }
}
