/*
 * Tests how GlyphTransfer fetches glyphs from the font files hzk16 and asc16 in a temporary
 * folder, and how a FontFolder decides from its description file whether two hanzi codes are
 * remapped. The synthetic records contain their own number, so each check tells exactly which
 * record was read. Failed loads must return false, show the right message and leave the previous
 * glyph in the work buffer. Font files are looked up anew for each glyph, while the description is
 * read once, when the FontFolder is made.
 */
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/fonts/FontDescription.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace kiv;

namespace {

// Record n of a synthetic font carries its own number: bytes 0..3 hold n big
// endian, the rest count up from n, so a wrong record never looks right.
QByteArray numberedRecord(int n, int size) {
    // size must be at least 4 to hold the number. Record 1410 is 0x582, so it starts 00 00 05 82
    // and goes on with 86, the low byte of 0x582 + 4.
    QByteArray r(size, '\0');
    for (int i = 0; i < 4; ++i) {
        r[i] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    }
    for (int i = 4; i < size; ++i) {
        r[i] = static_cast<char>((n + i) & 0xFF);
    }
    return r;
}

QByteArray numberedFont(int records, int size) {
    QByteArray data;
    for (int n = 0; n < records; ++n) {
        data += numberedRecord(n, size);
    }
    return data;
}

// Gives each test a fresh folder with intact fonts and a transfer that reads from it, with its
// messages caught in dialogs.
class FontFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // 8178 records are 87 lead bytes, A1 to F7, times 94 trail bytes, A1 to FE, at 32 bytes
        // each.
        write("hzk16", numberedFont(8178, 32));
        write("asc16", numberedFont(256, 16));
    }
    void write(const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    // Copies the 32 bytes of the current hanzi glyph, so the result does not change with the next
    // load.
    QByteArray hanzi() {
        auto a = transfer.workBuffer().hanziArea();
        return QByteArray(reinterpret_cast<const char*>(a.data()), 32);
    }
    QByteArray ascii() {
        auto a = transfer.workBuffer().asciiArea();
        return QByteArray(reinterpret_cast<const char*>(a.data()), 16);
    }

    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device{QStringLiteral("1")};
    // Declared last because it is built from the members above. That happens before SetUp runs, so
    // its FontFolder finds no description and the remapped order applies until a test sets another
    // folder.
    GlyphTransfer transfer{dialogs, device, FontFolder(dir.path())};
};

const QString kHanziRead = QStringLiteral("无法读取汉字点阵!汉字点阵文件可能被破坏!");

} // namespace

TEST_F(FontFiles, HanziCodesReadTheirRecords) {
    // The record is (lead - A1) * 94 + (trail - A1): B0A1 gives 15 * 94 = 1410. C9CF and C8F3 are
    // the remapped exceptions, which would otherwise give 3806 and 3748. Trail bytes outside the
    // range run into the neighbouring row, so B0A0 gives 1409 and B0FF 1504, and results below
    // zero, such as -1 for A1A0, become record 0.
    const std::tuple<std::uint8_t, std::uint8_t, int> cases[] = {
        {0xA1, 0xA1, 0},    {0xB0, 0xA1, 1410}, {0xF7, 0xFE, 8177}, {0xC9, 0xCF, 1690},
        {0xC8, 0xF3, 2495}, {0xC9, 0xD0, 3807}, {0xB0, 0xA0, 1409}, {0xB0, 0xFF, 1504},
        {0xA0, 0xA1, 0},    {0xA0, 0xFF, 0},    {0xA1, 0xA0, 0},    {0xA0, 0xA0, 0},
    };
    for (const auto& [lead, trail, record] : cases) {
        const char code[] = {static_cast<char>(lead), static_cast<char>(trail)};
        // The length is needed because code has no terminating zero.
        EXPECT_TRUE(transfer.LoadHanziGlyph(QByteArray(code, 2)));
        EXPECT_EQ(hanzi(), numberedRecord(record, 32)) << std::hex << int(lead) << int(trail);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FontFiles, LeadByteTenOrFfIsRefusedAndTheFileStaysUsable) {
    // Puts a known glyph in the buffer, so the loop can show that a refused code does not touch
    // it.
    ASSERT_TRUE(transfer.LoadHanziGlyph("\xB0\xA1"));
    for (const char* code : {"\xFF\xA1", "\x0A\xA1"}) {
        EXPECT_FALSE(transfer.LoadHanziGlyph(QByteArray(code, 2)));
        EXPECT_EQ(hanzi(), numberedRecord(1410, 32));
    }
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("取汉字时出错!!"), QStringLiteral("取汉字时出错!!")}));
    // A valid code straight afterwards must work, so a refusal leaves no lasting state behind.
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xA1\xA2"));
    EXPECT_EQ(hanzi(), numberedRecord(1, 32));
}

