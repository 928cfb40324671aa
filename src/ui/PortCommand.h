#pragma once

#include <QString>

namespace kiv {

class Dialogs;
class PortChoices;
class TComm;

// Opens the port with the operator's choices, or closes it when it is open.
class PortCommand {
public:
    PortCommand(Dialogs& dialogs, TComm& comm);

    // Returns the caption the port button shows afterwards: "关闭端口" when the
    // port is open, "打开端口" when it is closed. An ECommError of the open escapes.
    QString BtnopencomClick(const PortChoices& choices);

    static QString captionFor(bool open);

private:
    bool openWith(const PortChoices& choices);

    Dialogs& dialogs_;
    TComm& comm_;
};

} // namespace kiv
