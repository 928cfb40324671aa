/*
 * Keeps two flags for a line redrawn in place: begin allows drawing, draw notes that a newline is
 * owed, and end writes it once, so a repeated end or the destructor adds none.
 */
#include "TerminalLine.h"

namespace kiv {

TerminalLine::TerminalLine(std::FILE* stream) : stream_(stream) {}

TerminalLine::~TerminalLine() {
    end();
}

void TerminalLine::begin() {
    begun_ = true;
}

void TerminalLine::draw(const QString& text) {
    if (!begun_) {
        return;
    }
    std::fputs(('\r' + text).toLocal8Bit().constData(), stream_);
    std::fflush(stream_);
    drawn_ = true;
}

void TerminalLine::end() {
    if (drawn_) {
        std::fputs("\n", stream_);
        std::fflush(stream_);
    }
    begun_ = false;
    drawn_ = false;
}

} // namespace kiv
