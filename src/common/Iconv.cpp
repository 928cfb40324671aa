#include "Iconv.h"

#include "KivError.h"

#include <cerrno>
#include <vector>

namespace kiv {

Iconv::Iconv(const char* to, const char* from) : handle_(::iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
        throw KivError(QStringLiteral("iconv cannot convert from %1 to %2")
                           .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    }
}

Iconv::~Iconv() {
    ::iconv_close(handle_);
}

Iconv::Step Iconv::convert(const QByteArray& input, qsizetype offset) {
    ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    Step step;
    char* in = const_cast<char*>(input.constData()) + offset;
    size_t inLeft = static_cast<size_t>(input.size() - offset);
    std::vector<char> buffer(inLeft * 4 + 16);
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = ::iconv(handle_, &in, &inLeft, &out, &outLeft);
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
        ::iconv(handle_, nullptr, nullptr, &out, &outLeft);
        step.output.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
    }
    step.used = static_cast<qsizetype>(in - input.constData()) - offset;
    return step;
}

} // namespace kiv
