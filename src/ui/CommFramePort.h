#pragma once

#include "FramePort.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <functional>

namespace kiv {

class TComm;

// One frame on the line and what came back for it.
struct FrameExchange {
    qint64 sentAtMs = 0;
    QByteArray sent;
    qint64 checkedAtMs = 0;
    QByteArray reply; // empty when nothing came back
    bool answered = false;
};

// The cell senders' view of TComm, keeping a log of every frame and reply of
// the current run for --trace and the window's frame log.
class CommFramePort : public FramePort {
public:
    explicit CommFramePort(TComm& comm);

    bool portOpen() const override;
    bool SendBytes(const std::uint8_t* bytes, int lastIndex) override;
    void discardInput() override;
    int ReceiveFreshBytes(const QByteArray*& bytes) override;
    bool lineLost() override;

    void clearLog();
    const QList<FrameExchange>& log() const { return log_; }
    // Called after each exchange is complete (reply looked at).
    void setOnExchange(std::function<void(const FrameExchange&)> hook) {
        onExchange_ = std::move(hook);
    }

private:
    TComm& comm_;
    QElapsedTimer clock_;
    QList<FrameExchange> log_;
    std::function<void(const FrameExchange&)> onExchange_;
};

} // namespace kiv
