/*
 * Drives whole display runs through a RunWorld, which joins a simulated meter, a channel table,
 * fonts, recorded dialogs and a recorded view. A test fills w.inputs, may add a fault or a hook,
 * calls send, and compares the outcome with the frames, meter memory, stored rows, messages and
 * view state. Checks come before the first frame. A name or a unit then goes out as 16 frames of
 * four bytes and is stored after its last one, and a print unit takes a single frame, so a failure
 * in mid-run leaves the fields before it stored.
 */
#include "common/ErrorGuard.h"
#include "common/TextRules.h"
#include "glyph/GlyphArrangement.h"
#include "run/FieldSequences.h"
#include "support/RunFixture.h"
#include "support/SqlFile.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;
using Outcome = DisplaySettingRun::Outcome;

namespace {

const QString kDone = QStringLiteral("您的显示设置成功完成!");
const QString kNoReply = QStringLiteral(
    "出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!");

// Subtracting the field's base lets one table of offsets serve the name at 0x100 and the unit at
// 0x200.
QList<int> relative(const QList<int>& addresses, int base) {
    QList<int> out;
    for (int a : addresses) {
        out << a - base;
    }
    return out;
}

QList<int> expectedOffsets(FieldKind field, DisplayModel model, const QByteArray& text) {
    // The field sequences' own frame offsets: the frame table for a name on
    // r_vfd, consecutive addresses everywhere else.
    static const QList<int> kRName[] = {
        {},
        {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 48, 52, 40, 44, 56, 60},
        {0, 4, 16, 20, 8, 12, 32, 36, 24, 28, 48, 52, 40, 44, 56, 60},
        {0, 4, 16, 20, 8, 12, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60},
        {0, 4, 16, 20, 8, 12, 24, 28, 32, 36, 48, 52, 40, 44, 56, 60},
        {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60},
    };
    if (field == FieldKind::Name && model == DisplayModel::r_vfd) {
        // The class of the text is the row number, so the rows must stay in the order of that
        // enum's values. Row 0 is empty and could match only a run that sent nothing. Rows 1 to 5
        // each hold the 16 offsets 0, 4 to 60 once, in differing order: row 1 goes from 36 to 48
        // and 52 before it returns to 40 and 44.
        return kRName[static_cast<int>(ClassifyCellText(text))];
    }
    QList<int> consecutive;
    // Sixteen offsets, 0 to 60, four bytes apart, cover the 64 bytes of a field.
    for (int offset = 0; offset < 64; offset += 4) {
        consecutive << offset;
    }
    return consecutive;
}

QByteArray memoryAt(const RunWorld& w, int address, int length) {
    const auto bytes =
        w.meter.memory().range(static_cast<std::size_t>(address), static_cast<std::size_t>(length));
    // This constructor copies the bytes, so the result does not depend on the range it was read
    // from.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

QByteArray arrangedHanzi(int record, DisplayModel model, GlyphDirection direction) {
    // The glyph is arranged in place in this local copy. The span has a fixed extent of 32, so the
    // record must hold at least 32 bytes.
    QByteArray g = hanziRecord(record);
    arrangeHanzi(std::span<std::uint8_t, 32>(reinterpret_cast<std::uint8_t*>(g.data()), 32), model,
                 direction);
    return g;
}

} // namespace

// Two models, two fields and five texts make 20 runs. Each has a RunWorld of its own, so the write
// counts and the accepted frames start from nothing every time.
TEST(DisplaySettingRun, EveryFieldClassAndModelReachesTheMeterOnceEach) {
    const QByteArray texts[] = {"\xB0\xA1kg", "A\xB0\xA1Z", "AB\xB0\xA1", "m/s",
                                "\xB0\xA1\xB0\xA2"};
    for (DisplayModel typed : {DisplayModel::r_vfd, DisplayModel::c_vfd}) {
        for (FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
            for (const QByteArray& text : texts) {
                RunWorld w;
                w.inputs.chosenModel = typed;
                const bool name = field == FieldKind::Name;
                (name ? w.inputs.texts.name : w.inputs.texts.unit) = text;
                // Channel 1 has its name at 0x100 and its unit at 0x200; the frame addresses and
                // the memory range below are both taken from this base.
                const int base = name ? 0x100 : 0x200;
                ASSERT_EQ(w.run.send(w.inputs, w.view), Outcome::Done)
                    << w.dialogs.texts().join(u'|').toStdString();
                EXPECT_EQ(relative(w.acceptedAddresses(), base),
                          expectedOffsets(field, typed, text))
                    << modelCode(typed).constData() << " " << text.toHex().constData();
                // The address list shows only where the frames start. Counting the writes of all
                // 64 bytes also shows that the frames leave no gap and do not overlap.
                for (int a = base; a < base + 64; ++a) {
                    EXPECT_EQ(w.meter.memory().writeCount(static_cast<std::uint16_t>(a)), 1) << a;
                }
                EXPECT_EQ(w.meter.counters().accepted, 16);
                // A stored row pairs the name (first) with the unit (second).
                const auto rows = w.stored(1);
                EXPECT_EQ(name ? rows[0].first : rows[0].second, text);
                EXPECT_EQ(w.dialogs.texts(), QStringList{kDone});
            }
        }
    }
}

TEST(DisplaySettingRun, TheMeterHoldsTheArrangedGlyphs) {
    RunWorld w;
    w.inputs.texts.name = "\xB0\xA1\xB0\xA2";
    w.inputs.texts.unit = "\xB0\xA1\xB0\xA2";
    w.inputs.texts.printUnit = "kg";
    ASSERT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
    // The record number follows from the two code bytes: B0A1 gives (0xB0 - 0xA1) * 94 + (0xA1 -
    // 0xA1) = 1410, and B0A2 is the next, 1411. Two records of 32 bytes fill the field. On r_vfd
    // the name is arranged with lr and the unit with ud, so the same text gives different bytes at
    // the two addresses.
    EXPECT_EQ(memoryAt(w, 0x100, 64),
              arrangedHanzi(1410, DisplayModel::r_vfd, GlyphDirection::lr) +
                  arrangedHanzi(1411, DisplayModel::r_vfd, GlyphDirection::lr));
    EXPECT_EQ(memoryAt(w, 0x200, 64),
              arrangedHanzi(1410, DisplayModel::r_vfd, GlyphDirection::ud) +
                  arrangedHanzi(1411, DisplayModel::r_vfd, GlyphDirection::ud));
    // The print unit is stored as plain characters, filled up with zero bytes to four. The
    // explicit length keeps those zeros in the expected value, which would otherwise end after kg.
    EXPECT_EQ(memoryAt(w, 0x300, 4), QByteArray("kg\0\0", 4));
    // 16 frames for the name, 16 for the unit and one for the print unit.
    EXPECT_EQ(w.meter.counters().accepted, 33);
    // ProgressStep 2: 32 after the name, 64 after the unit, still 64 for the print unit.
    ASSERT_EQ(w.view.progressHistory.size(), 1 + 33 + 1);
    // Entry 0 is the reset at the start and entry n belongs to frame n, so entry 16 is 16 * 2 =
    // 32. The last entry is the return to zero when the run is over.
    EXPECT_EQ(w.view.progressHistory[0], 0);
    EXPECT_EQ(w.view.progressHistory[16], 32);
    EXPECT_EQ(w.view.progressHistory[32], 64);
    EXPECT_EQ(w.view.progressHistory[33], 64);
    EXPECT_EQ(w.view.progressHistory.back(), 0);
    EXPECT_EQ(w.view.panelHistory,
              (QList<RunView::Panel>{RunView::Panel::Sending, RunView::Panel::Idle}));
    EXPECT_FALSE(w.view.sending);
}

// The two middle cases also close the port, yet only the channel or device message appears, which
// proves that those checks come before the port check. A run that fails a check shows one message
// and does not go on to the next.
TEST(DisplaySettingRun, ChecksComeInTheirOrder) {
    struct Case {
        const char* what;
        std::optional<DisplayModel> model;
        QString channel;
        QString device;
        bool closePort;
        QStringList messages;
        // The bar is set to 7 before the run, so 7 means that the check left it alone and 0 that
        // it was reset. Among these cases only the closed port resets it.
        int progressAfter;
    };
    const Case cases[] = {
        {"no model", std::nullopt, "1", "1", false, {QStringLiteral("出错!仪表类型不正确")}, 7},
        {"missing channel, port closed",
         DisplayModel::r_vfd,
         "9",
         "1",
         true,
         {QStringLiteral("本仪表不存在此通道!")},
         7},
        {"empty device, port closed",
         DisplayModel::r_vfd,
         "1",
         "",
         true,
         {QStringLiteral("请输入设备号!")},
         7},
        {"port closed", DisplayModel::r_vfd, "1", "1", true, {QStringLiteral("串口未打开！")}, 0},
    };
    for (const auto& c : cases) {
        RunWorld w;
        w.inputs.chosenModel = c.model;
        w.inputs.channel = c.channel;
        w.inputs.device = c.device;
        w.inputs.texts.name = "AB";
        w.view.progress = 7;
        if (c.closePort) {
            w.comm.setPortOpen(false);
        }
        w.run.send(w.inputs, w.view);
        EXPECT_EQ(w.dialogs.texts(), c.messages) << c.what;
        EXPECT_EQ(w.view.progress, c.progressAfter) << c.what;
        EXPECT_TRUE(w.view.panelHistory.isEmpty()) << c.what;
        EXPECT_TRUE(w.meter.frameLog().isEmpty()) << c.what;
        // value(0) gives a default message when the list is empty, so a missing dialog fails the
        // comparison instead of indexing past the end.
        EXPECT_EQ(w.dialogs.messages.value(0).caption, QStringLiteral("Kiv_仪表显示设置程序"));
    }
}

TEST(DisplaySettingRun, LcdModelsAreToldAsNotSupported) {
    for (DisplayModel model : {DisplayModel::r_lcd, DisplayModel::c_lcd}) {
        RunWorld w;
        w.inputs.chosenModel = model;
        w.inputs.texts.name = "AB";
        EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Unsupported);
        // Must hold before messages[0] is read below, hence an ASSERT.
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Information);
        EXPECT_TRUE(w.meter.frameLog().isEmpty());
    }
}

