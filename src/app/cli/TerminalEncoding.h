#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kiv {

// The encoding of the operator's terminal: the locale's (LC_ALL, LC_CTYPE,
// LANG), and UTF-8 under C and POSIX. Qt 6 decodes every argument and
// encodes every text it writes as UTF-8 whatever the locale; the command line
// reads and writes through this instead. Valid once QCoreApplication has set
// the locale.
class TerminalEncoding {
public:
    // The iconv name of the encoding: "UTF-8", "GB18030", "GBK", "GB2312", ...
    static QByteArray name();
    static bool isUtf8() { return name() == "UTF-8"; }

    // Lossless, for arguments: a byte that does not decode stands as the
    // lone surrogate U+DC00 + byte, so that it can be shown as it was.
    static QString decodeArgument(const QByteArray& bytes);
    // The bytes that decodeArgument took text from.
    static QByteArray encodeArgument(const QString& text);
    // argv[1] ... argv[argc - 1], each decoded as an argument.
    static QStringList arguments(int argc, char** argv);

    // An argument as a message quotes it: "'COM１'" when it reads as printable
    // ASCII and GB2312 characters, else its bytes in hex: "hex FF FE".
    static QString quote(const QString& argument);

    // UTF-8 text for the terminal; a character the encoding lacks is written
    // as its code point, "U+1F600". Trailing bytes that may begin a character
    // are not taken: keep is their count.
    static QByteArray fromUtf8(const QByteArray& utf8, qsizetype* keep = nullptr);
};

} // namespace kiv
