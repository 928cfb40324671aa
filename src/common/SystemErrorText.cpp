#include "SystemErrorText.h"

#include "Iconv.h"
#include "KivError.h"

#include <cstring>
#include <langinfo.h>

namespace kiv {

QString SystemErrorText::of(int error) {
    const QByteArray text(std::strerror(error));
    try {
        Iconv toUtf8("UTF-8", ::nl_langinfo(CODESET));
        const Iconv::Step step = toUtf8.convert(text);
        if (step.stoppedBy == 0) {
            return QString::fromUtf8(step.output);
        }
    } catch (const KivError&) {
        // An encoding iconv does not know: the text as it is.
    }
    return QString::fromLocal8Bit(text);
}

} // namespace kiv
