/*
 * Runs one serial port on the event loop, with device_ as the open state: null means closed.
 * Opening builds the device step by step, then applies the settings and arms the input watch;
 * closing takes these down in reverse and tells the watch. Input, ReceiveBytes and
 * ReceiveFreshBytes share RefreshInput, which replaces the kept block only when new bytes were
 * read. Separately, a 100 ms tick looks for a hang-up first, then for errors, waiting input and
 * modem changes, and calls the handlers, any of which may close the port in between.
 */
#include "TComm1.h"

#include "SerialDeviceError.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

namespace kiv {

namespace {

// QT_TRANSLATE_NOOP only marks these texts for extraction; the lookup happens in translated() at
// the time of use, so a translator installed later still counts.
constexpr char kErrorCaption[] = QT_TRANSLATE_NOOP("TComm", "错误");
constexpr char kNotOpen[] = QT_TRANSLATE_NOOP("TComm", "COM Port is not opened yet!");
constexpr char kOpenError[] = QT_TRANSLATE_NOOP("TComm", "Error opening serial port");

QString translated(const char* text) {
    return QCoreApplication::translate("TComm", text);
}

} // namespace

// Wraps the fixed map in a source that returns the same map at each call, so both constructors
// share one path.
TComm::TComm(Dialogs& dialogs, std::unique_ptr<SerialDeviceFactory> devices, PortMap ports,
             QObject* parent)
    : TComm(
          dialogs, std::move(devices), [ports = std::move(ports)] { return ports; }, parent) {}

// ports_ is filled by calling portSource_, not the moved-from parameter. This relies on the header
// declaring portSource_ before ports_, since members are initialised in declaration order.
TComm::TComm(Dialogs& dialogs, std::unique_ptr<SerialDeviceFactory> devices, PortMapSource ports,
             QObject* parent)
    : QObject(parent), dialogs_(dialogs), devices_(std::move(devices)),
      portSource_(std::move(ports)), ports_(portSource_()) {
    pollTimer_.setInterval(100);
    // Timers and notifiers run outside any handler: their errors end in the
    // standard report, never in the event loop.
    connect(&pollTimer_, &QTimer::timeout, this,
            [this] { runGuarded(dialogs_, [this] { PollTimerTick(); }); });
    // The poll runs from construction on, open port or not; a tick without a device returns at
    // once.
    pollTimer_.start();
    // Only configured here; armInputWatch starts it when the device offers no handle to wait on.
    inputPoll_.setInterval(1);
    inputPoll_.setTimerType(Qt::PreciseTimer);
    connect(&inputPoll_, &QTimer::timeout, this, [this] { runInputWatch(); });
}

// Stops both sources before the members go. Unlike ClosePort, this does not call the watch, so the
// watch's owner may be gone by then.
TComm::~TComm() {
    pollTimer_.stop();
    disarmInputWatch();
}

// An empty function switches watching off. On a closed port the watch is only stored, and OpenPort
// arms it later.
void TComm::setInputWatch(std::function<void()> watch) {
    disarmInputWatch();
    inputWatch_ = std::move(watch);
    armInputWatch();
}

void TComm::armInputWatch() {
    if (!inputWatch_ || !device_) {
        return;
    }
    const int handle = device_->readinessHandle();
    if (handle < 0) {
        inputPoll_.start();
        return;
    }
    // The notifier reports again for as long as input is left unread, so a watch that does not
    // read would be called over and over.
    inputNotifier_ = std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read);
    connect(inputNotifier_.get(), &QSocketNotifier::activated, this, [this] { runInputWatch(); });
}

void TComm::runInputWatch() {
    if (inputWatch_) {
        // A copy: the watch may be replaced while it runs.
        const std::function<void()> watch = inputWatch_;
        runGuarded(dialogs_, watch);
    }
}

void TComm::disarmInputWatch() {
    // The notifier must go before the descriptor it watches is closed.
    inputNotifier_.reset();
    inputPoll_.stop();
}

