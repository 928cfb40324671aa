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

// Where a whole reply ends: its first CR after at least one byte; -1 when
// there is none yet.
qsizetype replyEnd(const QByteArray& bytes) {
    const qsizetype cr = bytes.indexOf('\r', 1);
    return cr < 0 ? -1 : cr + 1;
}

// A listening that waits for quiet or a reply always ends; this bounds one
// that has neither (it is never reached by the port's own calls).
constexpr qint64 kLongestListenMs = 120000;

} // namespace

CommFramePort::CommFramePort(TComm& comm) : comm_(comm) {
    clock_.start();
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&quiet_, &QTimer::timeout, &quiet_, [this] {
        // Only a line that gives nothing more now is quiet.
        if (!takeInput()) {
            endListening(Heard::Quiet);
        }
    });
    queueLook_.setInterval(1);
    queueLook_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&queueLook_, &QTimer::timeout, &queueLook_, [this] { lookAtQueue(); });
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

int CommFramePort::settleMs(const FramePacing& pacing) const {
    if (longestReplyMs_ < 0) {
        return pacing.frameWaitMs;
    }
    // The try's wait and the settle together last twice the longest reply seen.
    const qint64 settle = 2 * longestReplyMs_ + replyGapMs() - pacing.frameWaitMs;
    return static_cast<int>(
        std::clamp<qint64>(settle, replyGapMs(), std::max(replyGapMs(), pacing.frameWaitMs)));
}

int CommFramePort::stragglerMs(const FramePacing& pacing) const {
    if (longestReplyMs_ < 0) {
        return 2 * pacing.frameWaitMs;
    }
    return static_cast<int>(std::clamp<qint64>(longestReplyMs_ + replyGapMs(), replyGapMs(),
                                               std::max(replyGapMs(), pacing.frameWaitMs)));
}

void CommFramePort::startRun() {
    log_.clear();
    logDropped_ = 0;
    framesSent_ = 0;
    retriedFrames_ = 0;
    carriageReplies_ = false;
    lastReply_.clear();
    longestReplyMs_ = -1;
}

bool CommFramePort::wholeReply(const QByteArray& bytes) const {
    return replyEnd(bytes) > 0;
}

void CommFramePort::endListening(Heard why) {
    // A wait that ran out may still learn, from the read after it, that a
    // reply was whole or the line gone.
    if (!listening_.ended() || heard_ == Heard::Time) {
        heard_ = why;
    }
    listening_.end();
}

void CommFramePort::markLeft(qint64 atMs) {
    if (!leftAt_) {
        leftAt_ = atMs;
    }
    queueLook_.stop();
    if (until_.left) {
        endListening(Heard::Left);
    }
}

bool CommFramePort::takeInput() {
    if (!comm_.PortOpen() || comm_.noticeHangUp()) {
        endListening(Heard::Closed);
        return false;
    }
    const QByteArray* block = nullptr;
    if (comm_.ReceiveFreshBytes(block) < 0 || block == nullptr || block->isEmpty()) {
        return false;
    }
    const qint64 at = clock_.elapsed();
    if (bytes_ != nullptr) {
        *bytes_ += *block;
    }
    if (pieces_ != nullptr) {
        pieces_->append({at, *block});
    }
    // An answer means the frame is out, whatever the queue still says.
    markLeft(at);
    if (until_.reply && bytes_ != nullptr && wholeReply(*bytes_)) {
        endListening(Heard::Reply);
    } else if (until_.quietMs > 0 && !listening_.ended()) {
        // The quiet counts from the last byte.
        quiet_.start(until_.quietMs);
    }
    return true;
}

void CommFramePort::lookAtQueue() {
    if (!comm_.PortOpen()) {
        endListening(Heard::Closed);
        return;
    }
    const std::optional<std::uint32_t> pending = comm_.OutputCount();
    if (pending && *pending == 0) {
        markLeft(clock_.elapsed());
    }
}

