/*
 * Asks the C library for the current locale's codeset, which follows earlier setlocale() calls.
 */
#include "LocaleCodeset.h"

#include <langinfo.h>

namespace kiv {

QByteArray LocaleCodeset::name() {
    return QByteArray(::nl_langinfo(CODESET));
}

} // namespace kiv