// No text is set, so no field is ticked. Unlike the refusals found by the earlier checks, this one
// comes after the panel has changed to Sending, and the panel has to return to Idle although no
// frame went out.
TEST(DisplaySettingRun, NothingTickedReadsTheAddressesAndSaysSo) {
    RunWorld w;
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::NothingChosen);
    EXPECT_EQ(w.view.panelHistory,
              (QList<RunView::Panel>{RunView::Panel::Sending, RunView::Panel::Idle}));
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("请选择要在仪表显示的项目!")});
    EXPECT_TRUE(w.meter.frameLog().isEmpty());
}

// Every ticked field is checked before the first frame: a refused field ends
// the run with its own message, and the fields before it are not sent either.
TEST(DisplaySettingRun, ARefusedFieldEndsTheRunBeforeAnyFrame) {
    struct Case {
        QByteArray name, unit, printUnit;
        // Tells a unit that is not ticked from one that is ticked but empty. When it is false, the
        // unit text of the case is not used.
        bool tickUnit;
        QString message;
        const char* detail; // the line after the message, if any
    };
    // The bad field moves through the three positions while the others stay good, so the message
    // shows which field was refused. An empty unit or print unit is answered with the message for
    // an empty name. A refused print unit has no detail line, even when its text is Chinese
    // characters that a name would accept.
    const Case cases[] = {
        {"AB", "A\xA0", "kg", true, QStringLiteral("您输入的显示单位不合法!请重新输入!"),
         "A0 is no GB2312 character"},
        {"AB", "", "kg", true, QStringLiteral("显示名称不能为空!"), nullptr},
        {"", "kg", "kg", true, QStringLiteral("显示名称不能为空!"), nullptr},
        {"\xB0", "kg", "kg", true, QStringLiteral("您输入的显示名称不合法!请重新输入!"),
         "B0 is no GB2312 character"},
        {"AB", "kg", "\xB0\xA1", false, QStringLiteral("您输入的打印单位不合法!请重新输入!"),
         nullptr},
        {"AB", "kg", "", false, QStringLiteral("显示名称不能为空!"), nullptr},
    };
    for (const auto& c : cases) {
        RunWorld w;
        w.inputs.texts.name = c.name;
        // Leaving the text unset is what unticks the field; assigning an empty one would tick it
        // and bring the refusal for an empty text.
        if (c.tickUnit) {
            w.inputs.texts.unit = c.unit;
        }
        w.inputs.texts.printUnit = c.printUnit;
        EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Refused);
        const QString expected =
            c.detail != nullptr ? c.message + u'\n' + QLatin1String(c.detail) : c.message;
        EXPECT_EQ(w.dialogs.texts(), QStringList{expected});
        EXPECT_EQ(w.meter.counters().accepted, 0);
        EXPECT_EQ(w.view.progress, 0);
        EXPECT_EQ(w.view.panel, RunView::Panel::Idle);
        EXPECT_TRUE(w.view.panelHistory.isEmpty());
        // In some cases the name itself is good, so an empty row shows that it was not stored
        // ahead of the refusal.
        EXPECT_TRUE(w.stored(1)[0].first.isEmpty());
        EXPECT_TRUE(w.stored(1)[0].second.isEmpty());
    }
}

