#include "RunFixture.h"

#include "SyntheticFonts.h"
#include "sqlite3.h"

#include <QFile>
#include <stdexcept>

namespace kiv::test {
namespace {

RunConfig configFor(const QTemporaryDir& fonts, const QTemporaryDir& database,
                    const FramePacing& pacing) {
    writeSyntheticFonts(fonts.path());
    RunConfig config;
    config.pacing = pacing;
    config.fontFolder = fonts.path();
    config.databaseFolder = database.path();
    return config;
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error != nullptr ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

} // namespace

RunWorld::RunWorld(sim::MeterOptions meterOptions, FramePacing pacing)
    : meter(meterOptions), session(dialogs, configFor(fonts, database, pacing)),
      comm(session.comm()), table(session.table()), transfer(session.transfer()),
      run(session.run()) {

    // A table as another tool would make it.
    sqlite3* db = nullptr;
    const QByteArray file = database.filePath(QStringLiteral("Kiv_ChanDisplay.db")).toUtf8();
    sqlite3_open(file.constData(), &db);
    exec(db, "create table Kiv_ChanDisplay (td integer, nameaddr text, unitaddr text, puaddr text, "
             "name blob, unit blob)");
    exec(db, "insert into Kiv_ChanDisplay values (1, '0100', '0200H', ' 0300 ', NULL, NULL)");
    sqlite3_close(db);
    table.connect();

    transfer.setExitFunction([this] { ++exits; });
    comm.setPortPath(meter.path());
    comm.setBaudRate(TBaudRate::br9600);
    comm.setPortOpen(true);
}

void RunWorld::expectSilenceAfter(int answers) {
    static constexpr FramePacing kMoment{Pace::Reply, 1, 0};
    if (answers <= 0) {
        session.frameLog().setPacing(kMoment);
        return;
    }
    run.framePort().setOnExchange([this, answers, seen = 0](const FrameExchange&) mutable {
        if (++seen == answers) {
            session.frameLog().setPacing(kMoment);
        }
    });
}

void RunWorld::addChannel(int td, const QByteArray& nameaddr, const QByteArray& unitaddr,
                          const QByteArray& puaddr) {
    sqlite3* db = nullptr;
    const QByteArray file = database.filePath(QStringLiteral("Kiv_ChanDisplay.db")).toUtf8();
    sqlite3_open(file.constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db, "insert into Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr) values (?,?,?,?)", -1,
        &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, td);
    sqlite3_bind_text(stmt, 2, nameaddr.constData(), static_cast<int>(nameaddr.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 3, unitaddr.constData(), static_cast<int>(unitaddr.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 4, puaddr.constData(), static_cast<int>(puaddr.size()),
                      SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

QList<std::pair<QByteArray, QByteArray>> RunWorld::stored(int td) const {
    QList<std::pair<QByteArray, QByteArray>> rows;
    sqlite3* db = nullptr;
    const QByteArray file = database.filePath(QStringLiteral("Kiv_ChanDisplay.db")).toUtf8();
    sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select name, unit from Kiv_ChanDisplay where td = ? order by rowid", -1,
                       &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, td);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto column = [&](int i) {
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                              sqlite3_column_bytes(stmt, i));
        };
        rows.append({column(0), column(1)});
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

QList<int> RunWorld::acceptedAddresses() const {
    QList<int> addresses;
    for (const sim::FrameRecord& r : meter.frameLog()) {
        if (r.verdict == sim::FrameVerdict::Accepted) {
            addresses << r.address;
        }
    }
    return addresses;
}

} // namespace kiv::test
