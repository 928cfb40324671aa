/*
 * Carries the operator's choices into the serial component in a fixed order: the five that may be
 * missing, then handshaking, then the open itself, then the DTR and RTS lines. The first missing
 * choice ends the sequence with an error message, before the open is tried.
 */
#include "PortCommand.h"

#include "PortChoices.h"
#include "common/Dialogs.h"
#include "serial/TComm1.h"

#include <QCoreApplication>

namespace kiv {
namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("PortCommand", "Kiv_仪表显示设置程序!");

} // namespace

PortCommand::PortCommand(Dialogs& dialogs, TComm& comm) : dialogs_(dialogs), comm_(comm) {}

void PortCommand::close() {
    comm_.setPortOpen(false);
}

bool PortCommand::open(const PortChoices& choices) {
    // Takes the setter as a member pointer, so one body serves five different optional types. It
    // dereferences the choice only after the empty case has returned.
    const auto handOver = [this](const auto& choice, const QString& refusal, auto setter) {
        if (!choice) {
            dialogs_.message(refusal, QCoreApplication::translate("PortCommand", kCaption),
                             MessageIcon::Error);
            return false;
        }
        (comm_.*setter)(*choice);
        return true;
    };
    // The || chain stops at the first refusal, so one message appears at most. With no baud rate
    // chosen, the port number has already been set while data bits, stop bits and parity keep
    // their old values.
    if (!handOver(choices.port(),
                  QCoreApplication::translate("PortCommand", "无法打开串口!端口号设置不正确"),
                  &TComm::setCommPort) ||
        !handOver(choices.baudRate(),
                  QCoreApplication::translate("PortCommand", "无法打开串口!波特率设置不正确"),
                  &TComm::setBaudRate) ||
        !handOver(choices.dataBits(),
                  QCoreApplication::translate("PortCommand", "无法打开串口!数据位设置不正确"),
                  &TComm::setDataBits) ||
        !handOver(choices.stopBits(),
                  QCoreApplication::translate("PortCommand", "无法打开串口!停止位设置不正确"),
                  &TComm::setStopBits) ||
        !handOver(choices.parity(),
                  QCoreApplication::translate("PortCommand", "无法打开串口!校验设置不正确"),
                  &TComm::setParity)) {
        return false;
    }
    const THWHandShaking hand = choices.hwHandShaking();
    comm_.setHwHandShaking(hand);
    comm_.setSwHandShaking(choices.swHandShaking());
    comm_.setPortOpen(true);
    // The signal boxes act once the port is open. RTS belongs to the driver under
    // RTS/CTS handshake, and "RTSON" holds it on, so the box can only raise it there.
    comm_.setDTREnabled(choices.dtr());
    // With hhNone the box decides both ways; with hhNoneRTSON a ticked box sets RTS and an
    // unticked one is ignored; with hhRTSCTS the box is never applied.
    if (hand == THWHandShaking::hhNone || (hand == THWHandShaking::hhNoneRTSON && choices.rts())) {
        comm_.setRTSEnabled(choices.rts());
    }
    return true;
}

} // namespace kiv
