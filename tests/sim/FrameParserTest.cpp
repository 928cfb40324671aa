/*
 * Feeds byte strings to FrameParser and checks the records it returns: the verdict, the raw bytes
 * and, for a good frame, the decoded fields. A frame is 20 bytes: "@", 16 body characters, two
 * check digits and CR. The parser carries its state between feed() calls, so a frame may arrive in
 * pieces, and a new "@" ends an unfinished one. The bytes kept stay bounded however long the
 * garbage runs, while lengths are counted in full.
 */
#include "sim/FrameParser.h"
#include "support/FrameText.h"

#include <gtest/gtest.h>

using namespace kiv::sim;

namespace {

// Builds the complete frame around the 16 body characters. For 01W4010000FF1020 the check is 60,
// the XOR of the character codes in hexadecimal.
QByteArray frame(const QByteArray& body) {
    return kiv::test::framed(body);
}

struct Case {
    const char* what;
    QByteArray bytes;
    FrameVerdict verdict;
};

} // namespace

TEST(FrameParser, JudgesEachKindOfFrame) {
    const QByteArray good = frame("01W4010000FF1020");
    QByteArray badCheck = good;
    // Index 18 is the second check digit, between the body (1 to 16) and the CR at 19; 60 becomes
    // 61.
    badCheck[18] = '1';
    // The table also fixes which fault wins: a bad check is reported before another device's
    // number, and a wrong character before a wrong check. The literal with \xB0 is split because
    // the hex escape would otherwise swallow the 0FF after it.
    const Case cases[] = {
        {"the program's own example", "@01W4010000FF102060\r", FrameVerdict::Accepted},
        {"highest address and device digits", frame("01W4FFFCABCDEF01"), FrameVerdict::Accepted},
        {"wrong check value", badCheck, FrameVerdict::BadCheck},
        {"another meter's frame", frame("02W4010000FF1020"), FrameVerdict::OtherDevice},
        {"another meter's frame with a bad check", "@02W4010000FF102000\r", FrameVerdict::BadCheck},
        {"short", "@01W40100\r", FrameVerdict::BadLength},
        {"lone @ and CR", "@\r", FrameVerdict::BadLength},
        {"one byte long", "@01W4010000FF1020600\r", FrameVerdict::BadLength},
        {"lower-case data", frame("01W40100abcdef01"), FrameVerdict::BadCharacter},
        {"lower-case address", frame("01W4ff0000000000"), FrameVerdict::BadCharacter},
        {"lower-case check", "@01W4FFFCABCDEF01" + QByteArray("6a\r"), FrameVerdict::BadCharacter},
        {"another command", frame("01R4010000FF1020"), FrameVerdict::BadCharacter},
        {"a blank in the data", frame("01W40100 0FF1020"), FrameVerdict::BadCharacter},
        {"a byte above ASCII",
         frame("01W40100\xB0"
               "0FF1020"),
         FrameVerdict::BadCharacter},
    };
    for (const Case& c : cases) {
        FrameParser parser(1);
        const QList<FrameRecord> records = parser.feed(c.bytes);
        ASSERT_EQ(records.size(), 1) << c.what;
        EXPECT_EQ(records[0].verdict, c.verdict) << c.what;
        EXPECT_EQ(records[0].raw, c.bytes) << c.what;
        EXPECT_FALSE(parser.inFrame()) << c.what;
    }
}

TEST(FrameParser, ReadsTheFieldsOfAGoodFrame) {
    // The device digits are hexadecimal, so FF matches a parser made for 255.
    FrameParser parser(255);
    const auto records = parser.feed(QByteArrayView("@FFW4FFFCABCDEF0160\r"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].verdict, FrameVerdict::Accepted);
    EXPECT_EQ(records[0].device, 255);
    EXPECT_EQ(records[0].address, 0xFFFC);
    EXPECT_EQ(records[0].data, (std::array<std::uint8_t, 4>{0xAB, 0xCD, 0xEF, 0x01}));
}

// Noise, a lone "@" and a cut frame each cost only themselves: the frame after
// them is read, however the bytes are split up on the line.
TEST(FrameParser, ResynchronisesOnTheNextStart) {
    const QByteArray good = frame("01W4010000FF1020");
    // The size 4 keeps the leading NUL. Noise is those 4 bytes and the extra CR LF after a
    // finished frame, 6 in all; the lone "@" and "@01W40" are each cut off by the next "@".
    const QByteArray line =
        QByteArray("\x00\xFFxy", 4) + good + "@" + good + "@01W40" + good + "\r\n" + good;
    const QList<FrameVerdict> expected = {
        FrameVerdict::Noise,    FrameVerdict::Accepted,  FrameVerdict::BadLength,
        FrameVerdict::Accepted, FrameVerdict::BadLength, FrameVerdict::Accepted,
        FrameVerdict::Noise,    FrameVerdict::Accepted,
    };
    auto verdicts = [](const QList<FrameRecord>& records) {
        QList<FrameVerdict> out;
        for (const auto& r : records) {
            out << r.verdict;
        }
        return out;
    };
    FrameParser whole(1);
    const auto records = whole.feed(line);
    EXPECT_EQ(verdicts(records), expected);
    EXPECT_EQ(records[0].length, 4);
    EXPECT_EQ(records[2].raw, "@");

    // Byte by byte, noise is reported piece by piece, the frames the same.
    FrameParser single(1);
    QList<FrameRecord> pieces;
    for (char c : line) {
        pieces += single.feed(QByteArrayView(&c, 1));
    }
    QList<FrameVerdict> frames;
    qsizetype noise = 0;
    for (const auto& r : pieces) {
        if (r.verdict == FrameVerdict::Noise) {
            noise += r.length;
        } else {
            frames << r.verdict;
        }
    }
    QList<FrameVerdict> expectedFrames = expected;
    expectedFrames.removeAll(FrameVerdict::Noise);
    EXPECT_EQ(frames, expectedFrames);
    EXPECT_EQ(noise, 6);
}

TEST(FrameParser, EndlessGarbageKeepsBoundedBytes) {
    FrameParser parser(1);
    const QByteArray garbage(100000, 'Z');
    auto records = parser.feed("@" + garbage);
    EXPECT_TRUE(records.isEmpty());
    EXPECT_TRUE(parser.inFrame());
    // The "@" of the good frame closes the runaway one, whose length is 1 + 100000. The trailing
    // garbage has no start, so it comes back as noise when the feed ends.
    records = parser.feed(frame("01W4010000FF1020") + garbage);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].verdict, FrameVerdict::BadLength);
    EXPECT_EQ(records[0].length, 100001);
    EXPECT_EQ(records[0].raw.size(), FrameParser::kKeptBytes);
    EXPECT_EQ(records[1].verdict, FrameVerdict::Accepted);
    EXPECT_EQ(records[2].verdict, FrameVerdict::Noise);
    EXPECT_EQ(records[2].length, 100000);
    EXPECT_EQ(records[2].raw.size(), FrameParser::kKeptBytes);
}
