#pragma once

#include "serial/SerialSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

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
    Drop,         // loses each frame with the probability dropProbability: neither stored
                  // nor answered, as if it never came
    DropEvery,    // loses every faultValue-th frame so
};

struct MeterOptions {
    int device = 1; // the meter's device number, 0 to 255
    // Further meters on the same line, a bus: each keeps its own memory and
    // answers only the frames addressed to it. The faults count the frames
    // of the whole bus.
    QList<int> busDevices;
    int replyDelayMs = 0; // how long the meter takes to answer a frame
    // How long the meter is busy storing after each reply; a frame that comes
    // meanwhile is lost, neither stored nor answered.
    int storeMs = 0;
    // The answer to a good frame; empty means defaultReply(device).
    QByteArray reply;
    FaultMode fault = FaultMode::None;
    int faultValue = 0; // the N of SilentAfter, HangUpAfter and DropEvery, the ms of LateReply
    double dropProbability = 0;
    // Besides any fault: the share of answers given in two pieces, the
    // second splitGapMs after the first (0: three character times of the
    // line, at least 2 ms).
    double splitProbability = 0;
    int splitGapMs = 0;
    // Where the losses of Drop and the splits start, so that a run can be repeated.
    std::uint32_t seed = 1;
    // The framing of the line (a real device is set to it, at its rate), and
    // the rate whose time the meter keeps: with lineBaud above 0 it takes in
    // and sends out each byte no faster than its character time at that rate.
    SerialSettings line;
    std::uint32_t lineBaud = 0;

    // The character time at lineBaud in the line's framing; 0 without line time.
    double lineCharacterMs() const;
    // How far apart the two pieces of a split answer come.
    int effectiveSplitGapMs() const;

    // device, then the bus's others.
    QList<int> devices() const { return QList<int>{device} + busDevices; }

    // The reply the meter gives when none is set: its device number in two hex
    // digits and "OK", then CR ("01OK\r").
    static QByteArray defaultReply(int device);
    // The reply of the meter with that device number.
    QByteArray effectiveReply(int answering) const {
        return reply.isEmpty() ? defaultReply(answering) : reply;
    }
    QByteArray effectiveReply() const { return effectiveReply(device); }
};

// Reads faults as the command line gives them, several joined by commas:
// none, never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N,
// drop:P (P from 0 to 1), drop-every:N (N from 1), and beside any one of
// them split:P[:MS]. Raises KivError on anything else.
void parseFault(const QString& text, MeterOptions& options);
QString faultText(const MeterOptions& options);

} // namespace kiv::sim
