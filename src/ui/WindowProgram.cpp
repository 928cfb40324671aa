/*
 * Each public constructor delegates to the private one, where a null pointer means that the
 * program's own dialogs serve. start then runs the creation handler before the window is shown.
 */
#include "WindowProgram.h"

#include <QGuiApplication>

namespace kiv {

WindowProgram::WindowProgram(const RunConfig& config)
    : WindowProgram(std::make_unique<QtDialogs>(), nullptr, nullptr, config) {}

WindowProgram::WindowProgram(Dialogs& dialogs, const RunConfig& config)
    : WindowProgram(nullptr, &dialogs, nullptr, config) {}

WindowProgram::WindowProgram(Dialogs& dialogs, TableDialogs& tableDialogs, const RunConfig& config)
    : WindowProgram(nullptr, &dialogs, &tableDialogs, config) {}

// Either own or given must be set, since dialogs_ binds to one of them. The members are built in
// declaration order, each from those before it.
WindowProgram::WindowProgram(std::unique_ptr<QtDialogs> own, Dialogs* given,
                             TableDialogs* givenTable, const RunConfig& config)
    : ownDialogs_(std::move(own)), dialogs_(given ? *given : *ownDialogs_),
      tableDialogs_(givenTable ? *givenTable : ownTableDialogs_), session_(dialogs_, config),
      form_(dialogs_, tableDialogs_, session_) {
    QGuiApplication::setDesktopFileName(QStringLiteral(KIVMETER_APP_ID));
    // The dialogs get their parent last, because the form is built after them.
    ownTableDialogs_.setParent(&form_);
    if (ownDialogs_) {
        ownDialogs_->setParent(&form_);
    }
}

bool WindowProgram::start() {
    form_.FormCreate();
    if (form_.cancelled()) {
        return false;
    }
    form_.show();
    return true;
}

} // namespace kiv