// The trailing space takes a cell of its own on the meter, while the table keeps only AB.
TEST(DisplaySettingRun, TextsAreSentUntrimmedAndStoredTrimmed) {
    RunWorld w;
    w.inputs.texts.name = "AB ";
    ASSERT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
    EXPECT_EQ(w.stored(1)[0].first, QByteArray("AB"));
    // The expected bytes are the font's record for a space, put through the same arrangement as a
    // name on r_vfd, so the test does not assume that a blank cell is all zero.
    QByteArray blank = asciiRecord(' ');
    arrangeAscii(std::span<std::uint8_t, 16>(reinterpret_cast<std::uint8_t*>(blank.data()), 16),
                 DisplayModel::r_vfd);
    // The third cell of a name on r_vfd: from +32, its halves at +32 and +48.
    EXPECT_EQ(memoryAt(w, 0x120, 8) + memoryAt(w, 0x130, 8), blank);
}

TEST(DisplaySettingRun, AFrameWithoutItsOwnReplyEndsTheProgram) {
    struct Case {
        const char* what;
        sim::FaultMode fault;
        int value;
        // The answered frames plus the one that got no valid reply: silence after 5 answers gives
        // 5 + 1 = 6, and a meter that answers nothing still receives 1. A one-byte reply counts as
        // no reply.
        int framesSent;
    };
    const Case cases[] = {
        {"silent meter", sim::FaultMode::NeverAnswer, 0, 1},
        {"one-byte reply", sim::FaultMode::OneByteReply, 0, 1},
        {"silent after its first answer", sim::FaultMode::SilentAfter, 1, 2},
        {"silent after five", sim::FaultMode::SilentAfter, 5, 6},
    };
    for (const auto& c : cases) {
        sim::MeterOptions options;
        options.fault = c.fault;
        options.faultValue = c.value;
        RunWorld w(options);
        // The argument is the number of frames that are still answered. It is 0 for the meter that
        // is silent from the start and for the one-byte reply, since neither gives a single valid
        // answer.
        w.expectSilenceAfter(c.fault == sim::FaultMode::SilentAfter ? c.value : 0);
        w.inputs.texts.name = "AB";
        w.inputs.texts.unit = "kg";
        EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::NoReply) << c.what;
        EXPECT_EQ(w.dialogs.texts(), QStringList{kNoReply}) << c.what;
        EXPECT_EQ(w.exits, 1) << c.what;
        // The unanswered frame reaches the meter in its own time; nothing follows it.
        EXPECT_TRUE(w.meter.waitForFrames(c.framesSent)) << c.what;
        EXPECT_EQ(w.meter.frameLog().size(), c.framesSent) << c.what;
        // The bar moved for the unanswered frame too.
        EXPECT_EQ(w.view.progress, 2 * c.framesSent) << c.what;
        // At most five of the name's 16 frames were answered, so the name never reached the point
        // where it is stored.
        EXPECT_TRUE(w.stored(1)[0].first.isEmpty()) << c.what;
        EXPECT_FALSE(w.view.sending);
    }
}

