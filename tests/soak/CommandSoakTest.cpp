// The promise of a status 0, held against the program as a user runs it: for
// a bounded time, seeded runs of `kivmeter send` and `kivmeter apply` against
// `kivmeter simulate` losing frames, splitting its answers and answering
// late, at both paces, with and without retries, while every CPU is kept busy
// beside them. A run that ends with 0 must leave the meter's memory (its
// --dump) holding the frames of the same command's dry run, and the table the
// texts sent; any other run must say what failed, and may have stored only a
// field whose every byte is in the meter. Nothing here depends on how fast a
// process is scheduled: a slow machine only turns more runs into failures
// that say so.
//
// KIVMETER_SOAK_SECONDS bounds it (60), KIVMETER_SOAK_SEED picks the sequence.

#include "glyph/frame/WriteFrame.h"
#include "support/SqlFile.h"
#include "support/SyntheticFonts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <random>

using namespace kiv;

namespace {

// Channel c has its fields from c * 0x100 on. makePlan lists the channels 1 to 4 itself, so that
// list, the dump range and this count must change together.
constexpr int kChannels = 4;
// Every field of every channel lies in 0100 to 04FF (name, unit, print unit).
constexpr int kDumpFrom = 0x0100;
constexpr int kDumpLength = 0x0400;

// A variable that is unset or does not hold a whole number gives the fallback.
int envInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString kivmeter() {
    return QStringLiteral(KIVMETER_PROGRAM);
}

// A status of -1 stands for a process that was killed on timeout or crashed, so it cannot be
// mistaken for an exit code of the program.
struct Ran {
    int status = -1;
    QByteArray out, err;
};

// Runs the program to its end with its configuration and data folders under home, so that runs
// neither read nor change the user's own. After ten minutes the process is killed and an empty
// result with status -1 comes back.
Ran runProcess(const QStringList& args, const QString& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    process.setProcessEnvironment(env);
    process.start(kivmeter(), args);
    // With its input closed, a program that tries to read from it sees the end at once instead of
    // waiting.
    process.closeWriteChannel();
    Ran r;
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
        return r;
    }
    // After a crash the exit code means nothing, so it is not passed on.
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// One field of one row: its start address and its text.
struct Field {
    int channel;
    const char* column; // name, unit, or print unit (not stored)
    QByteArray text;    // UTF-8, as the command line and the sheet take it
    int address;
};

// Everything one run needs, drawn from the seed alone, so that a failing run can be repeated from
// the seed in its trace.
struct Plan {
    unsigned seed = 0;
    bool apply = false;
    QString pace;
    int frameWaitMs = 0;
    int retries = 0;
    double drop = 0;
    double split = 0;
    int splitGapMs = 0;
    int replyDelayMs = 0;
    QList<Field> fields;
    // The sheet, or send's field options.
    QByteArray sheet;
    QStringList fieldOptions;
    int channel = 1; // send's

