/*
 * Switches the port between open and closed with one command, whose result is the caption for the
 * new state. Opening goes through the choices in turn and hands each setting to the TComm object
 * before it looks at the next. The first bad index ends the attempt with a message; the port is
 * opened only once the last setting is in place.
 */
#include "PortCommand.h"

#include "Dialogs.h"
#include "PortChoices.h"
#include "TComm1.h"

namespace kiv {
namespace {

const QString kCaption = QStringLiteral("Kiv_仪表显示设置程序!");

} // namespace

PortCommand::PortCommand(Dialogs& dialogs, TComm& comm) : dialogs_(dialogs), comm_(comm) {}

QString PortCommand::captionFor(bool open) {
    return open ? QStringLiteral("关闭端口") : QStringLiteral("打开端口");
}

QString PortCommand::BtnopencomClick(const PortChoices& choices) {
    // An open port is closed without a look at the choices.
    if (comm_.PortOpen()) {
        comm_.setPortOpen(false);
        return captionFor(false);
    }
    return captionFor(openWith(choices));
}

bool PortCommand::openWith(const PortChoices& choices) {
    // Returns false so that a failed check can report and leave in one statement.
    const auto refuse = [&](const QString& text) {
        dialogs_.message(text, kCaption, MessageIcon::Error);
        return false;
    };
    const int port = choices.portIndex();
    if (port < 0 || port > 15) {
        return refuse(QStringLiteral("无法打开串口!端口号设置不正确"));
    }
    // The index is cast directly, so the list must keep the order of TComPortNumber; the same
    // holds for baud rate, data bits and stop bits. A later refusal leaves the settings already
    // made on comm_.
    comm_.setCommPort(static_cast<TComPortNumber>(port));
    const int baud = choices.baudIndex();
    if (baud < 0 || baud > 12) {
        return refuse(QStringLiteral("无法打开串口!波特率设置不正确"));
    }
    comm_.setBaudRate(static_cast<TBaudRate>(baud));
    const int dataBits = choices.dataBitsIndex();
    if (dataBits < 0 || dataBits > 3) {
        return refuse(QStringLiteral("无法打开串口!数据位设置不正确"));
    }
    comm_.setDataBits(static_cast<TDataBits>(dataBits));
    const int stopBits = choices.stopBitsIndex();
    if (stopBits < 0 || stopBits > 2) {
        return refuse(QStringLiteral("无法打开串口!停止位设置不正确"));
    }
    comm_.setStopBits(static_cast<TStopBits>(stopBits));
    // The list shows the entry for space parity before the one for mark.
    static constexpr TParity kParity[] = {TParity::None, TParity::Odd, TParity::Even,
                                          TParity::Space, TParity::Mark};
    const int parity = choices.parityIndex();
    if (parity < 0 || parity > 4) {
        return refuse(QStringLiteral("无法打开串口!校验设置不正确"));
    }
    comm_.setParity(kParity[parity]);
    const int hw = choices.hwHandIndex();
    const THWHandShaking hand = hw == -1  ? THWHandShaking::hhNone
                                : hw == 0 ? THWHandShaking::hhNoneRTSON
                                          : THWHandShaking::hhRTSCTS;
    comm_.setHwHandShaking(hand);
    comm_.setSwHandShaking(choices.swHandTicked() ? TSWHandShaking::shXonXoff
                                                  : TSWHandShaking::shNone);
    comm_.setPortOpen(true);
    // The signal boxes act once the port is open. RTS belongs to the driver under
    // RTS/CTS handshake, and "RTSON" holds it on, so the box can only raise it there.
    comm_.setDTREnabled(choices.dtrTicked());
    // With hhNone the box sets RTS either way; with hhNoneRTSON an unticked box makes no call.
    if (hand == THWHandShaking::hhNone ||
        (hand == THWHandShaking::hhNoneRTSON && choices.rtsTicked())) {
        comm_.setRTSEnabled(choices.rtsTicked());
    }
    return true;
}

} // namespace kiv
