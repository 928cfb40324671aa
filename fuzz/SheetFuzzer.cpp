#include "FuzzCheck.h"
#include "common/Gb2312.h"
#include "common/KivError.h"
#include "run/BatchSheet.h"

#include <QSet>
#include <cstdint>

using kiv::fuzz::require;

using namespace kiv;

// A sheet as `kivmeter apply` reads it, saved by a spreadsheet or typed by
// hand: refused whole with a KivError, or rows and faulty rows, each line of
// the file at most once and in order, whose rows are channels of meters the
// line can address, with GB2312 texts, no channel of a meter twice.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte chooses whether --device and --model give defaults.
    const bool defaults = size > 0 && (data[0] & 1) != 0;
    BatchSheet sheet;
    try {
        sheet = BatchSheet::parse(bytes, QStringLiteral("fuzz.csv"),
                                  {defaults ? std::optional<int>(1) : std::nullopt,
                                   defaults ? std::optional(DisplayModel::r_vfd) : std::nullopt});
    } catch (const KivError&) {
        return 0;
    }
    QSet<int> lines;
    QSet<int> refused;
    QSet<std::pair<int, int>> channels;
    int last = 1;
    for (const BatchSheet::Row& row : sheet.rows()) {
        require(row.line > last);
        last = row.line;
        require(!lines.contains(row.line));
        lines.insert(row.line);
        require(row.item.device >= 0 && row.item.device <= 255);
        require(row.item.channel >= 0);
        for (const auto* text :
             {&row.item.texts.name, &row.item.texts.unit, &row.item.texts.printUnit}) {
            require(!*text ||
                    (!(*text)->isEmpty() && Gb2312::encode(Gb2312::decode(**text)) == **text));
        }
        if (row.refused) {
            refused.insert(row.line);
            continue;
        }
        // The good rows give each channel of each meter once.
        require(!channels.contains({row.item.device, row.item.channel}));
        channels.insert({row.item.device, row.item.channel});
    }
    // Every refused row has its reasons, once; the others are rows without a channel.
    QSet<int> faulted;
    for (const BatchSheet::Fault& fault : sheet.faults()) {
        require(fault.line > 1 && !fault.reason.isEmpty());
        require(!faulted.contains(fault.line));
        faulted.insert(fault.line);
        require(refused.contains(fault.line) || !lines.contains(fault.line));
    }
    for (const int line : refused) {
        require(faulted.contains(line));
    }
    return 0;
}
