#include "WindowProgram.h"

#include <QGuiApplication>

namespace kiv {

WindowProgram::WindowProgram(const RunConfig& config)
    : WindowProgram(std::make_unique<QtDialogs>(), nullptr, config) {}

WindowProgram::WindowProgram(Dialogs& dialogs, const RunConfig& config)
    : WindowProgram(nullptr, &dialogs, config) {}

WindowProgram::WindowProgram(std::unique_ptr<QtDialogs> own, Dialogs* given,
                             const RunConfig& config)
    : ownDialogs_(std::move(own)), dialogs_(given ? *given : *ownDialogs_),
      session_(dialogs_, config), form_(dialogs_, session_) {
    QGuiApplication::setDesktopFileName(QStringLiteral(KIVMETER_APP_ID));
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
