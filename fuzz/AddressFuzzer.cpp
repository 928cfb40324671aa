#include "FuzzCheck.h"
#include "common/KivError.h"
#include "glyph/frame/HexText.h"

#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using namespace kiv;

// An address text as a malformed channel table could hold it: refused when
// short, otherwise valued by the lenient digit rule and stepped by an offset as
// the senders do, with a result that is either five characters or nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::int32_t value = 0;
    try {
        value = addressValue(text);
    } catch (const KivError&) {
        require(size < 4);
        return 0;
    }
    require(size >= 4);
    // Each character gives -48 to 200, so the value stays within these bounds.
    require(value >= -48 * 4369 && value <= 200 * 4369);

    for (const std::int32_t offset : {-12, 0, 4, 32}) {
        const auto word = hexWordText(value + offset);
        if (word) {
            require(word->size() == 5 && word->endsWith('H'));
            require(addressValue(*word) == ((value + offset) % 65536 + 65536) % 65536);
        } else {
            require(value + offset < 0 && (value + offset) % 65536 != 0);
        }
    }
    const auto device = hexDigits(value, 2);
    require(!device || device->size() == 2);
    return 0;
}
