/*
 * Runs a handler and shows a KivError or other std::exception it throws as one error message; a
 * thrown object of an unrelated type passes through to the caller.
 */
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
        text = errorReportText(e.message(), e.detail());
    } catch (const std::exception& e) {
        text = errorReportText(QString::fromUtf8(e.what()));
    }
    dialogs.message(text, kApplicationTitle, MessageIcon::Error);
    return false;
}

} // namespace kiv
