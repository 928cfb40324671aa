#include "CommFramePort.h"

#include "common/WaitWithMessages.h"
#include "serial/SerialSettings.h"
#include "serial/TComm1.h"

#include <algorithm>
#include <cmath>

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
}

CommFramePort::~CommFramePort() {
    comm_.setInputWatch({});
}

bool CommFramePort::portOpen() const {
    return comm_.PortOpen();
}

double CommFramePort::characterMs() const {
    const CommSettings& s = comm_.settings();
    const double stop = s.stopBits == TStopBits::SB1   ? 1.0
                        : s.stopBits == TStopBits::SB2 ? 2.0
                                                       : 1.5;
    const double bits =
        1.0 + (static_cast<int>(s.dataBits) + 5) + (s.parity == TParity::None ? 0.0 : 1.0) + stop;
    return bits * 1000.0 / baudRateValue(s.baudRate);
}

bool CommFramePort::SendBytes(const std::uint8_t* bytes, int lastIndex) {
    FrameExchange exchange;
    exchange.writtenAtMs = clock_.elapsed();
    exchange.sent = QByteArray(reinterpret_cast<const char*>(bytes), lastIndex + 1);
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
        finish(ReplyEnd::LineGone);
        return;
    }
    const QByteArray* bytes = nullptr;
    if (comm_.ReceiveFreshBytes(bytes) < 0 || bytes == nullptr) {
        return;
    }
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
            quietGap_.start(std::max(2, wholeMs(3 * characterMs())));
        }
    }
}

void CommFramePort::waitUntilSent(const QByteArray& frame, const FramePacing& pacing) {
    const double lineMs = static_cast<double>(frame.size()) * characterMs();
    // A queue held by flow control must not hold the run: past twice its line
    // time and a second more, the wait goes on as if the frame had gone.
    const qint64 bound = clock_.elapsed() + wholeMs(2 * lineMs) + 1000 + pacing.frameWaitMs;
    for (;;) {
        const std::optional<std::uint32_t> pending = comm_.OutputCount();
        if (!comm_.PortOpen() || clock_.elapsed() >= bound) {
            return;
        }
        if (!pending) {
            // The driver cannot tell: the bytes' own time on the line.
            WaitWithMessages(wholeMs(lineMs));
            return;
        }
        if (*pending == 0) {
            return;
        }
        WaitWithMessages(std::max(1, wholeMs(*pending * characterMs())));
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
    const qint64 leftAt = clock_.elapsed();
    if (!log_.isEmpty()) {
        log_.back().leftPortAtMs = leftAt;
    }
    if (pacing.pace == Pace::Fixed && fixedWait_) {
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
    const int highest = lineLost() || reply_.isEmpty() ? -1 : static_cast<int>(reply_.size()) - 1;
    if (!log_.isEmpty()) {
        FrameExchange& exchange = log_.back();
        exchange.checkedAtMs = clock_.elapsed();
        exchange.reply = highest >= 0 ? reply_ : QByteArray();
        exchange.answered = highest > 0;
        if (onExchange_) {
            onExchange_(exchange);
        }
    }
    return highest;
}

bool CommFramePort::lineLost() {
    return !comm_.PortOpen() && comm_.lineLost();
}

void CommFramePort::clearLog() {
    log_.clear();
}

} // namespace kiv
