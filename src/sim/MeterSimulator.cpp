#include "MeterSimulator.h"

#include "common/KivError.h"
#include "common/SystemErrorText.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace kiv::sim {
namespace {

QString systemError(const QString& what) {
    return QStringLiteral("%1: %2").arg(what, SystemErrorText::of(errno));
}

tcflag_t framingFlags(const SerialSettings& line) {
    tcflag_t flags = line.dataBits == 5   ? CS5
                     : line.dataBits == 6 ? CS6
                     : line.dataBits == 7 ? CS7
                                          : CS8;
    switch (line.parity) {
    case TParity::None:
        break;
    case TParity::Odd:
        flags |= PARENB | PARODD;
        break;
    case TParity::Even:
        flags |= PARENB;
        break;
    case TParity::Mark:
        flags |= PARENB | PARODD | CMSPAR;
        break;
    case TParity::Space:
        flags |= PARENB | CMSPAR;
        break;
    }
    if (line.stopBits != TStopBits::SB1) {
        flags |= CSTOPB;
    }
    return flags;
}

// Raw in the line's framing; a pseudo-terminal keeps 8 bits without parity
// whatever it is told, which serves as well.
void makeRaw(int fd, const QString& path, speed_t speed, const SerialSettings& line) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        throw KivError(systemError(QStringLiteral("Cannot read the settings of %1").arg(path)));
    }
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    t.c_cflag |= CLOCAL | CREAD | framingFlags(line);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (speed != B0) {
        ::cfsetspeed(&t, speed);
    }
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        throw KivError(systemError(QStringLiteral("Cannot set %1 to raw mode").arg(path)));
    }
}

speed_t speedFor(int baudRate) {
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B0;
    }
}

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
    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!master.valid()) {
        throw KivError(systemError(QStringLiteral("Cannot open a pseudo-terminal")));
    }
    if (::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        throw KivError(systemError(QStringLiteral("Cannot unlock the pseudo-terminal")));
    }
    char name[128];
    if (::ptsname_r(master.get(), name, sizeof name) != 0) {
        throw KivError(systemError(QStringLiteral("Cannot name the pseudo-terminal")));
    }
    const QString path = QString::fromLocal8Bit(name);
    UniqueFd holder(::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!holder.valid()) {
        throw KivError(systemError(QStringLiteral("Cannot open %1").arg(path)));
    }
    // Raw on both ends: CR must reach us as CR, and nothing may echo back.
    makeRaw(holder.get(), path, B0, SerialSettings{});
    line_ = std::move(master);
    holder_ = std::move(holder);
    path_ = path;
    startServing();
    watchClients();
}

void MeterSimulator::watchClients() {
    UniqueFd closes(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!closes.valid() || ::inotify_add_watch(closes.get(), QFile::encodeName(path_).constData(),
                                               IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        // Without it the meter serves as before; only a killed client's hold stays.
        return;
    }
    closes_ = std::move(closes);
    closesNotifier_ = std::make_unique<QSocketNotifier>(closes_.get(), QSocketNotifier::Read);
    connect(closesNotifier_.get(), &QSocketNotifier::activated, this,
            &MeterSimulator::clientClosed);
}

// A client that is killed cannot take back its TIOCEXCL, and the flag outlives
// its descriptor while we hold the slave: every later open would fail. Once a
// client has closed and none holds the lock that kivmeter takes, any such
// hold is ended, so that the meter serves the next client.
void MeterSimulator::clientClosed() {
    char events[4096];
    while (::read(closes_.get(), events, sizeof events) > 0) {
    }
    int exclusive = 0;
    if (!holder_.valid() || ::ioctl(holder_.get(), TIOCGEXCL, &exclusive) != 0 || exclusive == 0) {
        return;
    }
    if (::flock(holder_.get(), LOCK_EX | LOCK_NB) != 0) {
        return; // a client holds the line
    }
    // Let go before the flag: a new client may then wait on the flag, never on us.
    ::flock(holder_.get(), LOCK_UN);
    ::ioctl(holder_.get(), TIOCNXCL);
}

void MeterSimulator::openDevice(const QString& path, int baudRate) {
    close();
    const speed_t speed = speedFor(baudRate);
    if (speed == B0) {
        throw KivError(
            QStringLiteral("The simulated meter does not run at %1 baud.").arg(baudRate));
    }
    UniqueFd fd(
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        throw KivError(systemError(QStringLiteral("Cannot open %1").arg(path)));
    }
    makeRaw(fd.get(), path, speed, options_.line);
    line_ = std::move(fd);
    path_ = path;
    startServing();
}

void MeterSimulator::startServing() {
    notifier_ = std::make_unique<QSocketNotifier>(line_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &MeterSimulator::readAvailable);
}

void MeterSimulator::close() {
    closesNotifier_.reset();
    closes_.reset();
    notifier_.reset();
    line_.reset();
    holder_.reset();
    lineTimer_.stop();
    incoming_.clear();
    for (const TimedByte& byte : std::as_const(outgoing_)) {
        pendingReplies_ -= byte.endsReply ? 1 : 0;
    }
    outgoing_.clear();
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
    const double start = std::max(now + std::max(0, delay), answeredUntilMs_);
    answeredUntilMs_ = start + gap;
    if (split == 0 && start <= now) {
        replyWritten(writeReply(reply));
        return;
    }
    ++pendingReplies_;
    const auto second = [this, rest = reply.mid(split)] {
        --pendingReplies_;
        replyWritten(writeReply(rest));
    };
    const auto first = [this, gap, second, head = reply.left(split)] {
        if (!head.isEmpty() && !writeReply(head)) {
            --pendingReplies_;
            replyWritten(false);
            return;
        }
        if (gap > 0) {
            QTimer::singleShot(gap, Qt::PreciseTimer, this, second);
        } else {
            second();
        }
    };
    if (start <= now) {
        first();
    } else {
        QTimer::singleShot(static_cast<int>(std::ceil(start - now)), Qt::PreciseTimer, this, first);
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
