/*
 * Encodes UTF-8 text as GB2312 and throws when the encoder refuses it, so callers never get
 * partial bytes.
 */
#include "TextBytes.h"

#include "common/Gb2312.h"

#include <QString>
#include <stdexcept>

namespace kiv::test {

QByteArray gb(const char* utf8) {
    const auto bytes = Gb2312::encode(QString::fromUtf8(utf8));
    if (!bytes) {
        throw std::invalid_argument(std::string("not GB2312: ") + utf8);
    }
    return *bytes;
}

} // namespace kiv::test
