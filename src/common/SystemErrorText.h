#pragma once

#include <QString>

namespace kiv {

// The C library's text for an errno value, as strerror gives it in the
// locale's language, decoded from the locale's encoding (Qt 6 would take it
// as UTF-8, which garbles a translation in GB18030).
class SystemErrorText {
public:
    static QString of(int error);
};

} // namespace kiv
