#include "MeterSimulator.h"

#include "ClientWatch.h"
#include "SimLine.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace kiv::sim {
namespace {

// Noise instead of an answer: bytes the program must take as they come,
// framing characters and bytes above ASCII among them.
QByteArray noiseReply(int seed) {
    static const char kNoise[] = {'\xFF', '\x00', '@', '\r', '\x7E', '\x81', 'W', '\x0A'};
    QByteArray out;
    for (int i = 0; i < 6; ++i) {
        out.append(kNoise[(seed + i) % static_cast<int>(sizeof kNoise)]);
    }
    return out;
}

} // namespace

MeterSimulator::MeterSimulator(MeterOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), parser_(options_.devices()),
      random_(options_.seed), inbound_(options_.lineCharacterMs()),
      outbound_(options_.lineCharacterMs()) {
    clock_.start();
    lineTimer_.setSingleShot(true);
    lineTimer_.setTimerType(Qt::PreciseTimer);
    connect(&lineTimer_, &QTimer::timeout, this, &MeterSimulator::serveLine);
    answerTimer_.setSingleShot(true);
    answerTimer_.setTimerType(Qt::PreciseTimer);
    connect(&answerTimer_, &QTimer::timeout, this, &MeterSimulator::writeDueAnswers);
}

MeterSimulator::~MeterSimulator() = default;

const DisplayMemory& MeterSimulator::memory(int device) const {
    static const DisplayMemory kBlank;
    const auto it = memories_.find(device);
    return it == memories_.end() ? kBlank : it->second;
}

double MeterSimulator::nowMs() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e6;
}

void MeterSimulator::setOptions(MeterOptions options) {
    options_ = std::move(options);
    parser_.setDevices(options_.devices());
    random_.seed(options_.seed);
    // Bytes already on their way keep their times; the next ones take the new rate.
    inbound_ = LinePacer(options_.lineCharacterMs());
    outbound_ = LinePacer(options_.lineCharacterMs());
}

void MeterSimulator::openPty() {
    close();
    serveOn(SimLine::openPty());
    clients_ = std::make_unique<ClientWatch>(holder_.get(), path_, this);
}

void MeterSimulator::openDevice(const QString& path, int baudRate) {
    close();
    serveOn(SimLine::openDevice(path, baudRate, options_.line));
}

void MeterSimulator::serveOn(SimLine line) {
    line_ = std::move(line.line);
    holder_ = std::move(line.holder);
    path_ = std::move(line.path);
    startServing();
}

void MeterSimulator::startServing() {
    notifier_ = std::make_unique<QSocketNotifier>(line_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &MeterSimulator::readAvailable);
}

void MeterSimulator::close() {
    // The watch goes before the hold it looks after.
    clients_.reset();
    notifier_.reset();
    line_.reset();
    holder_.reset();
    lineTimer_.stop();
    incoming_.clear();
    for (const TimedByte& byte : std::as_const(outgoing_)) {
        pendingReplies_ -= byte.endsReply ? 1 : 0;
    }
    outgoing_.clear();
    answerTimer_.stop();
    for (const AnswerPiece& piece : std::as_const(answers_)) {
        pendingReplies_ -= piece.endsReply ? 1 : 0;
    }
    answers_.clear();
    inbound_.reset();
    outbound_.reset();
}

