/*
 * Sends texts and glyphs through a real GlyphTransfer into a port that records the frames, then
 * checks where they go, what they carry and what happens when one fails. ClassifyCellText picks a
 * layout from the text's bytes, SendFieldCells uses it to fill a 64-byte field, and SendGlyphCell
 * sends a single glyph of it. The port hands back scripted outcomes, so a test can make a chosen
 * frame fail and then look at the frames, the progress bar, the dialogs and the exit count.
 */
#include "run/FieldSequences.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/ProgressSink.h"
#include "glyph/frame/FramePort.h"
#include "glyph/frame/RunAborted.h"
#include "glyph/frame/WriteFrame.h"
#include "support/ScriptedDialogs.h"
#include "support/SyntheticFonts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace kiv;

namespace {

// A line that parses every frame it is given and ends each from a script.
class RecordingPort : public FramePort {
public:
    // Bytes that do not parse as a write frame are still recorded, with address -1 and empty data;
    // raw holds them as sent.
    struct Frame {
        int address;
        QByteArray data;
        QByteArray raw;
    };

    bool portOpen() const override { return true; }
    FrameOutcome exchange(QByteArrayView bytes) override {
        const QByteArray raw = bytes.toByteArray();
        Frame f{-1, {}, raw};
        if (const auto frame = WriteFrame::read(raw)) {
            f.address = frame->address;
            f.data = QByteArray(reinterpret_cast<const char*>(frame->data.data()), 4);
        }
        frames.append(f);
        // Outcomes are used up in order, one for each exchange, so the third entry of the script
        // decides the third frame.
        return ends.isEmpty() ? FrameOutcome{.end = FrameOutcome::End::Answered, .tries = 1}
                              : ends.takeFirst();
    }

    QList<Frame> frames;
    QList<FrameOutcome> ends; // answered once these are used up
};

class Progress : public ProgressSink {
public:
    void advanceProgress(int step) override { position += step; }
    int position = 0;
};

// The member order matters: transfer is built from dialogs, device and the path of dir, so these
// come before it. The port and the progress sink are declared after it and attached in the
// constructor body, when they exist.
struct Bench {
    Bench() {
        test::writeSyntheticFonts(dir.path());
        // Each frame that counts moves the bar by 2, so the positions expected below are twice a
        // number of frames.
        transfer.setProgressStep(2);
        transfer.attach(port, progress);
    }
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device{QStringLiteral("1")};
    GlyphTransfer transfer{dialogs, device, FontFolder(dir.path())};
    RecordingPort port;
    Progress progress;
};

// Gives the frame addresses relative to the field's start, in the order sent, so that a test
// checks the sequence as well as the set.
QList<int> offsets(const QList<RecordingPort::Frame>& frames, int base) {
    QList<int> out;
    for (const auto& f : frames) {
        out << f.address - base;
    }
    return out;
}

} // namespace

TEST(ClassifyCellText, ByThePatternOfTheFirstFourBytes) {
    // A byte from 160 up is high, a lower one low, and only the first four count.
    // High-high-low-low gives 1, low-high-high-low 2, low-low-high-high 3, four low 4 and four
    // high 5; a pattern that splits a pair gives 0 and an empty text -1. Missing bytes count as
    // low, so "m/s" is 4 and a lone hanzi 1.
    const std::pair<QByteArray, int> cases[] = {
        {"", -1},
        {"\xB0\xA1\xB0\xA2", 5},
        {"AB", 4},
        {"m/s", 4},
        {"\xB0\xA1", 1},
        {"\xB0\xA1kg", 1},
        {"A\xB0\xA1", 2},
        {"A\xB0\xA1Z", 2},
        {"AB\xB0\xA1", 3},
        {"AB \xA0", 0}, // a hanzi cut by the limit
        {"\xA0"
         "A",
         0},
        {QByteArray("\x9F\x9F\x9F\x9F"), 4}, // 159 is low
        {QByteArray("\xA0\xA0\xA0\xA0"), 5}, // 160 is high
        {"ABCDE", 4},
        {QByteArray("\xB0\xA1\xB0\xA2\xB0", 5), 5},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(static_cast<int>(ClassifyCellText(text)), expected) << text.toHex().toStdString();
    }
}

