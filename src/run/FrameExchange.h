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

// What ended the wait for a try's reply.
enum class ReplyEnd {
    FixedWait, // the whole frame wait had passed (the fixed pace)
    Carriage,  // the reply was complete at its CR (the reply pace)
    Tail,      // a reply under way at the end of the wait was complete at its CR soon after
    Ceiling,   // no whole reply within the frame wait, and none came after it
    Late,      // nothing within the frame wait, and a reply came after it
    LineGone,  // the port closed: hung up, or closed by the exit button
};

// One try of a frame on the line and what came back for it; times count from
// the port's creation.
struct FrameExchange {
    Pace pace = Pace::Fixed;
    ReplyEnd ended = ReplyEnd::FixedWait;
    int frameWaitMs = 0;
    qint64 writtenAtMs = 0;
    QByteArray sent;
    // Nothing when the port closed before the frame was seen to leave it.
    std::optional<qint64> leftPortAtMs;
    // What came during the try's wait, and the end of a reply under way then.
    QList<ReplyPiece> pieces;
    qint64 checkedAtMs = 0;
    // Everything that came for the try; a whole reply ends at its CR.
    QByteArray reply;
    // The port had closed (hung up) by the time the reply was looked at, so
    // the frame counts as unanswered whatever came.
    bool lineLost = false;
    bool answered = false;

    // Which try of its frame this is, from 1, of how many the frame may take.
    int attempt = 1;
    int tries = 1;
    // Before the try: what was on the line and dropped (what came late for
    // the try before, or after an earlier frame's reply), and when the line
    // had then been quiet for quietGapMs.
    QList<ReplyPiece> dropped;
    qint64 quietAtMs = 0;
    int quietGapMs = 0;
    // Without a reply in the wait: what came while the port waited for the
    // line to fall quiet, a reply later than the wait.
    QList<ReplyPiece> late;
    // After the reply: bytes past its CR, and what came for the frame's
    // earlier tries, dropped.
    QList<ReplyPiece> after;
};

} // namespace kiv
