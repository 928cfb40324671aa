#pragma once

#include "QtDialogs.h"
#include "Unit1.h"
#include "run/MeterSession.h"
#include "run/RunConfig.h"

#include <memory>

namespace kiv {

class Dialogs;

// The program as a window: its dialogs, the session and the window, wired as
// the start-up needs them. Call with the QApplication made. Sets the
// desktop's name of the program (its menu entry and icon), and no application
// display name, so that every window keeps its caption exactly.
class WindowProgram {
public:
    // With the window's own dialogs, which belong to the window, so that every
    // message and the folder prompt open centred on it and modal to it.
    explicit WindowProgram(const RunConfig& config);
    // With other dialogs: a test's scripted ones, a benchmark's quiet ones.
    WindowProgram(Dialogs& dialogs, const RunConfig& config);

    Dialogs& dialogs() { return dialogs_; }
    MeterSession& session() { return session_; }
    TForm1& form() { return form_; }

    // The creation handler, then the window shown. False when the folder
    // prompt was cancelled, which ends the program.
    bool start();

private:
    WindowProgram(std::unique_ptr<QtDialogs> own, Dialogs* given, const RunConfig& config);

    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs& dialogs_;
    MeterSession session_;
    TForm1 form_;
};

} // namespace kiv
