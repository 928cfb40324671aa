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

// The cell senders' view of TComm. Each frame's wait counts from the moment
// its bytes have left the port: the output queue is looked at again every
// millisecond until it is empty, and the first byte of a reply shows that the
// frame has gone even where the driver still counts it (a USB adapter's
// transfer in flight). Meanwhile every reply byte is taken as it comes, so the
// reply pace can go on at once and the log can say when each came. Keeps a log of every frame and
// reply of the current run for --trace and the window's frame log.
class CommFramePort : public FramePort {
public:
    explicit CommFramePort(TComm& comm);
    ~CommFramePort() override;

    bool portOpen() const override;
    bool SendBytes(const std::uint8_t* bytes, int lastIndex) override;
    void discardInput() override;
    void awaitReply() override;
    int ReceiveFreshBytes(const QByteArray*& bytes) override;
    bool lineLost() override;
    int retries() const override { return pacing_.retries; }
    void settleForRetry() override;

    // How each frame waits for its reply; the meter's pace unless told.
    void setPacing(const FramePacing& pacing) { pacing_ = pacing; }
    const FramePacing& pacing() const { return pacing_; }

    void clearLog();
    const QList<FrameExchange>& log() const { return log_; }
    // Called after each exchange is complete (reply looked at).
    void setOnExchange(std::function<void(const FrameExchange&)> hook) {
        onExchange_ = std::move(hook);
    }
    // How the fixed wait is spent; the event-loop wait unless a benchmark
    // compares another.
    void setFixedWait(std::function<void(int)> wait) { fixedWait_ = std::move(wait); }

    // The time of one character at the port's settings, start and stop bits included.
    double characterMs() const;
    // How long the line must stay quiet for a reply of two bytes or more to
    // be complete: three characters' time, at least 2 ms.
    int replyGapMs() const;

private:
    void waitUntilSent(const QByteArray& frame, const FramePacing& pacing);
    void lookAtQueue();
    void markLeft();
    void serveUntil(qint64 atMs);
    void takeInput();
    void takeLateInput();
    void finish(ReplyEnd why);

    TComm& comm_;
    FramePacing pacing_;
    QElapsedTimer clock_;
    QList<FrameExchange> log_;
    std::function<void(const FrameExchange&)> onExchange_;
    std::function<void(int)> fixedWait_;

    // The frame under way.
    Pace pace_ = Pace::Fixed;
    QByteArray reply_;
    EventLoopWait wait_;
    ReplyEnd ended_ = ReplyEnd::FixedWait;
    QTimer quietGap_;
    // Until the frame has left the port.
    std::optional<qint64> leftAt_;
    EventLoopWait sending_;
    QTimer queueLook_;

    // Between two tries of a frame: what came late, and the quiet it waits for.
    int nextAttempt_ = 1;
    QList<ReplyPiece> dropped_;
    qint64 quietAt_ = 0;
    int settleGapMs_ = 0;
    EventLoopWait settling_;
    QTimer lineQuiet_;
};

} // namespace kiv