// The name holds no Chinese character and only the unit needs hzk16, yet the name is not sent
// either, because the fonts of all ticked fields are checked first.
TEST(DisplaySettingRun, AMissingFontStopsTheRunBeforeAnyFrame) {
    RunWorld w;
    QFile::remove(w.fonts.filePath(QStringLiteral("hzk16")));
    w.inputs.texts.name = "AB";
    w.inputs.texts.unit = "\xB0\xA1";
    // A font that fails the check before the first frame gives Stopped; one that fails between two
    // frames gives GlyphFailed, as in the next test.
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Stopped);
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("无法打开汉字点阵文件!")});
    EXPECT_EQ(w.meter.counters().accepted, 0);
    EXPECT_TRUE(w.stored(1)[0].first.isEmpty());
    EXPECT_TRUE(w.stored(1)[0].second.isEmpty());
    EXPECT_EQ(w.view.panel, RunView::Panel::Idle);
    EXPECT_TRUE(w.view.panelHistory.isEmpty());
}

// Each glyph is read again at its frame: a font file removed while the run
// sends stops it there, with the fields before it sent and stored.
TEST(DisplaySettingRun, AFontRemovedDuringTheRunStopsItBeforeTheGlyphsFrame) {
    RunWorld w;
    w.inputs.texts.name = "AB";
    w.inputs.texts.unit = "\xB0\xA1";
    w.run.framePort().setOnExchange([&](const FrameExchange&) {
        // The log already holds the exchange being reported, so a size of 16 means that the name's
        // last frame was answered. The font goes away before the unit's first glyph is read for
        // its frame.
        if (w.run.framePort().log().size() == 16) {
            QFile::remove(w.fonts.filePath(QStringLiteral("hzk16")));
        }
    });
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::GlyphFailed);
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("无法打开汉字点阵文件!")});
    EXPECT_EQ(w.meter.counters().accepted, 16);
    // The name was stored as soon as its own frames were through, so the failure of the unit does
    // not undo it.
    EXPECT_EQ(w.stored(1)[0].first, QByteArray("AB"));
    EXPECT_TRUE(w.stored(1)[0].second.isEmpty());
    EXPECT_EQ(w.view.panel, RunView::Panel::Idle);
}

