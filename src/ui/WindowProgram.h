#pragma once

#include "QtDialogs.h"
#include "QtTableDialogs.h"
#include "Unit1.h"
#include "run/MeterSession.h"
#include "run/RunConfig.h"

#include <memory>

namespace kiv {

class Dialogs;
class TableDialogs;

// The program as a window: its dialogs, the session and the window, wired as
// the start-up needs them. Call with the QApplication made. Sets the
// desktop's name of the program (its menu entry and icon), and no application
// display name, so that every window keeps its caption exactly.
class WindowProgram {
public:
    // With the window's own dialogs, which belong to the window, so that every
    // message, the first start's choice and the folder prompt open centred on
    // it and modal to it; the channel table's dialogs as well.
    explicit WindowProgram(const RunConfig& config);
    // With other dialogs: a test's scripted ones, a benchmark's quiet ones.
    WindowProgram(Dialogs& dialogs, const RunConfig& config);
    WindowProgram(Dialogs& dialogs, TableDialogs& tableDialogs, const RunConfig& config);

    Dialogs& dialogs() { return dialogs_; }
    MeterSession& session() { return session_; }
    TForm1& form() { return form_; }

    // The creation handler, then the window shown. False when the operator
    // quit at the first start's choice or cancelled the folder prompt, which
    // ends the program.
    bool start();

private:
    WindowProgram(std::unique_ptr<QtDialogs> own, Dialogs* given, TableDialogs* givenTable,
                  const RunConfig& config);

    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs& dialogs_;
    QtTableDialogs ownTableDialogs_;
    TableDialogs& tableDialogs_;
    MeterSession session_;
    TForm1 form_;
};

} // namespace kiv