std::optional<std::uint32_t> TComm::OutputCount() const {
    if (!device_) {
        return std::nullopt;
    }
    return device_->outputPending();
}

// Asks the source afresh, so the answer can differ from ports_, which holds the map as of the last
// open.
PortMap TComm::portMap() const {
    return portSource_();
}

QString TComm::deviceFor(TComPortNumber port) const {
    return portMap().device(port);
}

void TComm::setPortOpen(bool open) {
    if (!open) {
        ClosePort();
        return;
    }
    // A second open is reported by a message, not an exception, and leaves the running device as
    // it is.
    if (device_) {
        dialogs_.message(QCoreApplication::translate("TComm", "COM Port has been opened!"),
                         translated(kErrorCaption), MessageIcon::Error);
        return;
    }
    OpenPort();
}

// Uses the stored map, so OpenPort must refresh ports_ before it calls this; otherwise the label
// could name another device than the one opened.
QString TComm::portLabel() const {
    if (!portPath_.isEmpty()) {
        return portPath_;
    }
    return QStringLiteral("%1 (%2)").arg(PortMap::entryName(commPort_), ports_.device(commPort_));
}

void TComm::OpenPort() {
    ports_ = portSource_();
    const QString path = portPath_.isEmpty() ? ports_.device(commPort_) : portPath_;
    const QString label = portLabel();
    // Kept local until the queues are set up, so that a failure up to there leaves device_ null
    // and the port closed.
    std::unique_ptr<SerialDevice> device;
    // The component's own words lead; which device and why follow as the detail.
    const auto failure = [&label](const QString& text, const SerialDeviceError& e) {
        return ECommError(text, QStringLiteral("%1: %2").arg(label, e.message()));
    };
    try {
        device = devices_->open(path);
    } catch (const SerialDeviceError& e) {
        throw failure(translated(kOpenError), e);
    }
    try {
        device->setupQueues(kBufferSize, kBufferSize);
    } catch (const SerialDeviceError& e) {
        device.reset();
        throw failure(QCoreApplication::translate("TComm", "Cannot setup comm buffer"), e);
    }
    // Bytes left in the queues from before this open must not be taken for an answer.
    device->discard(SerialQueue::Both);
    // ApplyPortSettings works on device_, so the device moves in before it is known to accept the
    // settings; the catch below takes it out again.
    device_ = std::move(device);
    openLabel_ = label;
    lineLost_ = false;
    try {
        ApplyPortSettings();
    } catch (const SerialDeviceError& e) {
        // A line that does not run as asked is no open port: the operator must
        // not believe the meter is reached with settings it never got.
        device_.reset();
        throw failure(translated(kOpenError), e);
    }
    armInputWatch();
}

// The device is dropped before the watch runs, so the watch finds PortOpen false. Closing a closed
// port does not call it.
void TComm::ClosePort() {
    disarmInputWatch();
    const bool wasOpen = device_ != nullptr;
    device_.reset();
    // Whoever waits for input learns at once that none will come.
    if (wasOpen) {
        runInputWatch();
    }
}

// Needs a device. It sends the whole set, not just the changed member, and lets SerialDeviceError
// through for the caller to word.
void TComm::ApplyPortSettings() {
    device_->apply(serialSettingsFor(settings_));
}

// On a closed port the new value simply waits for the next open. On an open one it is applied at
// once, and a refusal restores the old value: if None is to become Space and the device declines,
// settings_ returns to None, None is applied again and ECommError is thrown.
template <typename T> void TComm::changeSetting(T CommSettings::*member, T value) {
    if (settings_.*member == value) {
        return;
    }
    const T previous = settings_.*member;
    settings_.*member = value;
    if (!device_) {
        return;
    }
    try {
        ApplyPortSettings();
    } catch (const SerialDeviceError& e) {
        settings_.*member = previous;
        try {
            ApplyPortSettings();
        } catch (const SerialDeviceError&) {
            // The line keeps whatever the driver made of it; the error below says why.
        }
        throw ECommError(QCoreApplication::translate("TComm", "Cannot apply port settings: %1: %2")
                             .arg(openLabel_, e.message()));
    }
}

