#include "ErrorGuard.h"

#include "Dialogs.h"
#include "KivError.h"
#include "TextRules.h"

namespace kiv {

bool runGuarded(Dialogs& dialogs, const std::function<void()>& handler) {
    QString text;
    try {
        handler();
        return true;
    } catch (const KivError& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    dialogs.message(errorReportText(text), kApplicationTitle, MessageIcon::Error);
    return false;
}

} // namespace kiv
