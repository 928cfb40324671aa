#include "CommFramePort.h"

#include "common/WaitWithMessages.h"
#include "serial/SerialSettings.h"
#include "serial/TComm1.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kiv {
namespace {

int wholeMs(double ms) {
    return static_cast<int>(std::ceil(std::max(0.0, ms)));
}

} // namespace

CommFramePort::CommFramePort(TComm& comm) : comm_(comm) {
    clock_.start();
    quietGap_.setSingleShot(true);
    quietGap_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&quietGap_, &QTimer::timeout, &quietGap_,
                     [this] { finish(ReplyEnd::QuietGap); });
    queueLook_.setInterval(1);
    queueLook_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&queueLook_, &QTimer::timeout, &queueLook_, [this] { lookAtQueue(); });
    lineQuiet_.setSingleShot(true);
    lineQuiet_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&lineQuiet_, &QTimer::timeout, &lineQuiet_, [this] { settling_.end(); });
}

CommFramePort::~CommFramePort() {
    comm_.setInputWatch({});
}

bool CommFramePort::portOpen() const {
    return comm_.PortOpen();
}

double CommFramePort::characterMs() const {
    return kiv::characterMs(serialSettingsFor(comm_.settings()));
}

int CommFramePort::replyGapMs() const {
    return std::max(2, wholeMs(3 * characterMs()));
}

bool CommFramePort::SendBytes(const std::uint8_t* bytes, int lastIndex) {
    FrameExchange exchange;
    exchange.writtenAtMs = clock_.elapsed();
    exchange.sent = QByteArray(reinterpret_cast<const char*>(bytes), lastIndex + 1);
    exchange.attempt = std::exchange(nextAttempt_, 1);
    exchange.tries = pacing_.retries + 1;
    if (exchange.attempt > 1) {
        exchange.dropped = std::exchange(dropped_, {});
        exchange.quietAtMs = quietAt_;
        exchange.quietGapMs = settleGapMs_;
    }
    log_.append(exchange);
    return comm_.SendBytes(bytes, lastIndex);
}

void CommFramePort::discardInput() {
    comm_.setDataCount(0);
    reply_.clear();
}

void CommFramePort::finish(ReplyEnd why) {
    if (!wait_.ended()) {
        ended_ = why;
    }
    wait_.end();
}

void CommFramePort::serveUntil(qint64 atMs) {
    wait_.waitFor(static_cast<int>(std::max<qint64>(0, atMs - clock_.elapsed())));
}

void CommFramePort::takeInput() {
    if (!comm_.PortOpen() || comm_.noticeHangUp()) {
        sending_.end();
        finish(ReplyEnd::LineGone);
        return;
    }
    const QByteArray* bytes = nullptr;
    if (comm_.ReceiveFreshBytes(bytes) < 0 || bytes == nullptr) {
        return;
    }
    // An answer means the frame is out, whatever the queue still says.
    markLeft();
    reply_ += *bytes;
    if (!log_.isEmpty()) {
        log_.back().pieces.append({clock_.elapsed(), *bytes});
    }
    if (pace_ == Pace::Reply && reply_.size() >= 2) {
        // A reply is complete at its CR, or once the line has been quiet for
        // three characters' time.
        if (reply_.endsWith('\r')) {
            finish(ReplyEnd::Carriage);
        } else {
            quietGap_.start(replyGapMs());
        }
    }
}

void CommFramePort::markLeft() {
    if (!leftAt_) {
        leftAt_ = clock_.elapsed();
    }
    queueLook_.stop();
    sending_.end();
}

void CommFramePort::lookAtQueue() {
    if (!comm_.PortOpen()) {
        queueLook_.stop();
        sending_.end();
        return;
    }
    const std::optional<std::uint32_t> pending = comm_.OutputCount();
    if (pending && *pending == 0) {
        markLeft();
    }
}

void CommFramePort::waitUntilSent(const QByteArray& frame, const FramePacing& pacing) {
    leftAt_.reset();
    sending_.reset();
    const double lineMs = static_cast<double>(frame.size()) * characterMs();
    if (!comm_.PortOpen()) {
        return;
    }
    if (!comm_.OutputCount()) {
        // The driver cannot tell: the bytes' own time on the line, unless an
        // answer shows earlier that they are out.
        sending_.waitFor(wholeMs(lineMs));
        markLeft();
        return;
    }
    lookAtQueue();
    if (sending_.ended()) {
        return;
    }
    // Looked at again every millisecond, not slept through: a count that
    // stands for bytes already on their way (a transfer in flight) would
    // otherwise stamp the moment a whole frame's time late. A queue held by
    // flow control must not hold the run: past twice its line time and a
    // second more, the wait goes on as if the frame had gone.
    queueLook_.start();
    sending_.waitFor(wholeMs(2 * lineMs) + 1000 + pacing.frameWaitMs);
    queueLook_.stop();
    if (comm_.PortOpen()) {
        markLeft();
    }
}

