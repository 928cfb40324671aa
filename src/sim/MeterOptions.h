#pragma once

#include "serial/SerialSettings.h"

#include <QByteArray>
#include <QString>

namespace kiv::sim {

// Ways in which the simulated meter misbehaves, for tests of the program's
// reply check.
enum class FaultMode {
    None,
    NeverAnswer,  // stores every frame, answers none
    OneByteReply, // answers with the first byte of its reply only
    SilentAfter,  // answers the first faultValue frames, then stores but is silent
    LateReply,    // answers faultValue ms after each frame, later than the program waits
    NoiseReply,   // answers with line noise instead of its reply
    HangUpAfter,  // answers faultValue frames, then hangs up the line on the next one
};

struct MeterOptions {
    int device = 1;       // the meter's device number, 0 to 255
    int replyDelayMs = 0; // how long the meter takes to answer a frame
    // How long the meter is busy storing after each reply; a frame that comes
    // meanwhile is lost, neither stored nor answered.
    int storeMs = 0;
    // The answer to a good frame; empty means defaultReply(device).
    QByteArray reply;
    FaultMode fault = FaultMode::None;
    int faultValue = 0; // the N of SilentAfter and HangUpAfter, the ms of LateReply
    // The framing of the line (a real device is set to it, at its rate), and
    // the rate whose time the meter keeps: with lineBaud above 0 it takes in
    // and sends out each byte no faster than its character time at that rate.
    SerialSettings line;
    std::uint32_t lineBaud = 0;

    // The character time at lineBaud in the line's framing; 0 without line time.
    double lineCharacterMs() const;

    // The reply the meter gives when none is set: its device number in two hex
    // digits and "OK", then CR ("01OK\r").
    static QByteArray defaultReply(int device);
    QByteArray effectiveReply() const { return reply.isEmpty() ? defaultReply(device) : reply; }
};

// Reads a fault as the command line gives it: none, never, one-byte, noise,
// silent-after:N, late:MS, hang-up-after:N. Raises KivError on anything else.
void parseFault(const QString& text, MeterOptions& options);
QString faultText(const MeterOptions& options);

} // namespace kiv::sim
