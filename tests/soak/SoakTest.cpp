// Hundreds of runs against the simulated meter, with random models, fields,
// texts and faults. After each run the frame log and the table must show what
// the rules say for that fault; under the sanitizer build it also shows that
// nothing crashed or leaked.
//
// Nothing here depends on how fast the machine is. Whether a frame was
// answered in time is read from the order of events on the one thread: a
// reply counts for a frame when the meter wrote it during that frame's wait.
// A reply written in time but still in the kernel when the program looked is
// excused only with evidence: the port read it after the wait and told it as
// late, or its bytes turn up on the line afterwards, unread.

#include "common/ErrorGuard.h"
#include "common/Gb2312.h"
#include "support/EventWait.h"
#include "support/RunFixture.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>

using namespace kiv;
using namespace kiv::test;
using Outcome = DisplaySettingRun::Outcome;
using sim::FaultMode;

namespace {

constexpr int kFrameWaitMs = 4;
constexpr int kDefaultRuns = 300;
constexpr unsigned kDefaultSeed = 20240611;

const QString kDone = QStringLiteral("您的显示设置成功完成!");
const QString kNothing = QStringLiteral("请选择要在仪表显示的项目!");
const QString kNoReply = QStringLiteral(
    "出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!");
const QString kEmpty = QStringLiteral("显示名称不能为空!");
const QString kBadName = QStringLiteral("您输入的显示名称不合法!请重新输入!");
const QString kBadUnit = QStringLiteral("您输入的显示单位不合法!请重新输入!");
const QString kBadPrintUnit = QStringLiteral("您输入的打印单位不合法!请重新输入!");
const QString kBadModel = QStringLiteral("出错!仪表类型不正确");
const QString kLcd = QStringLiteral("本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!");

QString hangUpText(const QString& path) {
    return QStringLiteral("串口已断开，端口已关闭。\nThe serial port %1 was hung up (the adapter "
                          "was unplugged or the other end closed).")
        .arg(path);
}

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QByteArray trimmed(QByteArray text) {
    while (!text.isEmpty() && static_cast<std::uint8_t>(text.front()) <= 32) {
        text.remove(0, 1);
    }
    while (!text.isEmpty() && static_cast<std::uint8_t>(text.back()) <= 32) {
        text.chop(1);
    }
    return text;
}

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

    // A GB2312 character the synthetic hzk16 holds: a code of the table, since
    // the run refuses the codes between its characters.
    QByteArray hanzi() {
        for (;;) {
            QByteArray h;
            h.append(static_cast<char>(between(0xA1, 0xF7)));
            h.append(static_cast<char>(between(0xA1, 0xFE)));
            if (!Gb2312::decode(h).contains(QChar::ReplacementCharacter)) {
                return h;
            }
        }
    }
    // A single-byte character: mostly printable, now and then a blank or a
    // control character (both of which the store trims at the ends).
    char low() {
        const int kind = between(1, 10);
        if (kind == 1) {
            return ' ';
        }
        if (kind == 2) {
            return static_cast<char>(between(0x01, 0x1F));
        }
        return static_cast<char>(between(0x21, 0x7E));
    }
    QByteArray lows(int count) {
        QByteArray out;
        for (int i = 0; i < count; ++i) {
            out.append(low());
        }
        return out;
    }
    // A text of the given class, 1 to 5; shorter texts leave their missing
    // bytes to count as zero.
    QByteArray textOfClass(int cellClass) {
        switch (cellClass) {
        case 1:
            return hanzi() + lows(between(0, 2));
        case 2:
            return lows(1) + hanzi() + lows(between(0, 1));
        case 3:
            return lows(2) + hanzi();
        case 4:
            return lows(between(1, 4));
        default:
            return hanzi() + hanzi();
        }
    }
    // A text no field takes: empty, or a GB2312 byte without its partner.
    QByteArray refusedText() {
        switch (between(0, 4)) {
        case 0:
            return {};
        case 1:
            return lows(3) + hanzi().left(1);
        case 2:
            return hanzi().left(1) + lows(between(0, 3));
        case 3:
            return lows(1) + hanzi().left(1) + lows(2);
        default:
            return hanzi() + lows(1) + hanzi().left(1);
        }
    }

private:
    std::mt19937 engine_;
};

