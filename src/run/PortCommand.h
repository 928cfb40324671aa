#pragma once

namespace kiv {

class Dialogs;
class PortChoices;
class TComm;

// Opens the port with the operator's choices, and closes it.
class PortCommand {
public:
    PortCommand(Dialogs& dialogs, TComm& comm);

    // Whether the port is open afterwards. Each choice is handed over before
    // the next is looked at; a missing one is refused with its message and
    // the port stays closed. An ECommError of the open escapes.
    bool open(const PortChoices& choices);
    void close();

private:
    Dialogs& dialogs_;
    TComm& comm_;
};

} // namespace kiv