void MeterSimulator::readAvailable() {
    char buffer[4096];
    while (line_.valid()) {
        const ssize_t n = ::read(line_.get(), buffer, sizeof buffer);
        if (n > 0) {
            if (inbound_.paced()) {
                const double now = nowMs();
                for (ssize_t i = 0; i < n; ++i) {
                    incoming_.append({inbound_.through(now), buffer[i]});
                }
                serveLine();
            } else {
                take(QByteArrayView(buffer, n));
            }
            if (!line_.valid()) {
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        // End of file or an error: the line is gone, and polling it would spin.
        hangUp();
        return;
    }
}

void MeterSimulator::take(QByteArrayView bytes) {
    for (FrameRecord& record : parser_.feed(bytes)) {
        handle(std::move(record));
        if (!line_.valid()) {
            return;
        }
    }
}

// Takes in what is through the line by now, writes out what has reached the
// far end by now, and comes back when the next byte is due.
void MeterSimulator::serveLine() {
    const double now = nowMs();
    while (line_.valid() && !incoming_.isEmpty() && incoming_.front().atMs <= now) {
        const TimedByte in = incoming_.takeFirst();
        takenAtMs_ = in.atMs;
        take(QByteArrayView(&in.byte, 1));
    }
    // What is due goes out at once; a reply counts as written with its last byte.
    QByteArray out;
    while (line_.valid() && !outgoing_.isEmpty() && outgoing_.front().atMs <= now) {
        const TimedByte byte = outgoing_.takeFirst();
        out.append(byte.byte);
        if (byte.endsReply) {
            --pendingReplies_;
            if (writeReply(std::exchange(out, {}))) {
                ++counters_.replies;
            }
            if (options_.storeMs > 0) {
                busyUntilMs_ = byte.atMs + options_.storeMs;
            }
        }
    }
    if (!out.isEmpty()) {
        writeReply(out);
    }
    if (!line_.valid()) {
        return;
    }
    double next = -1;
    for (const QList<TimedByte>* queue : {&incoming_, &outgoing_}) {
        if (!queue->isEmpty() && (next < 0 || queue->front().atMs < next)) {
            next = queue->front().atMs;
        }
    }
    if (next >= 0) {
        lineTimer_.start(static_cast<int>(std::ceil(std::max(0.0, next - nowMs()))));
    }
}

void MeterSimulator::handle(FrameRecord record) {
    record.time = QDateTime::currentDateTime();
    bool answerIt = false;
    // On a paced line the frame came when its last byte was through.
    const double cameAt = inbound_.paced() ? takenAtMs_ : nowMs();
    if (record.verdict == FrameVerdict::Accepted && cameAt < busyUntilMs_) {
        record.verdict = FrameVerdict::Lost;
    }
    if (record.verdict == FrameVerdict::Accepted && dropsFrame()) {
        record.verdict = FrameVerdict::Dropped;
    }
    switch (record.verdict) {
    case FrameVerdict::Accepted:
        ++counters_.accepted;
        memories_[record.device].write(record.address, record.data);
        answerIt = true;
        break;
    case FrameVerdict::Dropped:
        ++counters_.dropped;
        break;
    case FrameVerdict::OtherDevice:
        ++counters_.otherDevice;
        break;
    case FrameVerdict::BadCheck:
        ++counters_.badCheck;
        break;
    case FrameVerdict::BadCharacter:
        ++counters_.badCharacter;
        break;
    case FrameVerdict::BadLength:
        ++counters_.badLength;
        break;
    case FrameVerdict::Noise:
        counters_.noiseBytes += record.length;
        break;
    case FrameVerdict::Lost:
        ++counters_.lost;
        break;
    }
    if (log_.size() >= kLogLimit) {
        log_.remove(0, kLogLimit / 5);
    }
    log_.append(record);
    Q_EMIT frameReceived(log_.last());
    if (answerIt) {
        answer(record.device);
    }
}

bool MeterSimulator::dropsFrame() {
    ++framesForBus_;
    switch (options_.fault) {
    case FaultMode::Drop:
        return std::bernoulli_distribution(options_.dropProbability)(random_);
    case FaultMode::DropEvery:
        return options_.faultValue > 0 && framesForBus_ % options_.faultValue == 0;
    default:
        return false;
    }
}

void MeterSimulator::answer(int device) {
    const int n = counters_.accepted; // this frame's number, from 1
    QByteArray reply = options_.effectiveReply(device);
    int delay = options_.replyDelayMs;
    switch (options_.fault) {
    case FaultMode::None:
        break;
    case FaultMode::NeverAnswer:
        return;
    case FaultMode::OneByteReply:
        reply.truncate(1);
        break;
    case FaultMode::SilentAfter:
        if (n > options_.faultValue) {
            return;
        }
        break;
    case FaultMode::LateReply:
        delay = options_.faultValue;
        break;
    case FaultMode::NoiseReply:
        reply = noiseReply(n);
        break;
    case FaultMode::HangUpAfter:
        if (n > options_.faultValue) {
            hangUp();
            return;
        }
        break;
    case FaultMode::Drop:
    case FaultMode::DropEvery:
        break;
    }
    // A split answer: its first half, then after a gap the rest.
    const qsizetype split = reply.size() >= 2 && options_.splitProbability > 0 &&
                                    std::bernoulli_distribution(options_.splitProbability)(random_)
                                ? reply.size() / 2
                                : 0;
    const int gap = split > 0 ? options_.effectiveSplitGapMs() : 0;
    counters_.splits += split > 0 ? 1 : 0;
    if (outbound_.paced()) {
        // Handed to the line once the meter is ready, counted from the moment
        // the frame was through; each byte then takes its character time. The
        // line, which is taking the frame in now, sends it when it is due.
        ++pendingReplies_;
        const double readyAt = takenAtMs_ + std::max(0, delay);
        for (qsizetype i = 0; i < reply.size(); ++i) {
            const double at =
                i == split && split > 0
                    ? outbound_.through(outgoing_.isEmpty() ? readyAt : outgoing_.back().atMs + gap)
                    : outbound_.through(readyAt);
            outgoing_.append({at, reply[i], i == reply.size() - 1});
        }
        return;
    }
    // An answer waits for the one before to be out whole: a meter answers one
    // frame at a time.
    const double now = nowMs();
    const double start = now + std::max(0, delay);
    if (split == 0 && start <= now && answers_.isEmpty()) {
        replyWritten(writeReply(reply));
        return;
    }
    ++pendingReplies_;
    if (split > 0) {
        answers_.append({start, reply.left(split), false, gap});
        answers_.append({start + gap, reply.mid(split), true});
    } else {
        answers_.append({start, reply, true});
    }
    writeDueAnswers();
}

void MeterSimulator::writeDueAnswers() {
    while (!answers_.isEmpty() && answers_.front().atMs <= nowMs()) {
        const AnswerPiece piece = answers_.takeFirst();
        const bool written = writeReply(piece.bytes);
        if (piece.endsReply) {
            --pendingReplies_;
            replyWritten(written);
        } else if (!written) {
            // The rest of an answer whose head the line did not take is not sent.
            while (!answers_.isEmpty() && !answers_.takeFirst().endsReply) {
            }
            --pendingReplies_;
            replyWritten(false);
        } else if (!answers_.isEmpty()) {
            // The gap counts from when the head went out, however late that was.
            answers_.front().atMs = std::max(answers_.front().atMs, nowMs() + piece.gapAfterMs);
        }
    }
    if (!answers_.isEmpty()) {
        answerTimer_.start(
            static_cast<int>(std::ceil(std::max(0.0, answers_.front().atMs - nowMs()))));
    }
}

bool MeterSimulator::writeReply(const QByteArray& bytes) {
    if (!line_.valid()) {
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(line_.get(), bytes.constData() + done,
                                  static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false; // the peer does not read; a real line would lose it too
        }
        done += n;
    }
    return true;
}

void MeterSimulator::replyWritten(bool written) {
    if (written) {
        ++counters_.replies;
    }
    if (options_.storeMs > 0) {
        busyUntilMs_ = nowMs() + options_.storeMs;
    }
}

void MeterSimulator::hangUp() {
    close();
    Q_EMIT hungUp();
}

} // namespace kiv::sim