void TComm::setBaudRate(TBaudRate value) {
    changeSetting(&CommSettings::baudRate, value);
}

void TComm::setHwHandShaking(THWHandShaking value) {
    changeSetting(&CommSettings::hwHandShaking, value);
}

void TComm::setSwHandShaking(TSWHandShaking value) {
    changeSetting(&CommSettings::swHandShaking, value);
}

void TComm::setDataBits(TDataBits value) {
    changeSetting(&CommSettings::dataBits, value);
}

void TComm::setParity(TParity value) {
    changeSetting(&CommSettings::parity, value);
}

void TComm::setStopBits(TStopBits value) {
    changeSetting(&CommSettings::stopBits, value);
}

// A closed port ignores the request, and DTREnabled keeps its former value; nothing is stored for
// the next open.
void TComm::setDTREnabled(bool value) {
    if (!device_) {
        return;
    }
    dtrEnabled_ = value;
    device_->setDtr(value);
}

void TComm::setRTSEnabled(bool value) {
    if (!device_) {
        return;
    }
    rtsEnabled_ = value;
    device_->setRts(value);
}

void TComm::requireOpen() const {
    if (!device_) {
        throw ECommError(translated(kNotOpen));
    }
}

// Returns true only when a new block was stored. With false, inputBytes_ and inputText_ still hold
// the previous block.
bool TComm::RefreshInput() {
    requireOpen();
    commErrorBits_ = device_->takeLineErrors();
    const std::uint32_t waiting = device_->bytesWaiting().value_or(0);
    if (waiting == 0) {
        return false;
    }
    // A queue holding more than the buffer is thrown away whole: 4096 waiting bytes are read, 4097
    // are discarded.
    if (waiting > kBufferSize) {
        device_->discard(SerialQueue::Input);
        return false;
    }
    // More than the buffer holds is never asked for; a request for more than is
    // waiting takes what is there.
    const std::size_t count =
        std::min<std::size_t>(inputLen_ != 0 ? inputLen_ : waiting, kBufferSize);
    // With 120 bytes waiting, an inputLen_ of 0 asks for 120, and one of 10 asks for 10 and leaves
    // 110 for the next request.
    const std::int64_t got = device_->read(rxBuffer_.data(), count);
    if (got <= 0) {
        return false;
    }
    const auto* data = reinterpret_cast<const char*>(rxBuffer_.data());
    const auto size = static_cast<qsizetype>(got);
    // Both arrays are deep copies, so the next read into rxBuffer_ cannot change them. The bytes
    // 41 00 42 give an inputBytes_ of three bytes and an inputText_ of one.
    inputBytes_ = QByteArray(data, size);
    inputText_ = QByteArray(data, static_cast<qsizetype>(qstrnlen(data, static_cast<uint>(size))));
    haveBlock_ = true;
    return true;
}

QByteArray TComm::Input() {
    RefreshInput();
    return inputText_;
}

// The result is an index, not a length: a block of three bytes gives 2. When nothing new came, it
// describes the former block again, and haveBlock_ stays set even after a close.
int TComm::ReceiveBytes(const QByteArray*& bytes) {
    RefreshInput();
    bytes = &inputBytes_;
    return haveBlock_ ? static_cast<int>(inputBytes_.size()) - 1 : -1;
}

// When this returns -1, bytes still points at the former block, so test the result before using
// it.
int TComm::ReceiveFreshBytes(const QByteArray*& bytes) {
    const bool fresh = RefreshInput();
    bytes = &inputBytes_;
    return fresh ? static_cast<int>(inputBytes_.size()) - 1 : -1;
}

std::uint32_t TComm::DataCount() {
    if (!device_) {
        return 0;
    }
    device_->takeLineErrors();
    return device_->bytesWaiting().value_or(0);
}