TEST(DisplaySettingRun, ASecondStartWhileSendingIsRefusedAndAStopEndsTheRun) {
    RunWorld w;
    w.inputs.texts.name = "AB";
    QList<Outcome> inner;
    // The handler runs while the outer send is still waiting for a reply, which is what lets it
    // call send a second time and ask for a stop in the middle of a run.
    QObject::connect(&w.meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
        // The meter's log grows across both runs of this test, so the size is 3 only once and the
        // second run is not stopped.
        if (w.meter.frameLog().size() == 3) {
            inner << w.run.send(w.inputs, w.view);
            w.run.requestStop();
        }
    });
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Stopped);
    // The inner call comes back at once with Busy and leaves the outer run going; it is the
    // requestStop after it that ends that run, before a fourth frame.
    EXPECT_EQ(inner, QList<Outcome>{Outcome::Busy});
    EXPECT_EQ(w.meter.frameLog().size(), 3);
    EXPECT_TRUE(w.stored(1)[0].first.isEmpty());
    EXPECT_FALSE(w.run.sending());
    // The next run goes through.
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
}

// The meter answers the first frame before it has stored it, so a run paced by replies sends the
// second one straight away. The busy meter drops that frame without an answer, and the run ends as
// it does with a silent meter.
TEST(DisplaySettingRun, AReplyPacedRunLosesAFrameToAMeterThatStoresAfterItAnswers) {
    sim::MeterOptions slow;
    slow.storeMs = 600000; // the second frame comes while the first is being stored
    RunWorld w(slow);
    w.expectSilenceAfter(1);
    w.inputs.texts.name = "AB";
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::NoReply);
    EXPECT_EQ(w.dialogs.texts(), QStringList{kNoReply});
    ASSERT_TRUE(w.meter.waitForFrames(2));
    EXPECT_EQ(w.meter.frameLog().size(), 2);
    EXPECT_EQ(w.meter.frameLog()[1].verdict, sim::FrameVerdict::Lost);
    EXPECT_TRUE(w.stored(1)[0].first.isEmpty());
}

TEST(DisplaySettingRun, ALeastGapLongerThanTheMeterStoresLosesNothing) {
    sim::MeterOptions slow;
    // 40 ms of storing against a least gap of 60 ms leaves 20 ms to spare before the next frame. A
    // store time above the gap would bring back the loss of the test before.
    slow.storeMs = 40;
    // The gap counts from when the reply was read, never earlier than it was written.
    RunWorld w(slow, FramePacing{Pace::Reply, kReplyCeilingMs, 60});
    w.inputs.texts.name = "AB";
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
    EXPECT_EQ(w.meter.counters().accepted, 16);
    EXPECT_EQ(w.meter.counters().lost, 0);
    // Sixteen accepted frames say nothing about the replies, so each exchange is also checked to
    // have ended with its carriage return.
    for (const FrameExchange& e : w.run.framePort().log()) {
        EXPECT_EQ(e.ended, ReplyEnd::Carriage);
    }
}