struct FieldPlan {
    bool ticked = false;
    QByteArray text;
    QString refusal; // empty when the text is taken
    int frames = 0;
};

struct RunPlan {
    std::optional<DisplayModel> model = DisplayModel::r_vfd;
    FieldPlan name, unit, printUnit;
    FaultMode fault = FaultMode::None;
    int faultValue = 0; // frames answered in this run before SilentAfter / HangUpAfter bite

    int progressStep() const {
        if (name.ticked && unit.ticked) {
            return 2;
        }
        if (name.ticked || unit.ticked) {
            return 4;
        }
        return printUnit.ticked ? 64 : 0;
    }
    // The first frame of the run (from 1) the meter leaves without a reply of
    // two bytes or more; 0 when it answers every frame.
    int firstUnanswered() const {
        switch (fault) {
        case FaultMode::None:
        case FaultMode::NoiseReply:
            return 0;
        case FaultMode::NeverAnswer:
        case FaultMode::OneByteReply:
        case FaultMode::LateReply:
            return 1;
        case FaultMode::SilentAfter:
        case FaultMode::HangUpAfter:
            return faultValue + 1;
        case FaultMode::Drop:
        case FaultMode::DropEvery:
            // Not drawn: losses are what the retries' tests are for.
            return faultValue;
        }
        return 0;
    }
    // How many bytes the meter writes as the answer to a frame it answers.
    int replyBytes() const {
        if (fault == FaultMode::OneByteReply) {
            return 1;
        }
        return fault == FaultMode::NoiseReply ? 6 : 5;
    }
    std::string describe() const {
        const auto field = [](const char* what, const FieldPlan& f) {
            return f.ticked ? QStringLiteral(" %1=%2").arg(QLatin1String(what),
                                                           QLatin1String(f.text.toHex(' ')))
                            : QString();
        };
        return QStringLiteral("model %1%2%3%4 fault %5 value %6")
            .arg(model ? QString::fromLatin1(modelCode(*model)) : QStringLiteral("none"))
            .arg(field("name", name), field("unit", unit), field("pu", printUnit))
            .arg(static_cast<int>(fault))
            .arg(faultValue)
            .toStdString();
    }
};

RunPlan makePlan(Random& random) {
    RunPlan plan;
    if (random.chance(8)) {
        // None chosen twice over, so that the seeds draw as they always have.
        static const std::optional<DisplayModel> kOdd[] = {std::nullopt, DisplayModel::r_lcd,
                                                           DisplayModel::c_lcd, std::nullopt};
        plan.model = kOdd[random.between(0, 3)];
    } else {
        plan.model = random.between(0, 1) == 0 ? DisplayModel::r_vfd : DisplayModel::c_vfd;
    }
    const auto glyphField = [&](FieldPlan& f, const QString& invalid) {
        f.ticked = random.chance(70);
        if (random.chance(10)) {
            f.text = random.refusedText();
            f.refusal = f.text.isEmpty() ? kEmpty : invalid;
        } else {
            f.text = random.textOfClass(random.between(1, 5));
            f.frames = 16;
        }
    };
    glyphField(plan.name, kBadName);
    glyphField(plan.unit, kBadUnit);
    plan.printUnit.ticked = random.chance(50);
    if (random.chance(10)) {
        plan.printUnit.text =
            random.chance(50) ? QByteArray() : random.textOfClass(random.between(1, 3));
        plan.printUnit.refusal = plan.printUnit.text.isEmpty() ? kEmpty : kBadPrintUnit;
    } else {
        plan.printUnit.text = random.lows(random.between(1, 4));
        plan.printUnit.frames = 1;
    }
    static const FaultMode kFaults[] = {
        FaultMode::None,        FaultMode::None,         FaultMode::None,
        FaultMode::NeverAnswer, FaultMode::OneByteReply, FaultMode::SilentAfter,
        FaultMode::LateReply,   FaultMode::NoiseReply,   FaultMode::HangUpAfter};
    plan.fault = kFaults[random.between(0, 8)];
    if (plan.fault == FaultMode::SilentAfter || plan.fault == FaultMode::HangUpAfter) {
        plan.faultValue = random.between(0, 36);
    } else if (plan.fault == FaultMode::LateReply) {
        plan.faultValue = kFrameWaitMs + random.between(30, 60);
    }
    return plan;
}

