#include "TerminalStreams.h"

#include <cerrno>

namespace kiv {

// The program writes UTF-8 here (see WindowsConsole), so the C runtime's own
// streams serve as they are; what is left is to find a failed write.
struct TerminalStreams::Stream {};

TerminalStreams::Stream* TerminalStreams::current_ = nullptr;

TerminalStreams::TerminalStreams() : originalOut_(stdout), originalErr_(stderr) {}

TerminalStreams::~TerminalStreams() = default;

void TerminalStreams::writeRaw(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// A pipe whose reader went away fails the write with EINVAL or EPIPE.
bool TerminalStreams::outputLost() {
    return std::ferror(stdout) != 0 && (errno == EPIPE || errno == EINVAL);
}

int TerminalStreams::finish(const QString& command, int status) {
    errno = 0;
    bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    const int error = failed ? errno : 0;
    return closeOutput(command, status, failed, error);
}

} // namespace kiv
