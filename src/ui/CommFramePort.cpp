/*
 * Passes the cell senders' calls on to the serial component and logs them. A send appends a log
 * entry before the bytes go out; the next receive check fills in that entry's time and reply, then
 * calls the hook. A further check before the next send rewrites the same last entry.
 */
#include "CommFramePort.h"

#include "TComm1.h"

namespace kiv {

CommFramePort::CommFramePort(TComm& comm) : comm_(comm) {
    clock_.start();
}

bool CommFramePort::portOpen() const {
    return comm_.PortOpen();
}

bool CommFramePort::SendBytes(const std::uint8_t* bytes, int lastIndex) {
    FrameExchange exchange;
    exchange.sentAtMs = clock_.elapsed();
    // lastIndex is the index of the last byte, not a count: 7 copies 8 bytes.
    exchange.sent = QByteArray(reinterpret_cast<const char*>(bytes), lastIndex + 1);
    log_.append(exchange);
    return comm_.SendBytes(bytes, lastIndex);
}

void CommFramePort::discardInput() {
    comm_.setDataCount(0);
}

int CommFramePort::ReceiveFreshBytes(const QByteArray*& bytes) {
    // A hang-up is told once, by the port, whether its poll or this check sees it first.
    comm_.noticeHangUp();
    bytes = nullptr;
    const int highest = lineLost() ? -1 : comm_.ReceiveFreshBytes(bytes);
    if (!log_.isEmpty()) {
        FrameExchange& exchange = log_.back();
        exchange.checkedAtMs = clock_.elapsed();
        exchange.reply = highest >= 0 && bytes != nullptr ? *bytes : QByteArray();
        // A result of 0 still stores its bytes but does not count as answered.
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
