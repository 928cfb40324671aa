#pragma once

#include "MeterSession.h"
#include "QtDialogs.h"
#include "QtTableDialogs.h"
#include "RunConfig.h"
#include "Unit1.h"

namespace kiv {

// The program as a window: its dialogs, the session and the window, wired as
// the start-up needs them. The dialogs belong to the window, so that every
// message and the folder prompt open centred on it and modal to it.
class WindowProgram {
public:
    // Call with the QApplication made. Sets the desktop's name of the program
    // (its menu entry and icon), and no application display name, so that
    // every window keeps its caption exactly.
    explicit WindowProgram(const RunConfig& config);

    QtDialogs& dialogs() { return dialogs_; }
    MeterSession& session() { return session_; }
    TForm1& form() { return form_; }

    // The creation handler, then the window shown. False when the operator
    // quit at the first start's choice or cancelled the folder prompt, which
    // ends the program.
    bool start();

private:
    QtDialogs dialogs_;
    QtTableDialogs tableDialogs_;
    MeterSession session_;
    TForm1 form_;
};

} // namespace kiv