namespace {

// Makes the world's table one that SQLite only reads: a write version beyond
// what it knows (byte 18 of the header), which holds for root as well.
void makeTableReadOnly(RunWorld& w) {
    QFile file(w.database.filePath(QStringLiteral("Kiv_ChanDisplay.db")));
    // ReadWrite opens the database without emptying it, so only the one byte changes. A failed
    // ASSERT leaves this helper alone; the calling test goes on but is marked as failed.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(18));
    file.write("\x03", 1);
}

// Replaces the world's table by a view of another table with the same rows.
void makeTableAView(RunWorld& w) {
    // The view has the name and the rows of the table it replaces, so reading it works as before
    // and only its kind can give it away.
    execSql(w.tableFile(), "ALTER TABLE Kiv_ChanDisplay RENAME TO rows;"
                           "CREATE VIEW Kiv_ChanDisplay AS SELECT * FROM rows");
}

} // namespace

// Whatever is wrong with a run's input, texts, table or fonts, it is found
// before the first frame: the meter receives nothing and nothing is stored.
TEST(DisplaySettingRun, BadInputIsFoundBeforeTheFirstFrame) {
    struct Case {
        const char* what;
        QByteArray name, unit;
        // Runs after the texts are set and just before send, so it can change the channel, the
        // table or the fonts of the world that the run will use.
        std::function<void(RunWorld&)> prepare;
        std::optional<Outcome> outcome; // nothing: an error for the standard report
        QString message;
    };
    const auto channel2 = [](const QByteArray& nameaddr, const QByteArray& unitaddr,
                             const QByteArray& puaddr = "0380") {
        // The parameters are captured by value because the returned function is called long after
        // channel2 has ended. The channel is added and chosen together, since a bad address in a
        // channel that is not chosen would not show that the run reads it.
        return [=](RunWorld& w) {
            w.addChannel(2, nameaddr, unitaddr, puaddr);
            w.inputs.channel = QStringLiteral("2");
        };
    };
    const QString badName = QStringLiteral("您输入的显示名称不合法!请重新输入!\n");
    const QString badUnit = QStringLiteral("您输入的显示单位不合法!请重新输入!\n");
    const auto nothing = [](RunWorld&) {};
    // The codes sit just outside what GB2312 holds: A1A0 has a second byte one below A1, and F8A1
    // is row 0xF8 - 0xA0 = 88, past the last row, 87. For the addresses, a field of 64 bytes from
    // FFF0 would end at FFF0 + 3F = 1002F, and a print unit of four from FFFE at 10001. The H
    // after FFF0 is accepted and left out of the message.
    const Case cases[] = {
        {"a code between rows", "AB", "\xA1\xA0", nothing, Outcome::Refused,
         badUnit + "A1A0 is no GB2312 character"},
        {"a lead byte below A1", "\x80\x81", "kg", nothing, Outcome::Refused,
         badName + "8081 is no GB2312 character"},
        {"an empty row of the table", "AB", "\xAA\xFE", nothing, Outcome::Refused,
         badUnit + "AAFE is no GB2312 character"},
        {"a row past the table", "\xF8\xA1", "kg", nothing, Outcome::Refused,
         badName + "F8A1 is no GB2312 character"},
        {"five bytes", "ABCDE", "kg", nothing, Outcome::Refused,
         badName + "5 bytes in GB2312; a field takes at most 4 (two Chinese characters, four "
                   "ASCII characters or a mix)"},
        {"a unit after a good name left empty", "AB", "", nothing, Outcome::Refused,
         QStringLiteral("显示名称不能为空!")},
        {"a three-digit address", "AB", "kg", channel2("100", "0240"), std::nullopt,
         "the name address '100' is not an address"},
        {"an address of no digits", "AB", "kg", channel2("0200", "zz!"), std::nullopt,
         "the unit address 'zz!' is not an address"},
        {"lower-case digits", "AB", "kg", channel2("0a00", "0240"), std::nullopt,
         "the name address '0a00' is not an address"},
        {"a field past FFFF", "AB", "kg", channel2("0200", "FFF0H"), std::nullopt,
         "the unit address FFF0 leaves no room"},
        {"a print unit past FFFF", "AB", "kg", channel2("0200", "0240", "FFFE"), std::nullopt,
         "the print unit address FFFE leaves no room for the field's 4 bytes below FFFF (the "
         "write would wrap past FFFF into 0000, over another field; the last start it takes is "
         "FFFC)"},
        {"a glyph past the end of hzk16", "AB", "\xB0\xA1",
         [](RunWorld& w) {
             // Record 1410, the glyph of B0A1, starts at 1410 * 32 = 45120. Cutting the file 16
             // bytes later leaves half of it, so the file still opens and the failure comes from
             // reading the glyph.
             QFile::resize(w.fonts.filePath(QStringLiteral("hzk16")), 1410 * 32 + 16);
         },
         Outcome::Stopped, QStringLiteral("无法读取汉字点阵!汉字点阵文件可能被破坏!")},
        {"asc16 a folder", "AB", "kg",
         [](RunWorld& w) {
             const QString asc16 = w.fonts.filePath(QStringLiteral("asc16"));
             // The file has to go first, since a folder cannot be made under a name that is taken.
             QFile::remove(asc16);
             QDir().mkdir(asc16);
         },
         Outcome::Stopped, QStringLiteral("无法打开英文点阵文件!\n%1 is not a regular file")},
        {"a read-only table", "AB", "kg", makeTableReadOnly, std::nullopt, "is read-only"},
        {"a view in place of the table", "AB", "kg", makeTableAView, std::nullopt,
         "is a view, not a table"},
    };
    for (const auto& c : cases) {
        RunWorld w;
        w.inputs.texts.name = c.name;
        w.inputs.texts.unit = c.unit;
        // Ticked in every case, so that the run also looks at the print unit's address.
        w.inputs.texts.printUnit = "kg";
        c.prepare(w);
        std::optional<Outcome> outcome;
        // An error thrown by send skips the assignment, so outcome stays empty and runGuarded
        // shows the error as a dialog. That is how the cases without an outcome are told from a
        // refusal.
        runGuarded(w.dialogs, [&] { outcome = w.run.send(w.inputs, w.view); });
        EXPECT_EQ(outcome, c.outcome) << c.what;
        ASSERT_EQ(w.dialogs.messages.size(), 1) << c.what;
        // The font folder belongs to the world built in this pass, so its path can be filled in
        // only here. Calling arg on a message without a place marker would make Qt print a
        // warning.
        const QString expected = c.message.contains(QStringLiteral("%1"))
                                     ? c.message.arg(w.fonts.filePath(QStringLiteral("asc16")))
                                     : c.message;
        // A refusal has a fixed text and is compared whole. The report of an error puts other
        // words around the message, so there only the part that matters is looked for.
        if (c.outcome) {
            EXPECT_EQ(w.dialogs.texts()[0], expected) << c.what;
        } else {
            EXPECT_TRUE(w.dialogs.texts()[0].contains(expected))
                << c.what << ": " << w.dialogs.texts()[0].toStdString();
        }
        EXPECT_TRUE(w.meter.frameLog().isEmpty()) << c.what;
        EXPECT_TRUE(w.view.panelHistory.isEmpty()) << c.what;
        EXPECT_FALSE(w.view.sending) << c.what;
        EXPECT_FALSE(w.run.sending()) << c.what;
        // The channel is the one the case chose, 2 for the address cases and 1 otherwise.
        for (const auto& [name, unit] : w.stored(w.inputs.channel.toInt())) {
            EXPECT_TRUE(name.isEmpty() && unit.isEmpty()) << c.what;
        }
    }
}

