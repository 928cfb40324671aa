/*
 * Wires a complete run to temporary folders and a simulated meter, and leaves it ready to start.
 * Construction follows the member order in the header: folders first, then meter and config, then
 * the parts that take them. The query helpers read the database file and the meter's log, not the
 * run's own state.
 */
#include "RunFixture.h"

#include "SqlFile.h"
#include "SyntheticFonts.h"
#include "serial/SerialDevice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kiv::test {
namespace {

RunConfig configFor(const QTemporaryDir& fonts, const QTemporaryDir& database,
                    const FramePacing& pacing) {
    // This runs while config is initialised, so the fonts are on disk before transfer is given
    // their folder.
    writeSyntheticFonts(fonts.path());
    RunConfig config;
    config.pacing = pacing;
    config.fontFolder = fonts.path();
    config.databaseFolder = database.path();
    return config;
}

} // namespace

RunWorld::RunWorld(sim::MeterOptions meterOptions, FramePacing pacing)
    : meter(std::move(meterOptions)), config(configFor(fonts, database, pacing)),
      comm(dialogs, SerialDeviceFactory::system(), config.portMap), table(config.databaseFolder),
      transfer(dialogs, noDevice, FontFolder(config.fontFolder)),
      run(dialogs, comm, table, transfer, port, dryPort) {
    run.framePort().setPacing(config.pacing);
    inputs.chosenModel = DisplayModel::r_vfd;
    inputs.channel = QStringLiteral("1");
    inputs.device = QStringLiteral("1");

    // A table as another tool would make it.
    execSql(tableFile(), "create table Kiv_ChanDisplay (td integer, nameaddr text, unitaddr text, "
                         "puaddr text, name blob, unit blob);"
                         "insert into Kiv_ChanDisplay values (1, '0100', '0200H', ' 0300 ', NULL, "
                         "NULL)");
    // Connects only now that the file and its table exist.
    table.connect();

    transfer.setExitFunction([this] { ++exits; });
    comm.setPortPath(meter.path());
    comm.setBaudRate(TBaudRate::br9600);
    comm.setPortOpen(true);
}

void RunWorld::expectSilenceAfter(int answers) {
    static constexpr FramePacing kMoment{Pace::Reply, 1, 0};
    // With zero answers the very first frame already goes unanswered, so the pace changes at once;
    // counting exchanges would change it one frame late.
    if (answers <= 0) {
        run.framePort().setPacing(kMoment);
        return;
    }
    run.framePort().setOnExchange([this, answers, seen = 0](const FrameExchange&) mutable {
        // With answers at 3, the third exchange cuts the wait to 1 ms, and the fourth frame is the
        // first to use it.
        if (++seen == answers) {
            run.framePort().setPacing(kMoment);
        }
    });
}

QString RunWorld::tableFile() const {
    return database.filePath(QStringLiteral("Kiv_ChanDisplay.db"));
}

void RunWorld::addChannel(int td, const QByteArray& nameaddr, const QByteArray& unitaddr,
                          const QByteArray& puaddr) {
    // The channel number is pasted in as digits, but the addresses are bound, so quotes in them
    // need no escaping. A failed insert marks the test as failed and lets it go on.
    SqlFile file(tableFile());
    EXPECT_EQ(file.exec("insert into Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr) values (" +
                            QByteArray::number(td) + ", ?, ?, ?)",
                        {nameaddr, unitaddr, puaddr}),
              SQLITE_OK)
        << file.lastError().constData();
}

void RunWorld::alterTable(const char* sql) {
    execSql(tableFile(), sql);
}

QList<std::pair<QByteArray, QByteArray>> RunWorld::stored(int td) const {
    QList<std::pair<QByteArray, QByteArray>> rows;
    // Several rows may share a channel number; ordering by rowid gives them a fixed order.
    const QByteArray sql =
        "select name, unit from Kiv_ChanDisplay where td = " + QByteArray::number(td) +
        " order by rowid";
    for (const auto& row : SqlFile(tableFile(), SqlFile::Access::ReadOnly).rows(sql)) {
        rows.append({row.value(0), row.value(1)});
    }
    return rows;
}

QList<int> RunWorld::acceptedAddresses() const {
    QList<int> addresses;
    for (const sim::FrameRecord& r : meter.frameLog()) {
        // Frames with another verdict are left out, so an address listed twice was accepted twice.
        if (r.verdict == sim::FrameVerdict::Accepted) {
            addresses << r.address;
        }
    }
    return addresses;
}

} // namespace kiv::test
