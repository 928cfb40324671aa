// The window, when kivmeter is started without a command.
#include "AppSettings.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "KivError.h"
#include "MeterSession.h"
#include "QtDialogs.h"
#include "TextRules.h"
#include "Unit1.h"

#include <QApplication>

namespace kiv {

int windowMode(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KIVMETER_APP_ID));
    TForm1::setApplicationTitle();
    QtDialogs dialogs;
    RunConfig config;
    try {
        config = AppSettings().runConfig();
    } catch (const KivError& e) {
        dialogs.message(QStringLiteral("设置有误，程序不能启动。\n%1").arg(e.message()),
                        kMessageCaption, MessageIcon::Error);
        return kExitRefused;
    }
    MeterSession session(dialogs, config);
    // After the no-reply message the run unwinds, so nothing more is sent, and
    // the program ends.
    session.setExitFunction([] { QCoreApplication::exit(1); });
    TForm1 form(dialogs, session);
    form.FormCreate();
    if (form.cancelled()) {
        return 1;
    }
    form.show();
    return app.exec();
}

} // namespace kiv