    // The value for --fault, such as "drop:0.05,split:0.2:10". It is empty when the plan has
    // neither fault, and the option is then left out.
    QString faults() const {
        QStringList f;
        if (drop > 0) {
            f << QStringLiteral("drop:%1").arg(drop);
        }
        if (split > 0) {
            f << QStringLiteral("split:%1:%2").arg(split).arg(splitGapMs);
        }
        return f.join(u',');
    }
};

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    int between(int low, int high) {
        // Both ends are included. The engine gives the same numbers everywhere, but the standard
        // leaves the distribution's method open, so a seed repeats a plan only with the same
        // standard library.
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The list must not be empty. The result is a reference into it, so with a temporary list it
    // has to be copied within the same statement, as makePlan does.
    template <typename T> const T& pick(const QList<T>& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::mt19937 engine_;
};

QByteArray randomText(Random& random, bool printUnit) {
    static const QList<QByteArray> hanzi = {"温", "度", "压", "力", "流", "量", "仪", "表"};
    static const QByteArray ascii = "ABCDEFGHJKMNPRSTUVWXYZ0123456789%/";
    QByteArray text;
    int bytes = 0;
    const int want = random.between(1, 4);
    // Length is counted as one for an ASCII character and two for a Chinese one, although the
    // latter takes three bytes in UTF-8. A Chinese character is drawn only while two places are
    // left, so the total is exactly want, from 1 to 4, and the text is never empty. No character
    // here is a comma or a quote, so the sheet needs no quoting.
    while (bytes < want) {
        if (!printUnit && want - bytes >= 2 && random.chance(40)) {
            text += random.pick(hanzi);
            bytes += 2;
        } else {
            text += ascii[random.between(0, static_cast<int>(ascii.size()) - 1)];
            bytes += 1;
        }
    }
    return text;
}

Plan makePlan(unsigned seed) {
    // All draws below share this one sequence, so adding, removing or reordering one changes the
    // plans that later draws give for every seed.
    Random random(seed);
    Plan p;
    p.seed = seed;
    p.apply = random.chance(50);
    const bool reply = random.chance(60);
    p.pace = reply ? QStringLiteral("reply") : QStringLiteral("fixed");
    p.frameWaitMs = reply ? random.pick(QList<int>{150, 300}) : random.pick(QList<int>{30, 60});
    p.retries = random.pick(QList<int>{0, 1, 3});
    p.drop = random.chance(60) ? random.pick(QList<double>{0.02, 0.05, 0.1}) : 0;
    if (random.chance(60)) {
        p.split = random.pick(QList<double>{0.2, 0.5, 1});
        // The gap stays within a third of the frame wait: 1 to 50 ms for a wait of 150, 1 to 10 ms
        // for 30. The lower limit of 1 keeps the range valid for a very short wait.
        p.splitGapMs = random.between(1, std::max(1, p.frameWaitMs / 3));
    }
    // Sometimes a meter slower than the wait.
    p.replyDelayMs = random.chance(20) ? p.frameWaitMs + random.between(10, 80)
                                       : random.pick(QList<int>{0, 5, 10});
    const int rows = p.apply ? random.between(1, 3) : 1;
    QList<int> channels{1, 2, 3, 4};
    // Shuffling and then taking the first rows gives each row a different channel. It uses an
    // engine of its own and so takes nothing from the sequence above.
    std::shuffle(channels.begin(), channels.end(), std::mt19937(seed));
    p.sheet = "device,channel,name,unit,print_unit\n";
    for (int r = 0; r < rows; ++r) {
        const int channel = channels[r];
        const int base = channel * 0x100;
        QByteArray name, unit, printUnit;
        // Drawn again until at least one text is there, since a row with three empty texts would
        // give the run nothing to send.
        do {
            name = random.chance(70) ? randomText(random, false) : QByteArray();
            unit = random.chance(50) ? randomText(random, false) : QByteArray();
            printUnit = random.chance(30) ? randomText(random, true) : QByteArray();
        } while (name.isEmpty() && unit.isEmpty() && printUnit.isEmpty());
        // These offsets must match the addresses that Soak writes into channels.csv. For channel 2
        // they give 0200 for the name, 0240 for the unit and 0280 for the print unit.
        for (const auto& [column, text, offset] :
             {std::tuple{"name", name, 0}, std::tuple{"unit", unit, 0x40},
              std::tuple{"print unit", printUnit, 0x80}}) {
            if (!text.isEmpty()) {
                p.fields.append({channel, column, text, base + offset});
            }
        }
        p.sheet +=
            "1," + QByteArray::number(channel) + ',' + name + ',' + unit + ',' + printUnit + '\n';
        // A send has a single row, so its channel and options are set exactly once.
        if (!p.apply) {
            p.channel = channel;
            for (const auto& [option, text] : {std::pair{"--name", name}, std::pair{"--unit", unit},
                                               std::pair{"--print-unit", printUnit}}) {
                if (!text.isEmpty()) {
                    p.fieldOptions << QString::fromLatin1(option) << QString::fromUtf8(text);
                }
            }
        }
    }
    return p;
}

// The bytes each address takes from the frames, one frame a line as --frames writes them.
std::map<int, std::uint8_t> laid(const QByteArray& lines) {
    std::map<int, std::uint8_t> memory;
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        // Splitting took the line end away, and the frame is read with its closing "\r", so that
        // is put back. A line that does not parse fails the test and lays no bytes.
        const auto frame = WriteFrame::read(line + '\r');
        EXPECT_TRUE(frame.has_value()) << line.constData();
        for (int i = 0; frame && i < 4; ++i) {
            // When two frames cover the same address the later one wins, as it would in the meter.
            memory[frame->address + i] = frame->data[static_cast<std::size_t>(i)];
        }
    }
    return memory;
}

// The memory as `kivmeter simulate --dump` printed it.
std::map<int, std::uint8_t> dumped(const QByteArray& out) {
    std::map<int, std::uint8_t> memory;
    for (const QByteArray& line : out.split('\n')) {
        // A dump line starts with four hex digits and a colon, as in "0100: FF 81". The path and
        // the summary share this output, and the position of the colon and the hex test below sort
        // them out.
        const qsizetype colon = line.indexOf(':');
        if (colon != 4) {
            continue;
        }
        bool ok = false;
        const int at = line.left(4).toInt(&ok, 16);
        if (!ok) {
            continue;
        }
        const QList<QByteArray> bytes = line.mid(5).simplified().split(' ');
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            memory[at + static_cast<int>(i)] = static_cast<std::uint8_t>(bytes[i].toInt(&ok, 16));
        }
    }
    return memory;
}

