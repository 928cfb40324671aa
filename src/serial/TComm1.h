#pragma once

#include "CommTypes.h"
#include "ECommError.h"
#include "PortMap.h"
#include "SerialDevice.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kiv {

class Dialogs;

// The serial port component: its settings as properties, opening and closing
// the device, byte writes, reads on request into the last received block, and
// a 100 ms poll that follows the modem lines, notices a hang-up and fires the
// three events.
class TComm : public QObject {
public:
    using ReceiveDataEvent = std::function<void(TComm&)>;
    using ReceiveErrorEvent = std::function<void(TComm&, std::uint32_t)>;
    using ModemStateChangeEvent = std::function<void(TComm&, std::uint32_t)>;

    static constexpr std::size_t kBufferSize = 4096;

    // Where the entries COM1 ... COM16 lead, asked at each open so that a change
    // made meanwhile (kivmeter ports set) counts.
    using PortMapSource = std::function<PortMap()>;

    TComm(Dialogs& dialogs, std::unique_ptr<SerialDeviceFactory> devices, PortMapSource ports,
          QObject* parent = nullptr);
    TComm(Dialogs& dialogs, std::unique_ptr<SerialDeviceFactory> devices, PortMap ports,
          QObject* parent = nullptr);
    ~TComm() override;

    TComPortNumber CommPort() const { return commPort_; }
    void setCommPort(TComPortNumber port) { commPort_ = port; }
    // When not empty, opened instead of the CommPort entry of the map.
    QString PortPath() const { return portPath_; }
    void setPortPath(const QString& path) { portPath_ = path; }
    QString deviceFor(TComPortNumber port) const;
    PortMap portMap() const;

    bool PortOpen() const { return device_ != nullptr; }
    // Opening may throw ECommError; the port then stays closed.
    void setPortOpen(bool open);

    TBaudRate BaudRate() const { return settings_.baudRate; }
    void setBaudRate(TBaudRate value);
    THWHandShaking HwHandShaking() const { return settings_.hwHandShaking; }
    void setHwHandShaking(THWHandShaking value);
    TSWHandShaking SwHandShaking() const { return settings_.swHandShaking; }
    void setSwHandShaking(TSWHandShaking value);
    TDataBits DataBits() const { return settings_.dataBits; }
    void setDataBits(TDataBits value);
    TParity Parity() const { return settings_.parity; }
    void setParity(TParity value);
    TStopBits StopBits() const { return settings_.stopBits; }
    void setStopBits(TStopBits value);
    const CommSettings& settings() const { return settings_; }

    std::uint32_t CommEvent() const { return commEventBits_; }
    std::uint32_t CommError() const { return commErrorBits_; }

    // A read request, then the last block up to its first zero byte.
    QByteArray Input();
    std::uint32_t InputLen() const { return inputLen_; }
    void setInputLen(std::uint32_t value) { inputLen_ = value; }
    std::uint32_t RThreshold() const { return rThreshold_; }
    void setRThreshold(std::uint32_t value) { rThreshold_ = value; }

    bool CDHolding() const { return cd_; }
    bool DSRHolding() const { return dsr_; }
    bool RIHolding() const { return ri_; }
    bool CTSHolding() const { return cts_; }

    bool DTREnabled() const { return dtrEnabled_; }
    void setDTREnabled(bool value);
    bool RTSEnabled() const { return rtsEnabled_; }
    void setRTSEnabled(bool value);

    // Bytes waiting in the device's input queue; 0 on a closed port.
    std::uint32_t DataCount();
    // Bytes written and not yet on the line; nothing on a closed port or when
    // the driver cannot tell.
    std::optional<std::uint32_t> OutputCount() const;
    // While set, called on the event loop whenever input may have arrived or the
    // line may have gone: from a notifier on the device, or from a 1 ms poll
    // where the device has none, and once when the port closes. The watch must
    // read what is waiting.
    void setInputWatch(std::function<void()> watch);
    // 0 discards the device's input queue; other values do nothing.
    void setDataCount(std::uint32_t value);

