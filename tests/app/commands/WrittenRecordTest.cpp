// What each meter holds: the record beside the channel table, written with
// every store, read back by restore, table show and table export, and by
// apply --changed-only.
#include "CommandLine.h"
#include "glyph/frame/WriteFrame.h"
#include "support/SqlFile.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

QByteArray channels(int count) {
    QByteArray csv = "td,nameaddr,unitaddr,puaddr\n";
    for (int c = 1; c <= count; ++c) {
        const int base = 0x100 * c;
        csv += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(c)
                   .arg(base, 4, 16, QLatin1Char('0'))
                   .arg(base + 0x40, 4, 16, QLatin1Char('0'))
                   .arg(base + 0x80, 4, 16, QLatin1Char('0'))
                   .toUpper()
                   .toUtf8();
    }
    return csv;
}

class WrittenRecord : public CommandLine {
protected:
    QStringList common(const QString& port) {
        QStringList args{"--db-folder", db(), "--font-dir", fonts.path()};
        if (!port.isEmpty()) {
            args << "--port" << port;
        }
        return args + answeredPace();
    }
    // The frames of a dry run, each as the meter would store it.
    static std::map<std::pair<int, int>, std::uint8_t> laid(const QString& framesFile) {
        QFile f(framesFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::map<std::pair<int, int>, std::uint8_t> memory;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (const auto frame = WriteFrame::read(line + '\r')) {
                for (int i = 0; i < 4; ++i) {
                    memory[{frame->device, frame->address + i}] =
                        frame->data[static_cast<std::size_t>(i)];
                }
            }
        }
        return memory;
    }
    // The bytes of one device of the laid frames, as the meter's memory holds them.
    static bool holds(test::SimulatedMeter& meter, int asDevice,
                      const std::map<std::pair<int, int>, std::uint8_t>& memory, int device) {
        int compared = 0;
        for (const auto& [at, byte] : memory) {
            if (at.first != device) {
                continue;
            }
            ++compared;
            if (meter.simulator().memory(asDevice).at(static_cast<std::uint16_t>(at.second)) !=
                byte) {
                return false;
            }
        }
        return compared > 0;
    }
};

} // namespace

// A cabinet of two meters is applied; then each meter, replaced, is restored
// on its own and gets back its own texts and print units, not the channel
// table's (which holds only the last written to each channel, whatever the meter).
TEST_F(WrittenRecord, RestoreWritesEachMeterOfACabinetItsOwnTexts) {
    makeTable(channels(2));
    const QString job = workFile("device,channel,name,unit,print_unit,model\n"
                                 "1,1,温度,℃,C,r_vfd\n"
                                 "1,2,压力,MPa,MPa,r_vfd\n"
                                 "2,1,液位,m,m,c_vfd\n"
                                 "2,2,AB,kg,,c_vfd\n",
                                 "cabinet.csv");
    const QString frames = work.filePath("frames.txt");
    ASSERT_EQ(run(QStringList{"apply", job, "--dry-run", "--frames", frames} + common({})).status,
              0);
    const auto applied = laid(frames);
    sim::MeterOptions bus;
    bus.busDevices = {2};
    test::SimulatedMeter cabinet(bus);
    const Result r = run(QStringList{"apply", job} + common(cabinet.path()));
    ASSERT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();

    for (const auto& [device, model] : {std::pair{1, "r_vfd"}, std::pair{2, "c_vfd"}}) {
        sim::MeterOptions replaced;
        replaced.device = device;
        test::SimulatedMeter meter(replaced);
        const Result restored =
            run(QStringList{"restore", "--model", model, "--device", QString::number(device)} +
                common(meter.path()));
        EXPECT_EQ(restored.status, 0) << device << restored.out.toStdString();
        EXPECT_TRUE(holds(meter, device, applied, device)) << "device " << device;
        EXPECT_TRUE(restored.out.contains(
            QStringLiteral("texts from the record of what device %1 was last written").arg(device)))
            << restored.out.toStdString();
    }
    // What the record holds, as table show and export tell it.
    const Result shown = run({"table", "show", db(), "--device", "2"});
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("[液位]"))) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("c_vfd"))) << shown.out.toStdString();
    EXPECT_FALSE(shown.out.contains(QStringLiteral("[温度]"))) << shown.out.toStdString();
    const Result exported = run({"table", "export", db(), "--written"});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, QStringLiteral("device,channel,name,unit,print_unit,model\n"
                                           "1,1,温度,℃,C,r_vfd\n"
                                           "1,2,压力,MPa,MPa,r_vfd\n"
                                           "2,1,液位,m,m,c_vfd\n"
                                           "2,2,AB,kg,,c_vfd\n"));
}