void CommFramePort::awaitReply() {
    // Taken for the whole frame: a pace changed meanwhile counts from the next one.
    const FramePacing pacing = pacing_;
    pace_ = pacing.pace;
    wait_.reset();
    ended_ = pacing.pace == Pace::Fixed ? ReplyEnd::FixedWait : ReplyEnd::Ceiling;
    quietGap_.stop();
    if (!log_.isEmpty()) {
        log_.back().pace = pacing.pace;
        log_.back().frameWaitMs = pacing.frameWaitMs;
    }
    comm_.setInputWatch([this] { takeInput(); });
    waitUntilSent(log_.isEmpty() ? QByteArray() : log_.back().sent, pacing);
    if (!log_.isEmpty()) {
        log_.back().leftPortAtMs = leftAt_;
    }
    if (!comm_.PortOpen()) {
        finish(ReplyEnd::LineGone);
    }
    const qint64 leftAt = leftAt_.value_or(clock_.elapsed());
    if (pacing.pace == Pace::Fixed && fixedWait_ && !wait_.ended()) {
        fixedWait_(pacing.frameWaitMs);
    } else {
        // A lost line ends either wait early; at the reply pace, so does a complete reply.
        serveUntil(leftAt + pacing.frameWaitMs);
    }
    quietGap_.stop();
    if (!wait_.ended() || pacing.pace == Pace::Fixed) {
        takeInput();
    }
    if (pacing.minGapMs > 0 && comm_.PortOpen()) {
        const qint64 from = log_.isEmpty() || log_.back().pieces.isEmpty()
                                ? leftAt
                                : log_.back().pieces.back().atMs;
        WaitWithMessages(
            static_cast<int>(std::max<qint64>(0, from + pacing.minGapMs - clock_.elapsed())));
    }
    comm_.setInputWatch({});
    if (!log_.isEmpty()) {
        log_.back().ended = ended_;
    }
}

int CommFramePort::ReceiveFreshBytes(const QByteArray*& bytes) {
    // A hang-up is told once, by the port, whether its poll or this check sees it first.
    comm_.noticeHangUp();
    bytes = &reply_;
    const bool lost = lineLost();
    const int highest = lost || reply_.isEmpty() ? -1 : static_cast<int>(reply_.size()) - 1;
    if (!log_.isEmpty()) {
        FrameExchange& exchange = log_.back();
        exchange.checkedAtMs = clock_.elapsed();
        // What came stays on record: the log must not say nothing came when
        // the line went after the reply.
        exchange.reply = reply_;
        exchange.lineLost = lost;
        exchange.answered = highest > 0;
        if (onExchange_) {
            onExchange_(exchange);
        }
    }
    return highest;
}

void CommFramePort::settleForRetry() {
    nextAttempt_ = log_.isEmpty() ? 2 : log_.back().attempt + 1;
    dropped_.clear();
    settleGapMs_ = replyGapMs();
    if (comm_.PortOpen()) {
        settling_.reset();
        comm_.setInputWatch([this] { takeLateInput(); });
        lineQuiet_.start(settleGapMs_);
        takeLateInput();
        // A line that never falls quiet holds the next try back no longer
        // than a frame wait.
        settling_.waitFor(pacing_.frameWaitMs + settleGapMs_);
        lineQuiet_.stop();
        comm_.setInputWatch({});
    }
    quietAt_ = clock_.elapsed();
}

void CommFramePort::takeLateInput() {
    if (!comm_.PortOpen() || comm_.noticeHangUp()) {
        settling_.end();
        return;
    }
    const QByteArray* bytes = nullptr;
    if (comm_.ReceiveFreshBytes(bytes) < 0 || bytes == nullptr) {
        return;
    }
    dropped_.append({clock_.elapsed(), *bytes});
    // The quiet counts from the last byte.
    lineQuiet_.start(settleGapMs_);
}

bool CommFramePort::lineLost() {
    return !comm_.PortOpen() && comm_.lineLost();
}

void CommFramePort::clearLog() {
    log_.clear();
}

} // namespace kiv
