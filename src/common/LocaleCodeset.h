#pragma once

#include <QByteArray>

namespace kiv {

// The encoding of the terminal's texts under iconv's name, as the system
// gives it: the locale's codeset (nl_langinfo), or on Windows UTF-8, in which
// the program takes its arguments and writes to its console there.
class LocaleCodeset {
public:
    static QByteArray name();
};

} // namespace kiv