CommFramePort::Heard CommFramePort::listen(QByteArray* bytes, QList<ReplyPiece>* pieces,
                                           const Until& until) {
    bytes_ = bytes;
    pieces_ = pieces;
    until_ = until;
    heard_ = Heard::Time;
    listening_.reset();
    if (until.reply && bytes != nullptr && wholeReply(*bytes)) {
        endListening(Heard::Reply);
    }
    if (until.left && leftAt_) {
        endListening(Heard::Left);
    }
    if (!listening_.ended()) {
        comm_.setInputWatch([this] { takeInput(); });
        takeInput();
    }
    if (!listening_.ended() && until.quietMs > 0 && !quiet_.isActive()) {
        quiet_.start(until.quietMs);
    }
    if (!listening_.ended() && until.left && comm_.OutputCount()) {
        lookAtQueue();
        if (!listening_.ended()) {
            queueLook_.start();
        }
    }
    if (!listening_.ended()) {
        const qint64 left =
            until.atMs ? std::max<qint64>(0, *until.atMs - clock_.elapsed()) : kLongestListenMs;
        if (fixedWait_ && until.atMs && !until.reply && !until.left && until.quietMs == 0) {
            // A benchmark's own way of spending the fixed wait; the watch still takes the bytes.
            fixedWait_(static_cast<int>(left));
        } else {
            listening_.waitFor(static_cast<int>(left));
        }
    }
    quiet_.stop();
    queueLook_.stop();
    if (heard_ == Heard::Time) {
        // What is waiting now came before the moment: it belongs to this listening.
        until_.quietMs = 0;
        takeInput();
    }
    comm_.setInputWatch({});
    bytes_ = nullptr;
    pieces_ = nullptr;
    until_ = {};
    return heard_;
}

FrameOutcome::End CommFramePort::closedEnd() const {
    return comm_.lineLost() ? FrameOutcome::End::LineLost : FrameOutcome::End::Stopped;
}

void CommFramePort::finish(FrameExchange& record) {
    record.checkedAtMs = clock_.elapsed();
    record.lineLost = !comm_.PortOpen() && comm_.lineLost();
    if (record.lineLost) {
        record.answered = false;
    }
    log_.append(std::move(record));
    if (log_.size() > kLogLimit) {
        // A long batch keeps its latest tries, not every one: its memory stays flat.
        const qsizetype drop = kLogLimit / 4;
        log_.remove(0, drop);
        logDropped_ += drop;
    }
    if (onExchange_) {
        onExchange_(log_.back());
    }
}

