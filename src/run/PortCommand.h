#pragma once

namespace kiv {

class Dialogs;
class PortChoices;
class TComm;

// Opens the port with the operator's choices, or closes it when it is open.
class PortCommand {
public:
    PortCommand(Dialogs& dialogs, TComm& comm);

    // Whether the port is open afterwards. A choice that is missing is refused
    // with its message; an ECommError of the open escapes.
    bool BtnopencomClick(const PortChoices& choices);

private:
    bool openWith(const PortChoices& choices);

    Dialogs& dialogs_;
    TComm& comm_;
};

} // namespace kiv
