#pragma once

#include "FrameRecord.h"

#include <QByteArrayView>
#include <QList>
#include <bitset>

namespace kiv::sim {

// The meter's side of the write frame, fed the bytes as they arrive in any
// pieces. A frame runs from "@" to CR and must be exactly
// "@" DD "W4" AAAA DDDDDDDD CC CR: upper-case hex digits only (the program
// never sends lower case; the firmware is taken to refuse it), the check
// value the XOR of bytes 1 to 16. Bytes outside a frame are noise. An "@"
// inside a frame ends it as cut short and starts the next one, since no
// field of a frame may hold an "@"; so a lone "@" or line noise costs only
// the frame it hit.
class FrameParser {
public:
    static constexpr qsizetype kFrameLength = 20;
    // A bad run keeps at most this many of its bytes for the log.
    static constexpr qsizetype kKeptBytes = 64;

    explicit FrameParser(int device);
    // The meters on the line that this side serves: a frame for any of them
    // is accepted, one for another device is not.
    explicit FrameParser(const QList<int>& devices);

    void setDevices(const QList<int>& devices);
    bool serves(int device) const;

    // One record per frame that ended in these bytes, in order; noise is
    // reported at the next "@" or at the end of the piece.
    QList<FrameRecord> feed(QByteArrayView bytes);

    // True while a frame has begun and not yet ended.
    bool inFrame() const { return frameLength_ > 0; }

private:
    FrameRecord finishFrame();
    FrameRecord finishNoise();
    FrameRecord judge() const;

    std::bitset<256> served_;
    QByteArray frame_;
    qsizetype frameLength_ = 0;
    QByteArray noise_;
    qsizetype noiseLength_ = 0;
};

} // namespace kiv::sim
