/*
 * Puts a FILE made by fopencookie in front of a standard descriptor, so that what is printed to
 * stdout or stderr passes through Stream::write, which converts it where needed and keeps the
 * first error. The constructor swaps the streams in, writeRaw slips bytes past the conversion, and
 * finish, or else the destructor, closes the output and puts the original pointer back. current_
 * lends the output's Stream to the static methods.
 */
#include "TerminalStreams.h"

#include "TerminalEncoding.h"
#include "common/OutputFile.h"

#include <cerrno>
#include <unistd.h>

namespace kiv {

// A stream over a descriptor, through fopencookie.
struct TerminalStreams::Stream {
    Stream(int fd, bool convert) : fd(fd), convert(convert) {}

    // Writes all of data, else notes why not.
    bool put(const QByteArray& data) {
        const int failed = OutputFile::writeAll(fd, data);
        // The first error stays, whatever fails after it.
        error = error != 0 ? error : failed;
        return failed == 0;
    }

    // All of size taken, or 0.
    static ssize_t write(void* cookie, const char* data, size_t size) {
        auto* self = static_cast<Stream*>(cookie);
        const QByteArray bytes(data, static_cast<qsizetype>(size));
        if (!self->convert) {
            return self->put(bytes) ? static_cast<ssize_t>(size) : 0;
        }
        // A character split between two writes waits for its end.
        self->pending += bytes;
        // keep comes back as the number of bytes of an unfinished character at the end, which stay
        // in pending for the next write; the caller is still told that its whole size was taken.
        qsizetype keep = 0;
        const QByteArray converted = TerminalEncoding::fromUtf8(self->pending, &keep);
        self->pending = self->pending.right(keep);
        return self->put(converted) ? static_cast<ssize_t>(size) : 0;
    }
    static int close(void* cookie) {
        // A character cut short at the very end is written as what it is.
        auto* self = static_cast<Stream*>(cookie);
        const QByteArray rest = std::exchange(self->pending, {});
        return rest.isEmpty() || self->put(TerminalEncoding::fromUtf8(rest)) ? 0 : -1;
    }

    // The stream, buffered as the one it stands for; null when glibc has none.
    FILE* open(bool unbuffered) {
        cookie_io_functions_t functions{};
        functions.write = &Stream::write;
        functions.close = &Stream::close;
        FILE* stream = ::fopencookie(this, "w", functions);
        if (stream != nullptr) {
            // The mode has to be set before any output: none for stderr, by line on a terminal, in
            // blocks elsewhere.
            const int mode = unbuffered ? _IONBF : isatty(fd) != 0 ? _IOLBF : _IOFBF;
            std::setvbuf(stream, nullptr, mode, BUFSIZ);
        }
        return stream;
    }

    int fd;
    bool convert;
    QByteArray pending;
    int error = 0;
};

TerminalStreams::Stream* TerminalStreams::current_ = nullptr;

TerminalStreams::TerminalStreams() : originalOut_(stdout), originalErr_(stderr) {
    const bool convert = !TerminalEncoding::isUtf8();
    out_ = std::make_unique<Stream>(STDOUT_FILENO, convert);
    if (FILE* out = out_->open(false)) {
        stdout = out;
        current_ = out_.get();
    } else {
        out_.reset();
    }
    if (convert) {
        err_ = std::make_unique<Stream>(STDERR_FILENO, true);
        if (FILE* err = err_->open(true)) {
            stderr = err;
        } else {
            err_.reset();
        }
    }
}

TerminalStreams::~TerminalStreams() {
    // fclose still writes through the cookie, so it has to come here, before the members that own
    // the Stream objects are destroyed.
    if (err_) {
        std::fclose(stderr);
        stderr = originalErr_;
    }
    if (out_ && !finished_) {
        std::fclose(stdout);
        stdout = originalOut_;
    }
    current_ = nullptr;
}

void TerminalStreams::writeRaw(const QByteArray& bytes) {
    // Text still in the buffer goes first, else the raw bytes would overtake it.
    std::fflush(stdout);
    if (current_ != nullptr) {
        current_->put(bytes);
    } else {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    }
}

bool TerminalStreams::outputLost() {
    return current_ != nullptr && current_->error == EPIPE;
}

int TerminalStreams::finish(const QString& command, int status) {
    bool failed = false;
    if (out_) {
        // Closing flushes the last buffer and any character cut short, so the error is read after
        // it; closeOutput then closes the original stream.
        failed = std::fclose(stdout) != 0 || out_->error != 0;
        stdout = originalOut_;
    }
    const int error = out_ ? out_->error : 0;
    failed = failed || std::ferror(stdout) != 0;
    return closeOutput(command, status, failed, error);
}

} // namespace kiv