// The check that the table can be written changes nothing in it, and a run
// after a refused one goes through.
TEST(DisplaySettingRun, TheTableCheckLeavesTheStoredTextsAlone) {
    RunWorld w;
    w.inputs.texts.name = "AB";
    w.inputs.texts.unit = "kg";
    ASSERT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
    w.inputs.texts.name = "CD";
    // The new name CD is good and the unit is not, so a run that stored field by field before
    // checking them all would leave CD in the row.
    w.inputs.texts.unit = "\xA1\xA0";
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Refused);
    EXPECT_EQ(w.stored(1), (QList<std::pair<QByteArray, QByteArray>>{{"AB", "kg"}}));
    // Still the 2 * 16 frames of the first run: the refused run added none.
    EXPECT_EQ(w.meter.counters().accepted, 32);
    w.inputs.texts.unit = "m";
    EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::Done);
    EXPECT_EQ(w.stored(1), (QList<std::pair<QByteArray, QByteArray>>{{"CD", "m"}}));
}

// The last start that leaves each field its room below FFFF is taken: the
// fields end at FFFF and nothing wraps into 0000.
TEST(DisplaySettingRun, TheLastStartsThatLeaveEachFieldItsRoomAreTaken) {
    RunWorld w;
    // The name takes FFC0 to FFFF (FFC0 + 40 = 10000, one past the end), the unit FF80 to FFBF and
    // the print unit FFFC to FFFF. The last four bytes of the name and the print unit therefore
    // share their addresses.
    w.addChannel(2, "FFC0", "FF80H", "FFFC");
    w.inputs.channel = QStringLiteral("2");
    w.inputs.texts.name = "AB";
    w.inputs.texts.unit = "kg";
    w.inputs.texts.printUnit = "kg";
    ASSERT_EQ(w.run.send(w.inputs, w.view), Outcome::Done)
        << w.dialogs.texts().join(u'|').toStdString();
    const QList<int> sent = w.acceptedAddresses();
    ASSERT_EQ(sent.size(), 33);
    // A frame that wrapped would have an address near 0000, so the lowest address being the unit's
    // start rules that out.
    EXPECT_EQ(*std::min_element(sent.begin(), sent.end()), 0xFF80);
    EXPECT_EQ(sent.back(), 0xFFFC);
    // The print unit goes out last and overwrites the end of the name, so its characters are what
    // remains here.
    EXPECT_EQ(memoryAt(w, 0xFFFC, 4), QByteArray("kg\0\0", 4));
}