FrameOutcome CommFramePort::exchange(QByteArrayView frame) {
    // The tries are counted for the whole frame; a wait changed meanwhile
    // counts from the next try.
    FramePacing pacing = pacing_;
    const int tries = std::max(0, pacing.retries) + 1;
    FrameOutcome outcome;
    if (!comm_.PortOpen()) {
        outcome.end = closedEnd();
        return outcome;
    }
    // Whatever is on the line already answers nothing of this frame.
    QList<ReplyPiece> dropped;
    listen(nullptr, &dropped, Until{.atMs = clock_.elapsed()});
    qint64 quietAt = clock_.elapsed();
    int quietGap = 0;
    qint64 firstLeftAt = 0;
    ++framesSent_;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (attempt > 1) {
            pacing = pacing_;
            pacing.retries = tries - 1;
        }
        FrameExchange record;
        record.attempt = attempt;
        record.tries = tries;
        record.pace = pacing.pace;
        record.frameWaitMs = pacing.frameWaitMs;
        record.dropped = std::exchange(dropped, {});
        record.quietAtMs = quietAt;
        record.quietGapMs = quietGap;
        outcome.tries = attempt;
        if (attempt == 2) {
            ++retriedFrames_;
        }
        const Verdict verdict = sendTry(frame, record, pacing);
        if (attempt == 1) {
            firstLeftAt = record.leftPortAtMs.value_or(record.writtenAtMs);
        }
        if (verdict == Verdict::Answered) {
            if (takeAnswer(record, pacing)) {
                // A second reply: the one taken was an earlier try's, later
                // than its wait. The meter is slower than the wait.
                record.ended = ReplyEnd::Late;
                outcome.end = FrameOutcome::End::Late;
                outcome.lateMs = static_cast<int>(
                    record.pieces.isEmpty() ? 0 : record.pieces.front().atMs - firstLeftAt);
                outcome.waitMs = pacing.frameWaitMs;
                finish(record);
                return outcome;
            }
            // A reply just before a hang-up does not count: the port has told the operator.
            outcome.end = !comm_.PortOpen() && comm_.lineLost() ? FrameOutcome::End::LineLost
                                                                : FrameOutcome::End::Answered;
            outcome.reply = record.reply;
            finish(record);
            return outcome;
        }
        if (verdict == Verdict::Closed) {
            finish(record);
            outcome.end = closedEnd();
            return outcome;
        }
        if (verdict == Verdict::Nothing) {
            // Told apart from none: a reply that comes now is later than the wait.
            const Heard heard = listen(nullptr, &record.late, Until{.quietMs = settleMs(pacing)});
            if (heard == Heard::Closed) {
                finish(record);
                outcome.end = closedEnd();
                return outcome;
            }
            if (!record.late.isEmpty()) {
                record.ended = ReplyEnd::Late;
                outcome.end = FrameOutcome::End::Late;
                outcome.lateMs = static_cast<int>(record.late.first().atMs -
                                                  record.leftPortAtMs.value_or(record.writtenAtMs));
                outcome.waitMs = pacing.frameWaitMs;
                finish(record);
                return outcome;
            }
            quietGap = settleMs(pacing);
        } else {
            // The end of a partial reply was waited for already: the line is quiet.
            quietGap = settleMs(pacing);
        }
        quietAt = clock_.elapsed();
        finish(record);
    }
    outcome.end = FrameOutcome::End::NoAnswer;
    return outcome;
}

CommFramePort::Verdict CommFramePort::sendTry(QByteArrayView frame, FrameExchange& record,
                                              const FramePacing& pacing) {
    record.writtenAtMs = clock_.elapsed();
    record.sent = frame.toByteArray();
    if (!comm_.PortOpen() || !comm_.SendBytes(reinterpret_cast<const std::uint8_t*>(frame.data()),
                                              static_cast<int>(frame.size()) - 1)) {
        record.ended = ReplyEnd::LineGone;
        return Verdict::Closed;
    }
    return awaitReply(record, pacing);
}

void CommFramePort::waitUntilLeft(FrameExchange& record, const FramePacing& pacing) {
    leftAt_.reset();
    const double lineMs = static_cast<double>(record.sent.size()) * characterMs();
    const qint64 now = clock_.elapsed();
    if (!comm_.OutputCount()) {
        // The driver cannot tell: the bytes' own time on the line, unless an
        // answer shows earlier that they are out.
        listen(&record.reply, &record.pieces, Until{.atMs = now + wholeMs(lineMs), .left = true});
    } else {
        // Looked at every millisecond, not slept through: a count that stands
        // for bytes already on their way (a transfer in flight) would
        // otherwise stamp the moment a whole frame's time late. A queue held
        // by flow control must not hold the run: past twice its line time and
        // a second more, the wait goes on as if the frame had gone.
        listen(&record.reply, &record.pieces,
               Until{.atMs = now + wholeMs(2 * lineMs) + 1000 + pacing.frameWaitMs, .left = true});
    }
    if (!leftAt_ && comm_.PortOpen()) {
        leftAt_ = clock_.elapsed();
    }
    record.leftPortAtMs = leftAt_;
}

