#include "PortCommand.h"

#include "Dialogs.h"
#include "PortChoices.h"
#include "TComm1.h"

namespace kiv {
namespace {

const QString kCaption = QStringLiteral("Kiv_仪表显示设置程序!");

} // namespace

PortCommand::PortCommand(Dialogs& dialogs, TComm& comm) : dialogs_(dialogs), comm_(comm) {}

bool PortCommand::BtnopencomClick(const PortChoices& choices) {
    if (comm_.PortOpen()) {
        comm_.setPortOpen(false);
        return false;
    }
    return openWith(choices);
}

bool PortCommand::openWith(const PortChoices& choices) {
    const auto refuse = [&](const QString& text) {
        dialogs_.message(text, kCaption, MessageIcon::Error);
        return false;
    };
    // Each choice is handed over before the next one is looked at.
    const auto port = choices.port();
    if (!port) {
        return refuse(QStringLiteral("无法打开串口!端口号设置不正确"));
    }
    comm_.setCommPort(*port);
    const auto baud = choices.baudRate();
    if (!baud) {
        return refuse(QStringLiteral("无法打开串口!波特率设置不正确"));
    }
    comm_.setBaudRate(*baud);
    const auto dataBits = choices.dataBits();
    if (!dataBits) {
        return refuse(QStringLiteral("无法打开串口!数据位设置不正确"));
    }
    comm_.setDataBits(*dataBits);
    const auto stopBits = choices.stopBits();
    if (!stopBits) {
        return refuse(QStringLiteral("无法打开串口!停止位设置不正确"));
    }
    comm_.setStopBits(*stopBits);
    const auto parity = choices.parity();
    if (!parity) {
        return refuse(QStringLiteral("无法打开串口!校验设置不正确"));
    }
    comm_.setParity(*parity);
    const THWHandShaking hand = choices.hwHandShaking();
    comm_.setHwHandShaking(hand);
    comm_.setSwHandShaking(choices.swHandShaking());
    comm_.setPortOpen(true);
    // The signal boxes act once the port is open. RTS belongs to the driver under
    // RTS/CTS handshake, and "RTSON" holds it on, so the box can only raise it there.
    comm_.setDTREnabled(choices.dtr());
    if (hand == THWHandShaking::hhNone || (hand == THWHandShaking::hhNoneRTSON && choices.rts())) {
        comm_.setRTSEnabled(choices.rts());
    }
    return true;
}

} // namespace kiv
