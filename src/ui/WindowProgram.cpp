#include "WindowProgram.h"

#include <QGuiApplication>

namespace kiv {

WindowProgram::WindowProgram(const RunConfig& config)
    : session_(dialogs_, config), form_(dialogs_, tableDialogs_, session_) {
    QGuiApplication::setDesktopFileName(QStringLiteral(KIVMETER_APP_ID));
    dialogs_.setParent(&form_);
    tableDialogs_.setParent(&form_);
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
