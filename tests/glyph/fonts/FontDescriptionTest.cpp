/*
 * Covers the key and value text that describes the font files, first reading a hand-written sample
 * and then writing a description and parsing it again. Keys are matched without regard to case,
 * and a key that is missing is told apart from one with an empty value.
 */
#include "glyph/fonts/FontDescription.h"

#include <gtest/gtest.h>

using namespace kiv;

TEST(FontDescription, ReadsKeyValueLinesAndSkipsTheRest) {
    // Only the first equals sign on a line splits it, so "a = b" survives as a value. Blanks and
    // the carriage return around key and value are dropped. The escaped bytes are the UTF-8 form
    // of the character expected below.
    const FontDescription d = FontDescription::parse("# a comment = not a key\n"
                                                     "; another\n"
                                                     "\n"
                                                     "no equals sign here\n"
                                                     "  Records =  own  \r\n"
                                                     "hzk16.licence = a = b\n"
                                                     "hzk16.source=\n"
                                                     "asc16.source = \xE4\xB8\x8A\n");
    EXPECT_EQ(d.value(QStringLiteral("records")), QStringLiteral("own"));
    EXPECT_EQ(d.value(QStringLiteral("RECORDS")), QStringLiteral("own"));
    EXPECT_EQ(d.value(QStringLiteral("hzk16.licence")), QStringLiteral("a = b"));
    // The key is present with nothing after the equals sign, so the result holds an empty string;
    // std::nullopt would not compare equal to it.
    EXPECT_EQ(d.value(QStringLiteral("hzk16.source")), QString());
    EXPECT_EQ(d.value(QStringLiteral("asc16.source")), QStringLiteral("上"));
    EXPECT_EQ(d.value(QStringLiteral("no equals sign here")), std::nullopt);
    EXPECT_EQ(d.value(QStringLiteral("# a comment")), std::nullopt);
    EXPECT_EQ(d.value(QStringLiteral("asc16.licence")), std::nullopt);
}

TEST(FontDescription, WhatItWritesItReadsBackKeyForKey) {
    FontDescription d;
    d.setValue(QStringLiteral("records"), QStringLiteral("own"));
    // A line break inside a value would end its line early when read back, so it comes back as a
    // blank.
    d.setValue(QStringLiteral("hzk16.licence"), QStringLiteral("two\nlines = one"));
    d.setValue(QStringLiteral("asc16.source"), QStringLiteral("字库.psf"));
    // Differs from the first key only in case, so it replaces that value and must not add a second
    // line.
    d.setValue(QStringLiteral("Records"), QStringLiteral("remapped"));
    const QByteArray text = d.toText();
    // The leading newline ties the match to the start of a line, which also means the key cannot
    // be on the very first line of the text.
    EXPECT_EQ(text.count("\nrecords = "), 1) << text.constData();
    const FontDescription back = FontDescription::parse(text);
    EXPECT_EQ(back.value(QStringLiteral("records")), QStringLiteral("remapped"));
    EXPECT_EQ(back.value(QStringLiteral("hzk16.licence")), QStringLiteral("two lines = one"));
    EXPECT_EQ(back.value(QStringLiteral("asc16.source")), QStringLiteral("字库.psf"));
}