// Holds what the runs share, the fonts and the channel list, which are made once. Databases,
// sheets and frame files carry the seed in their names, so no run sees what an earlier one stored.
class Soak {
public:
    Soak() {
        test::writeSyntheticFonts(fonts_.path());
        QFile csv(home_.filePath("channels.csv"));
        EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("td,nameaddr,unitaddr,puaddr\n");
        // Channel 3 becomes the row "3,0300,0340,0380". The file is closed, and so written out,
        // when the constructor ends, before a run can read it.
        for (int c = 1; c <= kChannels; ++c) {
            const QByteArray base = QByteArray::number(c * 0x100, 16).rightJustified(4, '0');
            const QByteArray unit = QByteArray::number(c * 0x100 + 0x40, 16).rightJustified(4, '0');
            const QByteArray pu = QByteArray::number(c * 0x100 + 0x80, 16).rightJustified(4, '0');
            csv.write(QByteArray::number(c) + ',' + base + ',' + unit + ',' + pu + '\n');
        }
    }

    // One run; false when it broke the promise (the failures say how).
    void run(const Plan& p, int& passed, int& failed) {
        // The table starts empty for each seed, so a field found in it later was stored by this
        // run.
        const QString db = home_.filePath(QStringLiteral("db-%1").arg(p.seed));
        ASSERT_EQ(
            runProcess({"table", "init", db, "--csv", home_.filePath("channels.csv")}, home_.path())
                .status,
            0);
        QStringList args;
        if (p.apply) {
            const QString sheet = home_.filePath(QStringLiteral("job-%1.csv").arg(p.seed));
            // Closing at the end of this block writes the sheet out before the dry run opens it.
            QFile f(sheet);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.sheet);
            args = {"apply", sheet, "--model", "r_vfd"};
        } else {
            args = QStringList{"send",
                               "--model",
                               "r_vfd",
                               "--device",
                               "1",
                               "--channel",
                               QString::number(p.channel)} +
                   p.fieldOptions;
        }
        args << "--db-folder" << db << "--font-dir" << fonts_.path() << "--pace" << p.pace
             << "--frame-wait-ms" << QString::number(p.frameWaitMs) << "--retries"
             << QString::number(p.retries);
        const QString frames = home_.filePath(QStringLiteral("frames-%1.txt").arg(p.seed));
        // The dry run takes the very arguments of the real one, plus two of its own. Its frames
        // are therefore the measure for what the meter must hold.
        const Ran dry =
            runProcess(args + QStringList{"--dry-run", "--frames", frames}, home_.path());
        ASSERT_EQ(dry.status, 0) << dry.err.toStdString();
        QFile framesFile(frames);
        ASSERT_TRUE(framesFile.open(QIODevice::ReadOnly));
        const std::map<int, std::uint8_t> expected = laid(framesFile.readAll());

        QProcess meter;
        // The dump range comes out as "0100:1024": the address in hex, the length in decimal.
        QStringList meterArgs{
            "simulate",
            "--seed",
            QString::number(p.seed),
            "--reply-delay-ms",
            QString::number(p.replyDelayMs),
            "--dump",
            QStringLiteral("%1:%2").arg(kDumpFrom, 4, 16, QLatin1Char('0')).arg(kDumpLength)};
        if (!p.faults().isEmpty()) {
            meterArgs << "--fault" << p.faults();
        }
        meter.start(kivmeter(), meterArgs);
        ASSERT_TRUE(meter.waitForStarted());
        QDeadlineTimer deadline(30000);
        while (!meter.canReadLine() && !deadline.hasExpired()) {
            meter.waitForReadyRead(100);
        }
        const QString port = QString::fromLocal8Bit(meter.readLine().trimmed());
        ASSERT_TRUE(port.startsWith(QStringLiteral("/dev/"))) << port.toStdString();

        const QString command =
            (QStringList{kivmeter()} + args + QStringList{"--port", port}).join(u' ');
        // Every failure from here on carries the seed and both command lines. They are joined by
        // plain spaces, for reading.
        SCOPED_TRACE(QStringLiteral("soak seed %1: kivmeter simulate %2 | %3")
                         .arg(p.seed)
                         .arg(meterArgs.join(u' '), command)
                         .toStdString());
        const Ran r = runProcess(args + QStringList{"--port", port}, home_.path());
        // The meter is stopped only after the command has ended, because it prints its memory on
        // the way out.
        meter.terminate();
        ASSERT_TRUE(meter.waitForFinished(30000));
        const std::map<int, std::uint8_t> memory = dumped(meter.readAllStandardOutput());
        // With all 1024 addresses present, the lookups with at below cannot throw, and a dump that
        // was cut short is not taken for a good one.
        ASSERT_EQ(memory.size(), static_cast<std::size_t>(kDumpLength));

