/*
 * Reports UTF-8 whatever code page the system is set to.
 */
#include "LocaleCodeset.h"

namespace kiv {

QByteArray LocaleCodeset::name() {
    return QByteArrayLiteral("UTF-8");
}

} // namespace kiv
