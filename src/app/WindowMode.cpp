// The window, when kivmeter is started without a command.
#include "AppSettings.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "KivError.h"
#include "QtDialogs.h"
#include "TextRules.h"
#include "WindowProgram.h"

#include <QApplication>

namespace kiv {

int windowMode(int argc, char** argv) {
    QApplication app(argc, argv);
    RunConfig config;
    try {
        config = AppSettings().runConfig();
    } catch (const KivError& e) {
        QtDialogs().message(QStringLiteral("设置有误，程序不能启动。\n%1").arg(e.message()),
                            kMessageCaption, MessageIcon::Error);
        return kExitRefused;
    }
    WindowProgram program(config);
    // After the no-reply message the run unwinds, so nothing more is sent, and
    // the program ends.
    program.session().setExitFunction([] { QCoreApplication::exit(1); });
    if (!program.start()) {
        return 1;
    }
    return app.exec();
}

} // namespace kiv
