#include "SystemErrorText.h"

#include <cstring>

namespace kiv {

// The C runtime's texts are in the system's code page, which is Qt's local 8-bit here.
QString SystemErrorText::of(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace kiv
