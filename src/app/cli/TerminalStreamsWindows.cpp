#include "TerminalStreams.h"

#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QTextStream>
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
    int error = failed ? errno : 0;
    // The close is the last word on a write the file system deferred. A
    // standard output that was closed and never written to is no failure.
    if (std::fclose(stdout) != 0 && !(errno == EBADF && !failed)) {
        failed = true;
        error = error != 0 ? error : errno;
    }
    finished_ = true;
    if (!failed) {
        return status;
    }
    const QString program =
        command.isEmpty() ? QStringLiteral("kivmeter") : QStringLiteral("kivmeter ") + command;
    QTextStream(stderr)
        << (error != 0 ? QCoreApplication::translate(
                             "TerminalStreams",
                             "%1: 标准输出写入失败!\nthe standard output cannot be written: %2")
                             .arg(program, SystemErrorText::of(error))
                       : QCoreApplication::translate(
                             "TerminalStreams",
                             "%1: 标准输出写入失败!\nthe standard output cannot be written")
                             .arg(program))
        << Qt::endl;
    return status == 0 ? 1 : status;
}

} // namespace kiv
