#include "TerminalStreams.h"

#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>

namespace kiv {

int TerminalStreams::closeOutput(const QString& command, int status, bool failed, int error) {
    errno = 0;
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
