/*
 * Wraps the C library's iconv so that a conversion stops at the first bad sequence and reports how
 * far it came. The constructor opens the descriptor, convert() resets its state before each run,
 * and the destructor closes it.
 */
#include "Iconv.h"

#include "KivError.h"

#include <QCoreApplication>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace kiv {

struct Iconv::Handle {
    iconv_t cd;
};

Iconv::Iconv(const char* to, const char* from) {
    const iconv_t cd = ::iconv_open(to, from);
    // Throwing here means the object was never built, so the destructor does not run on a
    // descriptor that failed to open.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw KivError(QCoreApplication::translate("Iconv", "iconv cannot convert from %1 to %2")
                           .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    }
    handle_ = std::make_unique<Handle>(Handle{cd});
}

Iconv::~Iconv() {
    ::iconv_close(handle_->cd);
}

Iconv::Step Iconv::convert(const QByteArray& input, qsizetype offset) {
    const iconv_t cd = handle_->cd;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    Step step;
    char* in = const_cast<char*>(input.constData()) + offset;
    size_t inLeft = static_cast<size_t>(input.size() - offset);
    // Ten bytes of input get a buffer of 56. Output that needs more stops with E2BIG, and the loop
    // goes on with the buffer emptied into step.output.
    std::vector<char> buffer(inLeft * 4 + 16);
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = ::iconv(cd, &in, &inLeft, &out, &outLeft);
        step.output.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
        if (rc != static_cast<size_t>(-1)) {
            break;
        }
        if (errno != E2BIG) {
            step.stoppedBy = errno;
            break;
        }
    }
    if (step.stoppedBy == 0) {
        // A stateful target (ISO-2022) returns to its initial state.
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        ::iconv(cd, nullptr, nullptr, &out, &outLeft);
        step.output.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
    }
    // On an error iconv leaves in at the start of the failing sequence, so used leaves that out:
    // two good bytes before a bad one give 2.
    step.used = static_cast<qsizetype>(in - input.constData()) - offset;
    return step;
}

} // namespace kiv
