#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <memory>

namespace kiv {

// The standard output and error of a command. The standard output is
// replaced (glibc lets stdout and stderr be assigned) by a stream on the same
// descriptor that notes the first write that fails, so that at the end a full
// disk or a closed pipe is reported and never taken for success. Where the
// terminal's encoding is not UTF-8, which is all Qt writes, both streams also
// convert into it, so that every message of every command is written in it.
class TerminalStreams {
public:
    // After QCoreApplication, which sets the locale.
    TerminalStreams();
    ~TerminalStreams();
    TerminalStreams(const TerminalStreams&) = delete;
    TerminalStreams& operator=(const TerminalStreams&) = delete;

    // Flushes and closes the standard output; nothing may write to it after.
    // When a write to it failed, says so on the standard error ("kivmeter
    // COMMAND: …") and turns a status 0 into 1.
    int finish(const QString& command, int status);

    // Bytes for the standard output as they are, never converted (a CSV is
    // UTF-8 in any locale); a failure counts at finish like any other.
    static void writeRaw(const QByteArray& bytes);
    // Whether a write to the standard output found its reader gone (EPIPE).
    static bool outputLost();

private:
    // Closes the standard output after each system's own checks (failed,
    // with the errno of the first failure or 0), then finishes as finish says.
    int closeOutput(const QString& command, int status, bool failed, int error);

    struct Stream;
    // The standard output's stream while one is in place, for writeRaw.
    static Stream* current_;
    std::unique_ptr<Stream> out_;
    std::unique_ptr<Stream> err_;
    FILE* originalOut_ = nullptr;
    FILE* originalErr_ = nullptr;
    bool finished_ = false;
};

} // namespace kiv
