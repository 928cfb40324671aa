#pragma once

#include "FrameExchange.h"
#include "common/EventLoopWait.h"
#include "glyph/frame/FramePacing.h"
#include "glyph/frame/FramePort.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <functional>
#include <optional>

namespace kiv {

class TComm;

// The cell senders' line over TComm: one exchange a frame, which sends it,
// makes its tries and decides which bytes answer it. Each try's wait counts
// from the moment its bytes have left the port: the output queue is looked at
// every millisecond until it is empty, and the first byte of a reply shows
// that the frame has gone even where the driver still counts it (a USB
// adapter's transfer in flight). Every byte is taken as it comes, so the
// reply pace can go on at once and the log can say when each came.
//
// Which bytes answer a frame: a reply is whole at its CR (at least two bytes
// up to it). A meter that has shown that its replies end with CR (the same
// such reply twice) is answered by nothing less; until it has, any two bytes
// count, as the meter's software has it. Bytes on the line before a frame goes out,
// bytes past a reply's CR and replies that come for a frame's earlier tries
// after it was answered are dropped, never counted for the next frame. A
// reply under way when a wait ends is read to its CR. A try without a reply
// is followed by a settle, until the line has been quiet for settleMs(): a
// reply that comes then is later than the wait, and the frame ends as Late
// instead of going out again.
//
// Keeps the tries of the current run, the most recent kLogLimit of them, for
// --trace and the window's frame log, and counts its frames.
class CommFramePort : public FramePort {
public:
    static constexpr qsizetype kLogLimit = 1024;

    explicit CommFramePort(TComm& comm);
    ~CommFramePort() override;

    bool portOpen() const override;
    FrameOutcome exchange(QByteArrayView frame) override;

    // How each frame waits for its reply; the meter's pace unless told.
    void setPacing(const FramePacing& pacing) { pacing_ = pacing; }
    const FramePacing& pacing() const { return pacing_; }

    // A run or a batch begins: the log and the counts start empty, and what
    // the port learnt of the meter's replies is forgotten.
    void startRun();
    const QList<FrameExchange>& log() const { return log_; }
    // Tries of the run that the log no longer holds, the oldest.
    qsizetype logDropped() const { return logDropped_; }
    // Frames of the run that went out, and how many of them took more than one try.
    int framesSent() const { return framesSent_; }
    int retriedFrames() const { return retriedFrames_; }
    // Called after each try is complete (its verdict known).
    void setOnExchange(std::function<void(const FrameExchange&)> hook) {
        onExchange_ = std::move(hook);
    }
    // How the fixed wait is spent; the event-loop wait unless a benchmark
    // compares another.
    void setFixedWait(std::function<void(int)> wait) { fixedWait_ = std::move(wait); }

    // The time of one character at the port's settings, start and stop bits included.
    double characterMs() const;
    // Three characters' time, at least 2 ms.
    int replyGapMs() const;
    // How long the line must stay quiet after a try's wait before the try
    // counts as unanswered rather than late: the whole frame wait until the
    // run has seen a reply; then as much as makes the wait and the settle
    // last twice the longest reply time seen (and the reply gap), at least
    // the reply gap, at most the frame wait.
    int settleMs(const FramePacing& pacing) const;
    // How long the line must stay quiet after an answer to a try after the
    // first, for an earlier try's reply: the longest reply time seen and the
    // reply gap (two frame waits before a reply has been seen).
    int stragglerMs(const FramePacing& pacing) const;

private:
    // What the port listens for.
    struct Until {
        std::optional<qint64> atMs; // this moment
        int quietMs = 0;            // the line quiet for so long
        bool reply = false;         // a whole reply in hand
        bool left = false;          // the frame seen to have left the port
    };
    enum class Heard { Time, Quiet, Reply, Left, Closed };
    enum class Verdict { Answered, Nothing, Partial, Closed };

    // Serves the event loop and takes every byte that comes, appending it to
    // bytes (when given) and to pieces, until one of until's ends.
    Heard listen(QByteArray* bytes, QList<ReplyPiece>* pieces, const Until& until);
    bool takeInput();
    void endListening(Heard why);
    void lookAtQueue();
    void markLeft(qint64 atMs);

    Verdict sendTry(QByteArrayView frame, FrameExchange& record, const FramePacing& pacing);
    void waitUntilLeft(FrameExchange& record, const FramePacing& pacing);
    Verdict awaitReply(FrameExchange& record, const FramePacing& pacing);
    bool takeAnswer(FrameExchange& record, const FramePacing& pacing);
    void keepGap(const FrameExchange& record, const FramePacing& pacing);
    FrameOutcome::End closedEnd() const;
    void finish(FrameExchange& record);
    bool wholeReply(const QByteArray& bytes) const;

    TComm& comm_;
    FramePacing pacing_;
    QElapsedTimer clock_;
    QList<FrameExchange> log_;
    qsizetype logDropped_ = 0;
    int framesSent_ = 0;
    int retriedFrames_ = 0;
    std::function<void(const FrameExchange&)> onExchange_;
    std::function<void(int)> fixedWait_;

    // What the run has learnt of the meter's replies.
    bool carriageReplies_ = false;
    QByteArray lastReply_;
    qint64 longestReplyMs_ = -1;

    // The listening under way.
    QByteArray* bytes_ = nullptr;
    QList<ReplyPiece>* pieces_ = nullptr;
    Until until_;
    Heard heard_ = Heard::Time;
    EventLoopWait listening_;
    QTimer quiet_;
    QTimer queueLook_;
    std::optional<qint64> leftAt_;
};

} // namespace kiv
