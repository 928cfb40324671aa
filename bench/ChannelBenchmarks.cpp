// Looking up channels as every run does before its first frame (is the
// channel there, and where do its fields start), 100 channels at a time as a
// restore of 100 channels does, in tables of 100 to 10,000 rows: with the
// index on the channel number that table init makes, and without it, as in a
// table another tool made before its first store.
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kiv;

namespace {

constexpr int kChannels = 100;

QList<ChannelRow> channelRows(int count) {
    QList<ChannelRow> rows;
    for (int td = 1; td <= count; ++td) {
        const auto address = [td](int offset) {
            return QByteArray::number((0x100 * td + offset) & 0xFFFF, 16)
                .rightJustified(4, '0')
                .toUpper();
        };
        rows.append({td, address(0), address(0x40), address(0x80), "AB", "kg"});
    }
    return rows;
}

bool dropIndex(const QString& path) {
    sqlite3* db = nullptr;
    const QByteArray sql = "DROP INDEX " + ChannelTable::kIndexName.toUtf8();
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_LookUp100Channels(benchmark::State& state) {
    QTemporaryDir folder;
    ChannelTableFile::create(folder.path(), channelRows(static_cast<int>(state.range(0))));
    if (state.range(1) == 0 && !dropIndex(folder.filePath(ChannelTable::kFileName))) {
        state.SkipWithError("the index could not be dropped");
        return;
    }
    ChannelTable table(folder.path());
    table.connect();
    table.probe();
    for (auto _ : state) {
        for (int c = 1; c <= kChannels; ++c) {
            const QString channel = QString::number(c);
            if (!table.CheckChannel(channel)) {
                state.SkipWithError("a channel is missing");
                return;
            }
            benchmark::DoNotOptimize(table.ReadChannelAddresses(channel));
        }
    }
}
BENCHMARK(BM_LookUp100Channels)
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->ArgNames({"rows", "indexed"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