void TComm::setDataCount(std::uint32_t value) {
    if (value == 0 && device_) {
        device_->discard(SerialQueue::Input);
    }
}

bool TComm::SendBytes(const std::uint8_t* bytes, int lastIndex) {
    if (!device_) {
        dialogs_.message(translated(kNotOpen), translated(kErrorCaption), MessageIcon::Error);
        return false;
    }
    // One deadline covers all bytes: with the default 5000 ms, ten bytes on a stuck line wait 5 s
    // together, not 5 s each.
    const QDeadlineTimer deadline(writeTimeout_);
    for (int i = 0; i <= lastIndex; ++i) {
        device_->writeByte(bytes[i], deadline);
    }
    return true;
}

// Compares the lines with the held states and adds a value for each one that changed: CTS dropping
// while DSR rises gives 8 + 16 = 24. The new states are stored, so a call between two ticks uses
// up the change and the next tick no longer reports it. Unreadable lines give 0 and keep the held
// states.
void TComm::UpdateModemStatus() {
    requireOpen();
    commEventBits_ = 0;
    const std::optional<ModemLines> lines = device_->modemLines();
    if (!lines) {
        return;
    }
    const auto follow = [this](bool& held, bool now, std::uint32_t value) {
        if (held != now) {
            commEventBits_ += value;
        }
        held = now;
    };
    follow(cd_, lines->cd, 32);
    follow(dsr_, lines->dsr, 16);
    follow(ri_, lines->ri, 256);
    follow(cts_, lines->cts, 8);
}

void TComm::handleHangUp() {
    // Copied because the handler may open a port again, which overwrites openLabel_ before the
    // message is built.
    const QString label = openLabel_;
    ClosePort();
    lineLost_ = true;
    if (onHangUp_) {
        onHangUp_(*this);
    }
    dialogs_.message(QCoreApplication::translate(
                         "TComm", "串口已断开，端口已关闭。\nThe serial port %1 was hung up (the "
                                  "adapter was unplugged or the other end closed).")
                         .arg(label),
                     kMessageCaption, MessageIcon::Error);
}

// Handling the hang-up drops the device, so a further call returns false and the operator is told
// once.
bool TComm::noticeHangUp() {
    if (!device_ || !device_->hungUp()) {
        return false;
    }
    handleHangUp();
    return true;
}

void TComm::PollTimerTick() {
    if (!device_ || noticeHangUp()) {
        return;
    }
    commErrorBits_ = device_->takeLineErrors();
    const std::uint32_t waiting = device_->bytesWaiting().value_or(0);
    // A threshold of 0 turns the event off. Otherwise it depends on the level, not on arrival:
    // with a threshold of 10 and 12 bytes waiting it fires at each tick until fewer than 10 are
    // left.
    if (rThreshold_ > 0 && waiting >= rThreshold_) {
        DoReceiveData();
    }
    // A handler may have closed the port.
    if (!device_) {
        return;
    }
    UpdateModemStatus();
    if (commEventBits_ != 0) {
        DoModemStateChange(commEventBits_);
    }
    if (commErrorBits_ != 0) {
        DoReceiveError(commErrorBits_);
    }
}

// A handler's error ends in the standard error report, not in the timer.
void TComm::DoReceiveData() {
    if (onReceiveData_) {
        runGuarded(dialogs_, [this] { onReceiveData_(*this); });
    }
}

// The mask is passed by value, so the handler keeps these bits even if a read of its own replaces
// commErrorBits_.
void TComm::DoReceiveError(std::uint32_t eventMask) {
    if (onReceiveError_) {
        runGuarded(dialogs_, [this, eventMask] { onReceiveError_(*this, eventMask); });
    }
}

void TComm::DoModemStateChange(std::uint32_t modemEvent) {
    if (onModemStateChange_) {
        runGuarded(dialogs_, [this, modemEvent] { onModemStateChange_(*this, modemEvent); });
    }
}

} // namespace kiv