        const auto holds = [&](int from, int length) {
            for (int a = from; a < from + length; ++a) {
                // Only addresses that a dry-run frame writes are compared; what else the meter
                // holds there plays no part. For a field at 0240 the range is 0240 to 027F.
                const auto want = expected.find(a);
                if (want != expected.end() && memory.at(a) != want->second) {
                    return false;
                }
            }
            return true;
        };
        const QString table = db + "/Kiv_ChanDisplay.db";
        int stored = 0;
        for (const Field& f : p.fields) {
            if (QByteArray(f.column) == "print unit") {
                continue;
            }
            const QByteArray inTable = test::queryBytes(
                table, QByteArray("SELECT ") + f.column +
                           " FROM Kiv_ChanDisplay WHERE td=" + QByteArray::number(f.channel));
            // An empty result means that the field was not stored. That is allowed in a failed
            // run, while the count below rules it out for status 0.
            if (inTable.isEmpty()) {
                continue;
            }
            ++stored;
            // Nothing half-written is stored: a stored field is whole in the meter.
            EXPECT_TRUE(holds(f.address, 0x40)) << "stored " << f.column << " of channel "
                                                << f.channel << " is not whole in the meter";
        }
        if (r.status == 0) {
            ++passed;
            EXPECT_TRUE(holds(kDumpFrom, kDumpLength)) << "status 0, but the meter's memory "
                                                          "differs from the dry run's frames";
            // Print units go to the meter but not into the table, so they are left out on both
            // sides: a row with a name and a print unit must have one field stored.
            int glyphFields = 0;
            for (const Field& f : p.fields) {
                glyphFields += QByteArray(f.column) == "print unit" ? 0 : 1;
            }
            EXPECT_EQ(stored, glyphFields) << "status 0, but not every field is stored";
        } else {
            ++failed;
            // Faults of the line: the meter did not answer (4), and it says so.
            EXPECT_EQ(r.status, 4) << r.out.toStdString() << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("出错!")) << r.err.toStdString();
        }
    }

private:
    QTemporaryDir home_;
    QTemporaryDir fonts_;
};

// Keeps every CPU busy for as long as it lives.
class CpuHog {
public:
    CpuHog() {
        // At least two loops run, even where only one processor is reported.
        const int n = std::max(2, QThread::idealThreadCount());
        for (int i = 0; i < n; ++i) {
            // A QProcess can be neither copied nor moved, so the vector holds pointers and may
            // grow. The shell loop spins on an empty command, and kill -0 sends no signal but only
            // asks whether the test process still exists.
            auto& p = hogs_.emplace_back(std::make_unique<QProcess>());
            // Each ends with the test, also when the test is killed.
            p->start(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("while kill -0 %1 2>/dev/null; do :; done")
                                           .arg(QCoreApplication::applicationPid())});
        }
    }
    ~CpuHog() {
        for (auto& p : hogs_) {
            // The loops would not end while the test process lives, so they are killed, and the
            // wait makes sure each is gone before its QProcess is destroyed.
            p->kill();
            p->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> hogs_;
};

} // namespace

TEST(CommandSoak, AStatusZeroLeavesTheMeterAsTheDryRunShowsUnderEveryLineFault) {
    const int seconds = envInt("KIVMETER_SOAK_SECONDS", 60);
    const unsigned first = static_cast<unsigned>(envInt("KIVMETER_SOAK_SEED", 20270101));
    Soak soak;
    CpuHog hog;
    QElapsedTimer clock;
    clock.start();
    int passed = 0;
    int failed = 0;
    unsigned seed = first;
    // Time is checked only between runs, so the last one may go past the limit. The first failure
    // ends the loop and leaves its seed as the last one printed. The 1000LL keeps the product from
    // overflowing an int.
    while (clock.elapsed() < seconds * 1000LL && !::testing::Test::HasFailure()) {
        soak.run(makePlan(seed), passed, failed);
        ++seed;
    }
    std::cout << "command soak: seeds " << first << " to " << seed - 1 << ", " << passed
              << " runs ended with 0, " << failed << " said what failed\n";
    // A run that stops at a failed ASSERT adds to neither count. With a limit of 0 seconds no run
    // starts, and the test fails here instead of passing without having tried anything.
    EXPECT_GT(passed + failed, 0);
}
