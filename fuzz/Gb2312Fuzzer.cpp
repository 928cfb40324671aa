#include "FuzzCheck.h"
#include "common/Gb2312.h"

#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using kiv::Gb2312;

// The input read two ways: as stored GB2312 bytes, which decode without loss
// unless they are not GB2312, and as UTF-16 text typed by the operator, which
// encodes strictly: refused exactly when some character of it is unencodable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString shown = Gb2312::decode(bytes);
    if (!shown.contains(QChar::ReplacementCharacter)) {
        const auto back = Gb2312::encode(shown);
        require(back.has_value() && *back == bytes);
    }

    const QString typed(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const auto encoded = Gb2312::encode(typed);
    const auto bad = Gb2312::firstUnencodable(typed);
    require(encoded.has_value() != bad.has_value());
    if (encoded) {
        require(Gb2312::decode(*encoded) == typed);
    }
    return 0;
}
