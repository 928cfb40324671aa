#pragma once

#include <QString>
#include <cstdio>

namespace kiv {

// The one line of a terminal that is drawn over in place: a run's progress
// bar on stderr. Whatever else is written (a message, the run's end) ends it
// first, so that it has a line of its own and the bar is not drawn after it.
class TerminalLine {
public:
    explicit TerminalLine(std::FILE* stream = stderr);
    ~TerminalLine();
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;

    // From here the line may be drawn, until it is ended.
    void begin();
    // Draws text over the line, when it is begun and not ended.
    void draw(const QString& text);
    // Ends the line after its last drawing; nothing is drawn on it any more.
    void end();

private:
    std::FILE* stream_;
    bool begun_ = false;
    bool drawn_ = false;
};

} // namespace kiv