TEST_F(FontFiles, MissingFileIsTheOpenMessageEvenForARefusedCode) {
    QFile::remove(dir.filePath("hzk16"));
    // FF is a lead byte that is refused by itself, so the open message here shows that the file is
    // opened before the code is judged.
    EXPECT_FALSE(transfer.LoadHanziGlyph("\xFF\xA1"));
    EXPECT_FALSE(transfer.LoadHanziGlyph("\xB0\xA1"));
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("无法打开汉字点阵文件!"),
                                            QStringLiteral("无法打开汉字点阵文件!")}));
    // Hanzi are not affected by a missing asc16 and the other way round.
    EXPECT_TRUE(transfer.LoadAsciiGlyph(0x41));
}

TEST_F(FontFiles, RecordPastTheEndOrCutShortIsAFailedReadThatKeepsTheGlyph) {
    ASSERT_TRUE(transfer.LoadHanziGlyph("\xA1\xA2"));
    // Cut inside record 1410, so that its first half is there.
    write("hzk16", numberedFont(8178, 32).left(1410 * 32 + 16));
    // 16 of the 32 bytes can be read. They must not reach the work buffer, which would then mix
    // two glyphs.
    EXPECT_FALSE(transfer.LoadHanziGlyph("\xB0\xA1"));
    // Record 8177 begins far behind the new end of the file, and this counts as the same read
    // error as a partial record.
    EXPECT_FALSE(transfer.LoadHanziGlyph("\xF7\xFE"));
    EXPECT_EQ(hanzi(), numberedRecord(1, 32));
    EXPECT_EQ(dialogs.texts(), (QStringList{kHanziRead, kHanziRead}));
    // Record 1409 is the last whole one, so a cut file still serves the records in front of the
    // cut.
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xB0\xA0"));
    EXPECT_EQ(hanzi(), numberedRecord(1409, 32));
}