    // Writes bytes[0..lastIndex], one byte per write, and returns true; on a
    // closed port shows its message and returns false. The whole call waits
    // for a stuck line no longer than the write timeout.
    bool SendBytes(const std::uint8_t* bytes, int lastIndex);
    // A read request; bytes then points at the last block (the component's own
    // array). Returns its highest index, -1 before any block.
    int ReceiveBytes(const QByteArray*& bytes);
    // Like ReceiveBytes, but the result counts only a block that this read
    // request took from the device: -1 when nothing new was waiting.
    int ReceiveFreshBytes(const QByteArray*& bytes);

    void setOnReceiveData(ReceiveDataEvent handler) { onReceiveData_ = std::move(handler); }
    void setOnReceiveError(ReceiveErrorEvent handler) { onReceiveError_ = std::move(handler); }
    // After a hang-up has closed the port, before the operator is told.
    void setOnHangUp(std::function<void(TComm&)> handler) { onHangUp_ = std::move(handler); }
    void setOnModemStateChange(ModemStateChangeEvent handler) {
        onModemStateChange_ = std::move(handler);
    }

    std::chrono::milliseconds writeTimeout() const { return writeTimeout_; }
    void setWriteTimeout(std::chrono::milliseconds timeout) { writeTimeout_ = timeout; }

    // What the poll timer runs every 100 ms; public so that a test can tick.
    void PollTimerTick();
    // Closes the port with its message, as the poll does, when the line has
    // been hung up; true when it was. A reader that waits for an answer asks
    // this first, so that it need not wait for the next tick.
    bool noticeHangUp();
    // Whether the port was closed by a hang-up and not opened since.
    bool lineLost() const { return lineLost_; }
    // Reads the modem lines into CommEvent and the held states; raises
    // ECommError on a closed port.
    void UpdateModemStatus();

private:
    void OpenPort();
    void ClosePort();
    void ApplyPortSettings();
    bool RefreshInput();
    void requireOpen() const;
    template <typename T> void changeSetting(T CommSettings::*member, T value);
    QString portLabel() const;
    void handleHangUp();
    void armInputWatch();
    void disarmInputWatch();
    void runInputWatch();

    void DoReceiveData();
    void DoReceiveError(std::uint32_t eventMask);
    void DoModemStateChange(std::uint32_t modemEvent);

    Dialogs& dialogs_;
    std::unique_ptr<SerialDeviceFactory> devices_;
    PortMapSource portSource_;
    PortMap ports_;
    QTimer pollTimer_;
    std::array<std::uint8_t, kBufferSize> rxBuffer_{};
    std::unique_ptr<SerialDevice> device_;
    QString openLabel_;
    bool lineLost_ = false;

    TComPortNumber commPort_ = TComPortNumber::pnCOM2;
    QString portPath_;
    CommSettings settings_;
    std::uint32_t inputLen_ = 0;
    std::uint32_t rThreshold_ = 0;
    bool dtrEnabled_ = false;
    bool rtsEnabled_ = false;
    QByteArray inputText_;
    QByteArray inputBytes_;
    bool haveBlock_ = false;
    std::uint32_t commEventBits_ = 0;
    std::uint32_t commErrorBits_ = 0;
    bool cd_ = false;
    bool cts_ = false;
    bool dsr_ = false;
    bool ri_ = false;
    std::chrono::milliseconds writeTimeout_{5000};

    ReceiveDataEvent onReceiveData_;
    ReceiveErrorEvent onReceiveError_;
    ModemStateChangeEvent onModemStateChange_;
    std::function<void(TComm&)> onHangUp_;
    std::function<void()> inputWatch_;
    std::unique_ptr<QSocketNotifier> inputNotifier_;
    QTimer inputPoll_;
};

} // namespace kiv
