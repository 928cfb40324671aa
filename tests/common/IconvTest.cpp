// The conversions the program relies on, the same on every system: glibc's
// iconv, or Windows's code pages held to GB2312 where GB2312 is asked for.

#include "common/Iconv.h"
#include "common/KivError.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

struct Conversion {
    const char* to;
    const char* from;
    QByteArray input;
    QByteArray output;
    qsizetype used;
    int stoppedBy;
};

TEST(Iconv, ConvertsStrictlyAndSaysWhereItStopped) {
    const QByteArray ah = QStringLiteral("啊").toUtf8();
    const QByteArray kao = QStringLiteral("丂").toUtf8(); // GBK, not GB2312
    const Conversion cases[] = {
        {"UTF-8", "GB2312", "A\xB0\xA1", "A" + ah, 3, 0},
        {"GB2312", "UTF-8", "A" + ah, "A\xB0\xA1", 1 + ah.size(), 0},
        // No GB2312 code: an empty cell, a byte no character starts with, the
        // user-defined rows, a cell only GBK fills.
        {"UTF-8", "GB2312", "k\xA1\xA0", "k", 1, EILSEQ},
        {"UTF-8", "GB2312", "\x80\x81", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\xF8\xA1", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\xAA\xA1", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\xA2\xA1", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\xD7\xFA", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\x81\x40", "", 0, EILSEQ},
        {"UTF-8", "GB2312", "\xB0\xA1\xB0", ah, 2, EINVAL},
        {"GB2312", "UTF-8", kao, "", 0, EILSEQ},
        {"GB2312", "UTF-8", QStringLiteral("ⅰ").toUtf8(), "", 0, EILSEQ},
        {"GB2312", "UTF-8", "x\xFF", "x", 1, EILSEQ},
        // GBK's characters beyond GB2312, in both of the names it goes by.
        {"UTF-8", "GBK", "\x81\x40", kao, 2, 0},
        {"UTF-8", "GB18030", "\x81\x40", kao, 2, 0},
        {"GB18030", "UTF-8", kao, "\x81\x40", kao.size(), 0},
        {"UTF-8", "GBK", "\x81", "", 0, EINVAL},
    };
    for (const Conversion& c : cases) {
        const Iconv::Step step = Iconv(c.to, c.from).convert(c.input);
        const QString what = QStringLiteral("%1 to %2 of hex %3")
                                 .arg(QLatin1String(c.from), QLatin1String(c.to),
                                      QString::fromLatin1(c.input.toHex(' ')));
        EXPECT_EQ(step.output, c.output) << what.toStdString();
        EXPECT_EQ(step.used, c.used) << what.toStdString();
        EXPECT_EQ(step.stoppedBy, c.stoppedBy) << what.toStdString();
    }
}

TEST(Iconv, GoesOnFromAnOffsetAndRefusesAnUnknownEncoding) {
    Iconv toUtf8("UTF-8", "GB2312");
    const QByteArray bytes("\xA1\xA0\xB0\xA1");
    EXPECT_EQ(toUtf8.convert(bytes).stoppedBy, EILSEQ);
    const Iconv::Step rest = toUtf8.convert(bytes, 2);
    EXPECT_EQ(rest.output, QStringLiteral("啊").toUtf8());
    EXPECT_EQ(rest.used, 2);
    EXPECT_EQ(rest.stoppedBy, 0);
    EXPECT_THROW(Iconv("UTF-8", "NO-SUCH-ENCODING"), KivError);
}

} // namespace