TEST_F(FontFiles, SparseFileReadsItsHolesAsBlankGlyphs) {
    QFile f(dir.filePath("hzk16"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Seeking past the end of the emptied file and writing there leaves 8177 * 32 = 261664 bytes
    // that read as zeros. Such a record is a successful read of a blank glyph, not an error.
    ASSERT_TRUE(f.seek(8177 * 32));
    f.write(numberedRecord(8177, 32));
    // Closing flushes the data before the transfer opens the file by its path.
    f.close();
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xB0\xA1"));
    EXPECT_EQ(hanzi(), QByteArray(32, '\0'));
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xF7\xFE"));
    EXPECT_EQ(hanzi(), numberedRecord(8177, 32));
}

TEST_F(FontFiles, AsciiCodesReadTheirRecords) {
    // The code itself is the record number, from 0 to 0xFF, with no offset for control characters.
    for (int code : {0x41, 0, 0x9F, 0xFF}) {
        EXPECT_TRUE(transfer.LoadAsciiGlyph(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(ascii(), numberedRecord(code, 16)) << code;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FontFiles, AsciiFailuresShowTheirMessagesAndKeepTheGlyph) {
    ASSERT_TRUE(transfer.LoadAsciiGlyph(0x41));
    // Leaves records 0 to 0x41 whole and half of record 0x42, so the first load below is cut short
    // and the second, for 0x80, starts past the end.
    write("asc16", numberedFont(0x42, 16) + QByteArray(8, '\x01'));
    EXPECT_FALSE(transfer.LoadAsciiGlyph(0x42));
    EXPECT_FALSE(transfer.LoadAsciiGlyph(0x80));
    EXPECT_EQ(ascii(), numberedRecord(0x41, 16));
    QFile::remove(dir.filePath("asc16"));
    EXPECT_FALSE(transfer.LoadAsciiGlyph(0x41));
    const QString read = QStringLiteral("无法读取字母点阵!汉字点阵文件可能被破坏!");
    EXPECT_EQ(dialogs.texts(), (QStringList{read, read, QStringLiteral("无法打开英文点阵文件!")}));
    EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xB0\xA1"));
}

TEST_F(FontFiles, AReplacedFileIsUsedFromTheNextGlyphOn) {
    ASSERT_TRUE(transfer.LoadAsciiGlyph(0x41));
    QByteArray other(256 * 16, '\x5A');
    write("asc16", other);
    // The same code again must give the new bytes, so neither the file's content nor the last
    // glyph may be reused between loads.
    ASSERT_TRUE(transfer.LoadAsciiGlyph(0x41));
    EXPECT_EQ(ascii(), QByteArray(16, '\x5A'));
}

TEST_F(FontFiles, TheFolderDescriptionDecidesWhetherTheTwoCodesAreRemapped) {
    // Built through the class that writes descriptions, so this case checks that its own output is
    // read back as intended.
    FontDescription generated;
    generated.setValue(QStringLiteral("records"), QStringLiteral("own"));
    generated.setValue(QStringLiteral("hzk16.source"), QStringLiteral("guob16.pcf.gz"));
    struct Case {
        const char* what;
        std::optional<QByteArray> description; // nothing: no description file
        RecordOrder order;
        const char* reasonPart;
    };
    // Keys and values match regardless of case, surrounding blanks and CR LF endings. A line
    // without an equals sign is ignored, and a later records line replaces an earlier one.
    // Whatever does not clearly say own falls back to Remapped, with the reason kept as text.
    const Case cases[] = {
        {"no description", std::nullopt, RecordOrder::Remapped, "no kivmeter-fonts.conf"},
        {"generated", generated.toText(), RecordOrder::Own, "records = own"},
        {"written by hand", "# mine\n\n  Records=OWN\r\n", RecordOrder::Own, "records = own"},
        {"own files", "records = remapped\n", RecordOrder::Remapped, "records = remapped"},
        {"the last one counts", "records = own\nrecords = remapped\n", RecordOrder::Remapped,
         "records = remapped"},
        {"no records key", "hzk16.source = mine\nrecords own\n", RecordOrder::Remapped,
         "gives no records"},
        {"unknown value", "records = standard\n", RecordOrder::Remapped,
         "\"standard\" is neither own nor remapped"},
        {"empty file", "", RecordOrder::Remapped, "gives no records"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, since a case without a description writes none.
        QFile::remove(dir.filePath(FontDescription::fileName()));
        if (c.description) {
            // Uses the literal name instead of fileName(), so a change of that name shows up as a
            // failure.
            write("kivmeter-fonts.conf", *c.description);
        }
        // Must come after the write, because the constructor is what reads the description.
        const FontFolder folder(dir.path());
        EXPECT_EQ(folder.recordOrder(), c.order) << c.what;
        EXPECT_TRUE(folder.recordOrderReason().contains(QString::fromUtf8(c.reasonPart)))
            << c.what << ": " << folder.recordOrderReason().toStdString();

        // Records carry their own number: C9CF and C8F3 read their own records
        // or those of B2FD and BBD4; C9D0 beside them reads its own either way.
        transfer.setFontFolder(folder);
        // Own order uses the plain formula: C9CF is 40 * 94 + 46 = 3806 and C8F3 is 39 * 94 + 82 =
        // 3748.
        const bool own = c.order == RecordOrder::Own;
        const std::tuple<const char*, int> reads[] = {
            {"\xC9\xCF", own ? 3806 : 1690},
            {"\xC8\xF3", own ? 3748 : 2495},
            {"\xC9\xD0", 3807},
            {"\xB0\xA1", 1410},
        };
        for (const auto& [code, record] : reads) {
            EXPECT_TRUE(transfer.LoadHanziGlyph(code));
            EXPECT_EQ(hanzi(), numberedRecord(record, 32)) << c.what << " record " << record;
        }
    }
    // Odd descriptions show no dialog either; they are reported through recordOrderReason alone.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// FIFOs, and links to devices, are of POSIX systems.
#ifndef _WIN32
TEST_F(FontFiles, ADescriptionThatIsNoRegularFileIsPassedOverWithoutBlocking) {
    const QString path = dir.filePath(FontDescription::fileName());
    // A FIFO with no writer would hold a plain open up for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const FontFolder fifo(dir.path());
    EXPECT_EQ(fifo.recordOrder(), RecordOrder::Remapped);
    EXPECT_EQ(fifo.recordOrderReason(),
              QStringLiteral("kivmeter-fonts.conf is not a regular file"));
    // Frees the name for the folder made next, which is why the result is asserted.
    ASSERT_TRUE(QFile::remove(path));

    // A folder under that name is also passed over and leads to the default order.
    ASSERT_TRUE(QDir(dir.path()).mkdir(FontDescription::fileName()));
    EXPECT_EQ(FontFolder(dir.path()).recordOrder(), RecordOrder::Remapped);
    ASSERT_TRUE(QDir(dir.path()).rmdir(FontDescription::fileName()));

    // A link to a description counts as the description.
    write("mine.conf", "records = own\n");
    ASSERT_TRUE(QFile::link(dir.filePath("mine.conf"), path));
    EXPECT_EQ(FontFolder(dir.path()).recordOrder(), RecordOrder::Own);
}
#endif

TEST_F(FontFiles, ADescriptionFarTooLargeIsPassedOver) {
    // The valid line comes first, so this shows that an oversized file is dropped as a whole and
    // not read up to the limit.
    write("kivmeter-fonts.conf", "records = own\n" + QByteArray(70 * 1024, '#'));
    const FontFolder folder(dir.path());
    EXPECT_EQ(folder.recordOrder(), RecordOrder::Remapped);
    EXPECT_TRUE(folder.recordOrderReason().contains(QStringLiteral("larger than")))
        << folder.recordOrderReason().toStdString();
}

TEST_F(FontFiles, TheDescriptionIsReadWhenTheFolderIsChosenNotPerGlyph) {
    write("kivmeter-fonts.conf", "records = own\n");
    transfer.setFontFolder(FontFolder(dir.path()));
    // This change must have no effect until a new FontFolder is made: C9CF still reads 3806 below
    // and gives 1690 only after the folder is set again.
    write("kivmeter-fonts.conf", "records = remapped\n");
    ASSERT_TRUE(transfer.LoadHanziGlyph("\xC9\xCF"));
    EXPECT_EQ(hanzi(), numberedRecord(3806, 32));
    transfer.setFontFolder(FontFolder(dir.path()));
    ASSERT_TRUE(transfer.LoadHanziGlyph("\xC9\xCF"));
    EXPECT_EQ(hanzi(), numberedRecord(1690, 32));
}

#ifndef _WIN32
// A FIFO, a folder or a device in a font file's place is refused at once, by
// the open message and what was found instead: an open that waited would hold
// the run and its port until someone wrote to the FIFO.
TEST_F(FontFiles, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const auto fifo = [](const QString& path) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
    };
    const auto folder = [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); };
    // /dev/null opens at once and reads as empty, so without a check of the file type this would
    // end in the read message instead of the open message.
    const auto device = [](const QString& path) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
    };
    const std::pair<const char*, std::function<void(const QString&)>> kinds[] = {
        {"a FIFO", fifo}, {"a folder", folder}, {"a link to a device", device}};
    for (const auto& [what, make] : kinds) {
        for (const char* name : {"hzk16", "asc16"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QFile::remove(path);
            make(path);
            // Clears the messages of the previous round, because the comparison below expects
            // exactly one.
            dialogs.messages.clear();
            const bool hanzi = QByteArray(name) == "hzk16";
            EXPECT_FALSE(hanzi ? transfer.LoadHanziGlyph("\xB0\xA1")
                               : transfer.LoadAsciiGlyph(0x41))
                << what << " " << name;
            const QString message = hanzi ? QStringLiteral("无法打开汉字点阵文件!")
                                          : QStringLiteral("无法打开英文点阵文件!");
            // The usual open message comes first, then on a new line the path and what is wrong
            // with it.
            EXPECT_EQ(dialogs.texts(), QStringList{message + u'\n' + path +
                                                   QStringLiteral(" is not a regular file")})
                << what << " " << name;
            // One of the two calls fits what was made: remove takes the FIFO or the link itself,
            // rmdir the folder. The other fails without harm.
            QFile::remove(path);
            QDir().rmdir(path);
        }
        // Restores both fonts for the next kind and for the link check after the loop.
        write("hzk16", numberedFont(8178, 32));
        write("asc16", numberedFont(256, 16));
    }
    // A link to a font file is followed like any path.
    QTemporaryDir elsewhere;
    // Moves the real file out of the folder, so the name is free for the link and the glyph can
    // only come through it.
    ASSERT_TRUE(QFile::rename(dir.filePath("hzk16"), elsewhere.filePath("hzk16")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("hzk16"), dir.filePath("hzk16")));
    EXPECT_TRUE(transfer.LoadHanziGlyph("\xB0\xA1"));
    EXPECT_EQ(hanzi(), numberedRecord(1410, 32));
}
#endif
