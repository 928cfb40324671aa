#pragma once

#include <QByteArray>

namespace kiv {

// What came of one frame on the line, every try of it included.
struct FrameOutcome {
    enum class End {
        Answered, // a whole reply came for one of its tries
        NoAnswer, // no try got a whole reply within its wait
        Late,     // a reply came, but only after its try's wait: the meter is slower
                  // than the wait, so the frame is not sent again blindly
        LineLost, // the line was hung up
        Stopped,  // the port was closed under the frame (the exit button, a stop)
    };
    End end = End::NoAnswer;
    // Answered: the reply counted for the frame, up to and with its CR.
    QByteArray reply;
    // How often the frame went out.
    int tries = 0;
    // Late: how long after its try had left the port the reply began, and the
    // wait that try had.
    int lateMs = 0;
    int waitMs = 0;
};

} // namespace kiv