TEST(SendFieldCells, NameOnRVfdGoesToTheOffsetsOfTheFrameTable) {
    // A letter takes its start plus 0, 4, 16 and 20; a hanzi at either end of the field takes
    // eight offsets in a row. In the first case the hanzi fills 0 to 28, k starts at 32 (32, 36,
    // 48, 52) and g at 40 (40, 44, 56, 60). A hanzi between two letters starts at 8 and follows
    // the c_mid order: 8, 12, 32, 36, 24, 28, 48, 52.
    const std::pair<QByteArray, QList<int>> cases[] = {
        {"\xB0\xA1kg", {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 48, 52, 40, 44, 56, 60}},
        {"A\xB0\xA1Z", {0, 4, 16, 20, 8, 12, 32, 36, 24, 28, 48, 52, 40, 44, 56, 60}},
        {"AB\xB0\xA1", {0, 4, 16, 20, 8, 12, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60}},
        {"ABCD", {0, 4, 16, 20, 8, 12, 24, 28, 32, 36, 48, 52, 40, 44, 56, 60}},
        {"\xB0\xA1\xB0\xA2", {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60}},
    };
    for (const auto& [text, expected] : cases) {
        Bench b;
        SendFieldCells(b.transfer, FieldKind::Name, DisplayModel::r_vfd, "0100", text,
                       ClassifyCellText(text));
        EXPECT_EQ(offsets(b.port.frames, 0x100), expected) << text.toHex().toStdString();
    }
}

TEST(SendFieldCells, EveryFieldWritesEachOfItsSixtyFourAddressesOnce) {
    const QByteArray texts[] = {"\xB0\xA1kg",       "A\xB0\xA1Z", "AB\xB0\xA1", "ABCD",
                                "\xB0\xA1\xB0\xA2", "m/s",        "\xB0\xA1",   "A\xB0\xA1"};
    for (DisplayModel model : {DisplayModel::r_vfd, DisplayModel::c_vfd}) {
        for (FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
            for (const QByteArray& text : texts) {
                Bench b;
                // The address text is hexadecimal and may end in H, as here, or not, as in the
                // tests with "0100".
                SendFieldCells(b.transfer, field, model, "2000H", text, ClassifyCellText(text));
                std::map<int, int> written;
                for (const auto& f : b.port.frames) {
                    ASSERT_EQ(f.raw.size(), 20);
                    for (int i = 0; i < 4; ++i) {
                        ++written[f.address + i];
                    }
                }
                // Sixteen frames of four bytes make 64 writes. With 64 different addresses none
                // was written twice, and with the lowest at 0x2000 and the highest at 0x203F none
                // was left out.
                EXPECT_EQ(b.port.frames.size(), 16)
                    << modelCode(model).constData() << text.toHex().toStdString();
                EXPECT_EQ(written.size(), 64u);
                EXPECT_EQ(written.begin()->first, 0x2000);
                EXPECT_EQ(written.rbegin()->first, 0x203F);
                EXPECT_EQ(b.progress.position, 32);
            }
        }
    }
}

TEST(SendFieldCells, UnitAndCVfdNameCellsLieEndToEnd) {
    // 0, 4, 8 and so on to 60: the frames go out in address order, without the jumps that a name
    // on r_vfd makes.
    QList<int> consecutive;
    for (int offset = 0; offset < 64; offset += 4) {
        consecutive << offset;
    }
    using enum DisplayModel;
    const std::tuple<FieldKind, DisplayModel, QByteArray> cases[] = {
        {FieldKind::Unit, r_vfd, "m/s"},        {FieldKind::Unit, c_vfd, "\xB0\xA1kg"},
        {FieldKind::Unit, r_vfd, "A\xB0\xA1Z"}, {FieldKind::Name, c_vfd, "A\xB0\xA1"},
        {FieldKind::Name, c_vfd, "ABCD"},       {FieldKind::Name, c_vfd, "AB\xB0\xA1"},
    };
    for (const auto& [field, model, text] : cases) {
        Bench b;
        SendFieldCells(b.transfer, field, model, "0100", text, ClassifyCellText(text));
        EXPECT_EQ(offsets(b.port.frames, 0x100), consecutive)
            << modelCode(model).constData() << text.toHex().toStdString();
    }
}

TEST(SendGlyphCell, FramesCarryTheArrangedGlyphInOrder) {
    Bench b;
    b.transfer.SendGlyphCell(DisplayModel::r_vfd, "0100", "\xB0\xA1", GlyphKind::c_mid);
    EXPECT_EQ(offsets(b.port.frames, 0x100), (QList<int>{0, 4, 24, 28, 16, 20, 40, 44}));
    // The work buffer still holds the glyph after the send. Frame i must carry its bytes 4i to 4i
    // + 3, so the data runs straight on while the addresses jump.
    const auto glyph = b.transfer.workBuffer().hanziArea();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.port.frames[i].data,
                  QByteArray(reinterpret_cast<const char*>(glyph.data()) + 4 * i, 4));
    }
    Bench e;
    // Kept in a variable to check after the call that the sender, which steps through addresses,
    // has left the caller's text as it was.
    const QByteArray address = "0100";
    e.transfer.SendGlyphCell(DisplayModel::r_vfd, address, "A", GlyphKind::e_lr);
    EXPECT_EQ(offsets(e.port.frames, 0x100), (QList<int>{0, 4, 16, 20}));
    EXPECT_EQ(address, QByteArray("0100"));
    Bench c;
    c.transfer.SendGlyphCell(DisplayModel::c_vfd, "0100", "A", GlyphKind::e_lr);
    // The same letter that jumps from 4 to 16 on r_vfd lies in one piece on c_vfd.
    EXPECT_EQ(offsets(c.port.frames, 0x100), (QList<int>{0, 4, 8, 12}));
    // On c_vfd the ascii glyph goes out exactly as read.
    EXPECT_EQ(c.port.frames[0].data, test::asciiRecord('A').left(4));
}