// What happened at the reply check of one frame.
struct Check {
    qsizetype framesSeen = 0; // frames of this run the meter had received
    int replies = 0;          // answers the meter had written, all runs
    bool meterOpen = true;
    bool answered = false; // the program's own verdict
    bool lateSeen = false; // a reply the port read only after the wait, and told as late
};

// The name and unit the table should hold, and the tally of excused slowness.
struct Ledger {
    QByteArray name, unit;
    int slow = 0;
};

void soakOne(RunWorld& w, const RunPlan& plan, Ledger& ledger) {
    if (!w.comm.PortOpen()) {
        w.comm.setPortOpen(true); // the last run ended the "program"
    }
    sim::MeterOptions options;
    options.fault = plan.fault;
    options.faultValue = plan.faultValue;
    if (plan.fault == FaultMode::SilentAfter || plan.fault == FaultMode::HangUpAfter) {
        options.faultValue += w.meter.counters().accepted; // the meter counts from its start
    }
    w.meter.setOptions(options);

    FixedRunInputs inputs = w.inputs;
    inputs.chosenModel = plan.model;
    const auto taken = [](const FieldPlan& f) {
        return f.ticked ? std::optional(f.text) : std::nullopt;
    };
    inputs.texts.name = taken(plan.name);
    inputs.texts.unit = taken(plan.unit);
    inputs.texts.printUnit = taken(plan.printUnit);
    FakeView view;

    const qsizetype logStart = w.meter.frameLog().size();
    const qsizetype messageStart = w.dialogs.messages.size();
    const int repliesStart = w.meter.counters().replies;
    const int exitsStart = w.exits;
    QList<Check> checks;
    const auto inTime = [&](qsizetype j) { // j from 0
        const int before = j == 0 ? repliesStart : checks[j - 1].replies;
        return checks[j].replies > before && plan.replyBytes() >= 2;
    };
    w.run.framePort().setOnExchange([&](const FrameExchange& e) {
        checks << Check{w.meter.frameLog().size() - logStart, w.meter.counters().replies,
                        w.meter.simulator().isOpen(), e.answered, !e.late.isEmpty()};
    });
    bool lagSeen = false;
    w.transfer.setExitFunction([&] {
        ++w.exits;
        if (!checks.isEmpty() && checks.back().lateSeen) {
            // Written in time for a starved thread, read after the wait: the
            // port's own evidence, and never taken for the frame.
            lagSeen = true;
        } else if (!checks.isEmpty() && inTime(checks.size() - 1)) {
            // Written in time yet not seen: its bytes must still reach the line.
            const QDeadlineTimer deadline(5000);
            while (w.comm.DataCount() < 2 && !deadline.hasExpired()) {
                QThread::yieldCurrentThread();
            }
            lagSeen = w.comm.DataCount() >= 2;
        }
        w.comm.setPortOpen(false); // as the window does before it ends
    });

    std::optional<Outcome> outcome;
    runGuarded(w.dialogs, [&] { outcome = w.run.send(inputs, view); });
    w.run.framePort().setOnExchange({});
    const auto s = checks.size();
    // The last frame may reach a slow meter only now.
    EXPECT_TRUE(waitUntil([&] { return w.meter.frameLog().size() - logStart >= s; }));

    QStringList messages;
    for (qsizetype i = messageStart; i < w.dialogs.messages.size(); ++i) {
        messages << w.dialogs.messages[i].text;
    }
    ASSERT_TRUE(outcome.has_value())
        << "escaped to the standard report: " << messages.join(u'|').toStdString();

    // Every frame on the line was a good write frame for this meter.
    const auto& log = w.meter.frameLog();
    EXPECT_EQ(log.size() - logStart, s);
    for (qsizetype i = logStart; i < log.size(); ++i) {
        EXPECT_EQ(log[i].verdict, sim::FrameVerdict::Accepted)
            << sim::describeFrame(log[i]).toStdString();
        EXPECT_EQ(log[i].device, 1);
    }

    if (!plan.model) {
        EXPECT_EQ(*outcome, Outcome::Refused);
        EXPECT_EQ(messages, QStringList{kBadModel});
        EXPECT_EQ(s, 0);
        EXPECT_TRUE(view.panelHistory.isEmpty());
        return;
    }
    if (!isVfd(*plan.model)) {
        EXPECT_EQ(*outcome, Outcome::Unsupported);
        EXPECT_EQ(messages, QStringList{kLcd});
        EXPECT_EQ(s, 0);
        EXPECT_TRUE(view.panelHistory.isEmpty());
        return;
    }

    // The frames the plan sends; none when a ticked field is refused, since
    // every field is checked before the first frame.
    struct Span {
        const FieldPlan* field;
        int end; // frames of the run once this field is through
    };
    QList<Span> spans;
    QString refusal;
    int planned = 0;
    for (const FieldPlan* f : {&plan.name, &plan.unit, &plan.printUnit}) {
        if (!f->ticked) {
            continue;
        }
        if (!f->refusal.isEmpty()) {
            refusal = f->refusal;
            planned = 0;
            spans.clear();
            break;
        }
        planned += f->frames;
        spans.append({f, planned});
    }

    // A frame taken as answered had a reply of its own, written in its wait.
    const bool stopped = *outcome == Outcome::NoReply || *outcome == Outcome::PortClosed;
    const qsizetype answeredFrames = stopped ? s - 1 : s;
    for (qsizetype j = 0; j < answeredFrames; ++j) {
        EXPECT_TRUE(checks[j].answered) << "frame " << j + 1;
        EXPECT_TRUE(inTime(j)) << "frame " << j + 1 << " passed without a reply of its own";
    }

    const int expectedStop = plan.firstUnanswered() != 0 && plan.firstUnanswered() <= planned
                                 ? plan.firstUnanswered()
                                 : 0;
    if (stopped) {
        ASSERT_GE(s, 1);
        const Check& last = checks[s - 1];
        EXPECT_FALSE(last.answered);
        if (!last.meterOpen) {
            // The line went away under the frame: the port's own message, once.
            EXPECT_EQ(*outcome, Outcome::PortClosed);
            EXPECT_EQ(messages, QStringList{hangUpText(w.meter.path())});
            EXPECT_FALSE(w.comm.PortOpen());
            EXPECT_EQ(w.exits, exitsStart);
            EXPECT_EQ(view.panel, RunView::Panel::Idle);
            EXPECT_EQ(view.progress, 0);
        } else {
            EXPECT_EQ(*outcome, Outcome::NoReply);
            if (last.lateSeen) {
                // The system's message, then the delay seen and the wait.
                ASSERT_EQ(messages.size(), 1);
                EXPECT_TRUE(messages[0].startsWith(kNoReply + u'\n')) << messages[0].toStdString();
            } else {
                EXPECT_EQ(messages, QStringList{kNoReply});
            }
            EXPECT_EQ(w.exits, exitsStart + 1);
            EXPECT_TRUE(!inTime(s - 1) || lagSeen) << "a reply was on the line";
            // The program ends here; the wait label and the bar stay until it does.
            EXPECT_EQ(view.panel, RunView::Panel::Sending);
            EXPECT_EQ(view.progress, std::min(64, plan.progressStep() * static_cast<int>(s)));
        }
        if (s != expectedStop) {
            // Only a slow machine moves the stop, and only earlier.
            EXPECT_TRUE(expectedStop == 0 || s < expectedStop) << "stopped at " << s;
            EXPECT_TRUE(last.framesSeen < s || lagSeen) << "stopped at " << s;
            ++ledger.slow;
        }
    } else {
        EXPECT_EQ(s, planned);
        EXPECT_EQ(w.exits, exitsStart);
        if (expectedStop != 0) {
            // A late reply that a starved thread saw in time after all.
            EXPECT_EQ(plan.fault, FaultMode::LateReply);
            ++ledger.slow;
        }
        if (!refusal.isEmpty()) {
            EXPECT_EQ(*outcome, Outcome::Refused);
            // A byte that is no GB2312 character is named on a line after the message.
            ASSERT_EQ(messages.size(), 1);
            const QStringList lines = messages[0].split(u'\n');
            EXPECT_EQ(lines[0], refusal);
            if (refusal != kEmpty && refusal != kBadPrintUnit) {
                ASSERT_EQ(lines.size(), 2) << messages[0].toStdString();
                EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" is no GB2312 character")));
            }
            EXPECT_EQ(view.progress, std::min(64, plan.progressStep() * planned));
        } else {
            const bool any = plan.name.ticked || plan.unit.ticked || plan.printUnit.ticked;
            EXPECT_EQ(*outcome, any ? Outcome::Done : Outcome::NothingChosen);
            EXPECT_EQ(messages, QStringList{any ? kDone : kNothing});
            EXPECT_EQ(view.progress, 0);
        }
        EXPECT_EQ(view.panel, RunView::Panel::Idle);
    }
    EXPECT_FALSE(view.sending);

    // A field is stored when all its frames were answered; never the print unit.
    for (const Span& span : spans) {
        if (span.end <= answeredFrames) {
            if (span.field == &plan.name) {
                ledger.name = trimmed(plan.name.text);
            } else if (span.field == &plan.unit) {
                ledger.unit = trimmed(plan.unit.text);
            }
        }
    }
    const auto rows = w.stored(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].first, ledger.name);
    EXPECT_EQ(rows[0].second, ledger.unit);
}

