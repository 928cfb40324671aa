#include "FuzzCheck.h"
#include "channels/ChannelCsv.h"
#include "common/KivError.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using namespace kiv;

// A channel list as `table init --csv` reads it, from a spreadsheet or typed
// by hand: refused with a KivError, or rows whose addresses have the one form
// the table takes and which come back the same when written out and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<ChannelRow> rows;
    try {
        rows = ChannelCsv::parse(bytes, QStringLiteral("fuzz.csv"));
    } catch (const KivError&) {
        return 0;
    }
    static const QRegularExpression kAddress(QStringLiteral("^([0-9A-F]{4}H?)?$"));
    for (const ChannelRow& row : rows) {
        for (const QByteArray* address : {&row.nameaddr, &row.unitaddr, &row.puaddr}) {
            require(kAddress.match(QString::fromLatin1(*address)).hasMatch());
        }
    }
    require(ChannelCsv::parse(ChannelCsv::write(rows), QStringLiteral("again.csv")) == rows);
    return 0;
}