// However a frame ends, the bar moves once for it (before the verdict is told)
// and nothing more is sent; only a frame that no try got an answer to shows
// the no-reply message and ends the program.
TEST(SendGlyphCell, AFrameThatIsNotAnsweredEndsTheCellAsItsEndSays) {
    using End = FrameOutcome::End;
    const QString noReply =
        QStringLiteral("出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!"
                       "按确定键退出程序重新配置!");
    // Two answered frames bring the bar to 4. A third that gets no answer, comes late or loses the
    // line adds its step and makes 6; a stopped one adds none and stays at 4.
    const struct {
        FrameOutcome third;
        RunAborted::Reason reason;
        int exits;
        int position;
        QString message;
    } cases[] = {
        {{.end = End::NoAnswer, .tries = 1}, RunAborted::Reason::NoReply, 1, 6, noReply},
        {{.end = End::Late, .tries = 1, .lateMs = 412, .waitMs = 300},
         RunAborted::Reason::NoReply,
         1,
         6,
         noReply + QStringLiteral("\nThe meter answered 412 ms after the frame had left the port, "
                                  "later than the frame wait of 300 ms: it is slower than the "
                                  "wait, so the frame was not sent again. Give a longer frame "
                                  "wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).")},
        {{.end = End::LineLost, .tries = 1}, RunAborted::Reason::LineLost, 0, 6, {}},
        {{.end = End::Stopped, .tries = 1}, RunAborted::Reason::Stopped, 0, 4, {}},
    };
    for (const auto& c : cases) {
        Bench b;
        int exits = 0;
        // Stands in for ending the program, so that the test can count the calls and go on.
        b.transfer.setExitFunction([&] { ++exits; });
        // The second frame needed three tries but moves the bar once, as the first does.
        b.port.ends = {
            {.end = End::Answered, .tries = 1}, {.end = End::Answered, .tries = 3}, c.third};
        try {
            b.transfer.SendGlyphCell(DisplayModel::r_vfd, "0100", "\xB0\xA1", GlyphKind::c_lr);
            ADD_FAILURE() << "no RunAborted";
        } catch (const RunAborted& e) {
            EXPECT_EQ(e.reason(), c.reason);
        }
        EXPECT_EQ(b.port.frames.size(), 3);
        EXPECT_EQ(exits, c.exits);
        EXPECT_EQ(b.progress.position, c.position);
        // An empty message in the table means that no dialog may appear at all.
        EXPECT_EQ(b.dialogs.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// A batch that goes on after a silent meter says so in its own words.
TEST(SendGlyphCell, TheNoReplyMessageIsTheSystemsUnlessTheCallerGivesItsOwn) {
    Bench b;
    b.transfer.setNoReplyMessage(QStringLiteral("批量写入在此停止"));
    // Silence after two tries ends the run as after one; the caller's text replaces the standard
    // message and is the only one shown.
    b.port.ends = {{.end = FrameOutcome::End::NoAnswer, .tries = 2}};
    EXPECT_THROW(b.transfer.SendPrintUnit("0100", {'k', 'g', 0, 0}), RunAborted);
    EXPECT_EQ(b.dialogs.texts(), QStringList{QStringLiteral("批量写入在此停止")});
}

TEST(SendGlyphCell, UnreadableGlyphStopsBeforeAnyFrame) {
    Bench b;
    // The fonts are written when the bench is built, so the file has to go after that and before
    // the send.
    QFile::remove(b.dir.filePath("asc16"));
    EXPECT_THROW(b.transfer.SendGlyphCell(DisplayModel::r_vfd, "0100", "A", GlyphKind::e_ud),
                 RunAborted);
    EXPECT_TRUE(b.port.frames.isEmpty());
    EXPECT_EQ(b.dialogs.texts(), QStringList{QStringLiteral("无法打开英文点阵文件!")});
}

TEST(SendGlyphCell, BadDeviceNumberSendsOnlyTheStartByte) {
    Bench b;
    b.device.setText(QStringLiteral("-1"));
    // This call returns without throwing: the port answers the lone start byte, and the bar moves
    // one step for it.
    b.transfer.SendPrintUnit("0100", {'k', 'g', 0, 0});
    ASSERT_EQ(b.port.frames.size(), 1);
    // The raw bytes are compared because the port keeps them whether or not they parse as a frame.
    EXPECT_EQ(b.port.frames[0].raw, QByteArray("@"));
    EXPECT_EQ(b.progress.position, 2);
}
