#pragma once

#include <QByteArray>
#include <memory>

namespace kiv {

// One conversion between two encodings, held open: glibc's iconv, or on
// Windows the system's code pages under iconv's names.
class Iconv {
public:
    // Raises KivError when one of the encodings is not known.
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // How far a conversion went.
    struct Step {
        QByteArray output;
        // Bytes of the input taken, from the offset given.
        qsizetype used = 0;
        // 0 when all of the input was taken; EILSEQ at a sequence that is not
        // valid (or has no counterpart in the target), EINVAL at one cut
        // short by the end of the input.
        int stoppedBy = 0;
    };
    // Converts input from offset on, as far as it goes. The state starts afresh.
    Step convert(const QByteArray& input, qsizetype offset = 0);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

} // namespace kiv