// A store that changes no row (another program deleted or renumbered the
// channel's row during the run) is a failure of the table: the run ends there
// with its message, never the success message, and the window comes to rest
// with the port still open.
TEST(DisplaySettingRun, AStoreThatChangesNoRowEndsTheRunAsAFailure) {
    struct Case {
        const char* what;
        bool printUnit;
        // The frame after which the row is changed. It lies inside the field: 3 is within the
        // name's frames 1 to 16, and 20 is the fourth frame of the unit. The field is still sent
        // to its end, which gives the 16 or 32 in frames, because the missing row shows only when
        // the field is stored.
        int atFrame;
        const char* sql;
        int frames;
        const char* field;
        // The closing sentence appears only when ticked fields remain. The unit is the last field
        // of the second case, so nothing is added there.
        const char* after;
    };
    const Case cases[] = {
        {"the row deleted while the name is sent", true, 3,
         "DELETE FROM Kiv_ChanDisplay WHERE td = 1", 16, "name",
         " The fields after it were not sent."},
        {"the row renumbered while the unit is sent", false, 20,
         "UPDATE Kiv_ChanDisplay SET td = 9 WHERE td = 1", 32, "unit", ""},
    };
    for (const auto& c : cases) {
        RunWorld w;
        w.inputs.texts.name = "AB";
        w.inputs.texts.unit = "kg";
        if (c.printUnit) {
            w.inputs.texts.printUnit = "kg";
        }
        w.run.framePort().setOnExchange([&](const FrameExchange&) {
            if (w.run.framePort().log().size() == c.atFrame) {
                w.alterTable(c.sql);
            }
        });
        EXPECT_EQ(w.run.send(w.inputs, w.view), Outcome::NotStored) << c.what;
        // One message in all, so the failure has not been followed by the success message.
        ASSERT_EQ(w.dialogs.messages.size(), 1) << c.what;
        // The three-argument form of arg replaces all markers in one pass, so a percent sign in
        // the table's path cannot be taken for a marker.
        EXPECT_EQ(w.dialogs.texts()[0],
                  QStringLiteral("通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，"
                                 "请检查通道设置数据库!\nChannel 1: the display %1 was sent to "
                                 "the meter, but storing it changed no row of the channel table "
                                 "%2: another program deleted the channel's row or changed its "
                                 "channel number during the run.%3")
                      .arg(QLatin1String(c.field), w.table.tablePath(), QLatin1String(c.after)))
            << c.what;
        EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Error) << c.what;
        EXPECT_EQ(w.dialogs.messages[0].caption, kMessageCaption) << c.what;
        EXPECT_EQ(w.meter.counters().accepted, c.frames) << c.what;
        EXPECT_EQ(w.view.panel, RunView::Panel::Idle) << c.what;
        EXPECT_EQ(w.view.progress, 0) << c.what;
        EXPECT_FALSE(w.view.sending) << c.what;
        EXPECT_TRUE(w.comm.PortOpen()) << c.what;
    }
}