CommFramePort::Verdict CommFramePort::awaitReply(FrameExchange& record, const FramePacing& pacing) {
    waitUntilLeft(record, pacing);
    if (!comm_.PortOpen()) {
        record.ended = ReplyEnd::LineGone;
        return Verdict::Closed;
    }
    const bool early = pacing.pace == Pace::Reply;
    Heard heard = listen(&record.reply, &record.pieces,
                         Until{.atMs = *leftAt_ + pacing.frameWaitMs, .reply = early});
    if (heard == Heard::Closed) {
        record.ended = ReplyEnd::LineGone;
        return Verdict::Closed;
    }
    record.ended = early ? ReplyEnd::Ceiling : ReplyEnd::FixedWait;
    if (heard == Heard::Reply) {
        record.ended = ReplyEnd::Carriage;
        return Verdict::Answered;
    }
    if (wholeReply(record.reply)) {
        return Verdict::Answered;
    }
    if (record.reply.isEmpty()) {
        return Verdict::Nothing;
    }
    // A reply under way as the wait ended is read to its end, so that none of
    // it is left to be taken for the next frame's: from a meter known to end
    // its replies with CR, for as long as a frame wait of quiet.
    heard = listen(&record.reply, &record.pieces,
                   Until{.quietMs = carriageReplies_ ? pacing.frameWaitMs : stragglerMs(pacing),
                         .reply = true});
    if (heard == Heard::Closed) {
        record.ended = ReplyEnd::LineGone;
        return Verdict::Closed;
    }
    if (heard == Heard::Reply) {
        record.ended = ReplyEnd::Tail;
        return Verdict::Answered;
    }
    // No CR came: a meter that has shown CRs is not answering; one that never
    // did is answered by any two bytes, as the meter's software has it.
    return !carriageReplies_ && record.reply.size() >= 2 ? Verdict::Answered : Verdict::Partial;
}

bool CommFramePort::takeAnswer(FrameExchange& record, const FramePacing& pacing) {
    record.answered = true;
    // The meter shows that its replies end with CR by giving the same such
    // reply twice: line noise never does.
    const QByteArray& came = record.reply;
    if (came.endsWith('\r') && came.count('\r') == 1 && came == lastReply_) {
        carriageReplies_ = true;
    }
    lastReply_ = came;
    const qsizetype end = replyEnd(record.reply);
    if (end > 0) {
        if (end < record.reply.size()) {
            record.after.append(
                {record.pieces.isEmpty() ? clock_.elapsed() : record.pieces.back().atMs,
                 record.reply.mid(end)});
            record.reply.truncate(end);
        }
    }
    // When the reply was whole: the piece that brought its last byte.
    qint64 wholeAt = record.leftPortAtMs.value_or(record.writtenAtMs);
    qsizetype got = 0;
    for (const ReplyPiece& piece : std::as_const(record.pieces)) {
        got += piece.bytes.size();
        wholeAt = piece.atMs;
        if (got >= record.reply.size()) {
            break;
        }
    }
    const qint64 replyMs = wholeAt - record.leftPortAtMs.value_or(record.writtenAtMs);
    const qint64 usual = longestReplyMs_;
    const int straggler = stragglerMs(pacing);
    longestReplyMs_ = std::max(longestReplyMs_, replyMs);
    bool earlier = false;
    if (record.attempt > 1) {
        // An earlier try's reply may still be on its way: it is taken here,
        // not by the next frame. A reply as quick as the meter's was this
        // try's own, and an earlier try's would follow it closely; a slower
        // one may have been an earlier try's, and this try's own is then
        // waited for as long as two waits.
        const bool quick = usual >= 0 && replyMs <= usual * 3 / 2 + replyGapMs();
        QByteArray came;
        listen(&came, &record.after,
               Until{.quietMs = quick ? straggler : 2 * pacing.frameWaitMs, .reply = true});
        earlier = wholeReply(came);
    }
    keepGap(record, pacing);
    return earlier;
}

void CommFramePort::keepGap(const FrameExchange& record, const FramePacing& pacing) {
    if (pacing.minGapMs <= 0 || !comm_.PortOpen()) {
        return;
    }
    const qint64 from = record.pieces.isEmpty() ? record.leftPortAtMs.value_or(record.writtenAtMs)
                                                : record.pieces.back().atMs;
    WaitWithMessages(
        static_cast<int>(std::max<qint64>(0, from + pacing.minGapMs - clock_.elapsed())));
}

} // namespace kiv