// A channel without a record for the device is listed and not sent, unless
// --from-table asks for the channel table's texts; a table that another tool
// made, without any record, is restored from the channel table, saying so;
// a dry run records nothing.
TEST_F(WrittenRecord, WithoutARecordRestoreSaysWhereItsTextsComeFrom) {
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n1,0100,0140,0180,AB,kg\n"
              "2,0200,0240,0280,CD,m\n");
    test::SimulatedMeter meter;
    const Result none =
        run(QStringList{"restore", "--model", "r_vfd", "--device", "1"} + common(meter.path()));
    EXPECT_EQ(none.status, 0) << none.err.toStdString();
    EXPECT_TRUE(none.out.contains(QStringLiteral("texts from the channel table: it holds no "
                                                 "record")))
        << none.out.toStdString();
    EXPECT_TRUE(none.out.contains(QStringLiteral("2 of 2 channels written")));
    // That restore recorded channel 1 and 2 for device 1; device 3 has none.
    const QStringList restore3{"restore", "--model", "r_vfd", "--device", "3", "--dry-run"};
    const Result three = run(restore3 + common({}));
    EXPECT_EQ(three.status, 0) << three.err.toStdString();
    EXPECT_TRUE(three.out.contains(QStringLiteral("channel 1: no record for device 3 - not sent")))
        << three.out.toStdString();
    EXPECT_TRUE(three.out.contains(QStringLiteral("dry run: 0 frames would go out")));
    const Result fromTable = run(restore3 + QStringList{"--from-table"} + common({}));
    EXPECT_TRUE(fromTable.out.contains(QStringLiteral("dry run: 64 frames would go out")))
        << fromTable.out.toStdString();
    EXPECT_EQ(test::queryBytes(db() + "/Kiv_ChanDisplay.db",
                               "SELECT count(*) FROM Kiv_ChanWritten WHERE device = 3"),
              "0");
    // The channel table keeps its columns exactly, as other tools read it.
    EXPECT_EQ(
        test::queryBytes(db() + "/Kiv_ChanDisplay.db",
                         "SELECT group_concat(name) FROM pragma_table_info('Kiv_ChanDisplay')"),
        "td,nameaddr,unitaddr,puaddr,name,unit");
}

// The record and the channel table are written in one transaction: a record
// that cannot be written (here refused by a trigger of another program) fails
// the store, and neither changes.
TEST_F(WrittenRecord, AStoreThatFailsLeavesNeitherTheTableNorTheRecord) {
    makeTable(channels(1));
    alterTable(db(), "CREATE TABLE Kiv_ChanWritten (device INTEGER NOT NULL, td INTEGER NOT NULL, "
                     "model TEXT, name BLOB, name_at TEXT, unit BLOB, unit_at TEXT, print_unit "
                     "BLOB, print_unit_at TEXT, PRIMARY KEY (device, td));"
                     "CREATE TRIGGER refuse BEFORE UPDATE ON Kiv_ChanWritten "
                     "WHEN NEW.unit IS NOT NULL BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    test::SimulatedMeter meter;
    const Result r = run(sendTo(meter, {"--name", "AB", "--unit", "kg"}));
    EXPECT_EQ(r.status, 5) << r.err.toStdString();
    EXPECT_EQ(stored("name", 1), QByteArray("AB"));
    EXPECT_TRUE(stored("unit", 1).isEmpty());
    EXPECT_TRUE(test::queryBytes(db() + "/Kiv_ChanDisplay.db",
                                 "SELECT unit FROM Kiv_ChanWritten WHERE device = 1 AND td = 1")
                    .isEmpty());
}

// A sheet applied again after three of its 64 rows were edited: with
// --changed-only exactly those three go out, the others are "unchanged", in
// the summary and the report.
TEST_F(WrittenRecord, ChangedOnlySendsExactlyTheRowsThatChanged) {
    makeTable(channels(16));
    QByteArray sheet = "device,channel,name,unit,print_unit\n";
    for (int d = 1; d <= 4; ++d) {
        for (int c = 1; c <= 16; ++c) {
            sheet += QByteArray::number(d) + ',' + QByteArray::number(c) + ",AB,kg,C\n";
        }
    }
    const QString job = workFile(sheet, "job.csv");
    sim::MeterOptions bus;
    bus.busDevices = {2, 3, 4};
    test::SimulatedMeter meter(bus);
    QStringList args = QStringList{"apply", job, "--model", "r_vfd"} + common(meter.path());
    ASSERT_EQ(run(args).status, 0);
    const qsizetype first = meter.frameLog().size();
    ASSERT_EQ(first, 64 * 33);
    sheet.replace("1,5,AB,kg,C", "1,5,CD,kg,C");
    sheet.replace("3,9,AB,kg,C", "3,9,AB,kg,F");
    sheet.replace("4,16,AB,kg,C", "4,16,AB,m,C");
    QFile::remove(job);
    workFile(sheet, "job.csv");
    const Result dry = run(args + QStringList{"--changed-only", "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("dry run: 99 frames would go out")))
        << dry.out.toStdString();
    const QString report = work.filePath("report.csv");
    const Result r = run(args + QStringList{"--changed-only", "--report", report});
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(meter.frameLog().size() - first, 3 * 33);
    EXPECT_TRUE(r.out.contains(QStringLiteral("3 of 64 channels written; 61 unchanged")))
        << r.out.toStdString();
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    EXPECT_EQ(csv.count(QStringLiteral(",unchanged,0,0,0,")), 61) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\n6,1,5,r_vfd,CD,kg,C,written,0,33,0,")));
    // Without the option every row goes again.
    EXPECT_EQ(run(args + QStringList{"--dry-run"}).out.count(QStringLiteral("would be written (")),
              64);
}