// Once the soak's find: a hang-up that the port's poll saw during a frame's
// wait was told twice ("hung up", then "COM Port is not opened yet!" by the
// standard report) and left the wait label up; seen by the reply check, it
// was taken for a missing reply. Now either way the port tells it once.
TEST(Soak, AHangUpMidFieldIsToldOnceByThePort) {
    for (const bool pollFirst : {false, true}) {
        sim::MeterOptions options;
        options.fault = FaultMode::HangUpAfter;
        options.faultValue = 5;
        RunWorld w(options);
        if (pollFirst) {
            QObject::connect(&w.meter.simulator(), &sim::MeterSimulator::hungUp,
                             [&] { w.comm.PollTimerTick(); });
        }
        w.inputs.texts.name = "\xB0\xA1kg";
        w.inputs.texts.unit = "m/s";
        std::optional<Outcome> outcome;
        runGuarded(w.dialogs, [&] { outcome = w.run.send(w.inputs, w.view); });
        EXPECT_EQ(outcome, Outcome::PortClosed) << pollFirst;
        EXPECT_EQ(w.dialogs.texts(), QStringList{hangUpText(w.meter.path())}) << pollFirst;
        EXPECT_FALSE(w.comm.PortOpen());
        EXPECT_EQ(w.exits, 0);
        EXPECT_EQ(w.meter.frameLog().size(), 6);
        EXPECT_EQ(w.view.panel, RunView::Panel::Idle);
        EXPECT_TRUE(w.stored(1)[0].first.isEmpty());
    }
}

