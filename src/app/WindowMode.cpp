// The window, when kivmeter is started without a command.
#include "Commands.h"
#include "MainWindow.h"
#include "QtDialogs.h"

#include <QApplication>

namespace kiv {

int windowMode(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KIVMETER_APP_ID));
    TForm1::setApplicationTitle();
    QtDialogs dialogs;
    // After the no-reply message the run unwinds, so nothing more is sent, and
    // the program ends.
    MainWindow window(dialogs, [] { QCoreApplication::exit(1); });
    if (!window.start()) {
        return 1;
    }
    window.form().show();
    return app.exec();
}

} // namespace kiv
