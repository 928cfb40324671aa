#pragma once

#include "glyph/frame/FramePacing.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace kiv {

// Bytes that came in one read, and when.
struct ReplyPiece {
    qint64 atMs = 0;
    QByteArray bytes;
};

// What ended the wait for a frame's reply.
enum class ReplyEnd {
    FixedWait, // the whole frame wait had passed (the fixed pace)
    Carriage,  // the reply was complete at its CR (the reply pace)
    QuietGap,  // the line fell quiet after two bytes or more (the reply pace)
    Ceiling,   // no complete reply within the frame wait (the reply pace)
    LineGone,  // the port closed: hung up, or closed by the exit button
};

// One frame on the line and what came back for it; times count from the
// port's creation.
struct FrameExchange {
    Pace pace = Pace::Fixed;
    ReplyEnd ended = ReplyEnd::FixedWait;
    int frameWaitMs = 0;
    qint64 writtenAtMs = 0;
    QByteArray sent;
    // Nothing when the port closed before the frame was seen to leave it.
    std::optional<qint64> leftPortAtMs;
    QList<ReplyPiece> pieces;
    qint64 checkedAtMs = 0;
    QByteArray reply; // everything that came for this frame; empty when nothing did
    // The port had closed (hung up) by the time the reply was looked at, so
    // the frame counts as unanswered whatever came.
    bool lineLost = false;
    bool answered = false;

    // Which try of its frame this is, from 1, of how many the frame may take.
    int attempt = 1;
    int tries = 1;
    // Before a try after the first: what came late for the try before, read
    // and dropped, and when the line had then been quiet for quietGapMs.
    QList<ReplyPiece> dropped;
    qint64 quietAtMs = 0;
    int quietGapMs = 0;
};

} // namespace kiv