TEST(Soak, RandomRunsWithRandomFaultsKeepTheRules) {
    const unsigned seed = static_cast<unsigned>(envInt("KIVMETER_SOAK_SEED", kDefaultSeed));
    const int runs = envInt("KIVMETER_SOAK_RUNS", kDefaultRuns);
    Random random(seed);
    std::unique_ptr<RunWorld> world;
    Ledger ledger;
    int runsLeftInWorld = 0;
    int sending = 0;
    for (int i = 0; i < runs; ++i) {
        if (!world || runsLeftInWorld == 0) {
            world.reset(); // the old pty goes before the new one is made
            world = std::make_unique<RunWorld>(sim::MeterOptions{},
                                               FramePacing{Pace::Fixed, kFrameWaitMs, 0});
            ledger.name.clear();
            ledger.unit.clear();
            runsLeftInWorld = random.between(1, 12);
        }
        --runsLeftInWorld;
        const RunPlan plan = makePlan(random);
        SCOPED_TRACE(QStringLiteral("seed %1 run %2: ").arg(seed).arg(i).toStdString() +
                     plan.describe());
        soakOne(*world, plan, ledger);
        if (::testing::Test::HasFailure()) {
            break;
        }
        if (plan.fault == FaultMode::HangUpAfter || plan.fault == FaultMode::LateReply) {
            // A hung-up line is gone; a late reply still on its way would land in the next run.
            runsLeftInWorld = 0;
        }
        sending += plan.model && isVfd(*plan.model) ? 1 : 0;
    }
    // Excuses need evidence, but a soak that excused most runs tested little.
    EXPECT_LT(ledger.slow * 2, sending)
        << "the machine was too slow for a frame wait of " << kFrameWaitMs << " ms";
    std::cout << "soak: seed " << seed << ", " << runs << " runs, " << ledger.slow
              << " excused as slow" << std::endl;
}

} // namespace
