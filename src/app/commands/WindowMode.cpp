// The window, when kivmeter is started without a command.
#include "Commands.h"
#include "app/cli/DesktopCheck.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/PlatformStart.h"
#include "app/settings/AppSettings.h"
#include "app/settings/Language.h"
#include "common/KivError.h"
#include "common/TextRules.h"
#include "ui/QtDialogs.h"
#include "ui/WindowProgram.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace kiv {

int windowMode(int argc, char** argv) {
    if (const std::optional<QString> missing = DesktopCheck::unnamed()) {
        const QByteArray out = DesktopCheck::message(*missing).toUtf8() + '\n';
        std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stderr);
        return kExitFailed;
    }
    std::unique_ptr<QApplication> app;
    {
        // A display that is named but cannot be reached ends the process here.
        const PlatformStart watch;
        app = std::make_unique<QApplication>(argc, argv);
    }
    Language::install(Language::ofProcess());
    RunConfig config;
    try {
        config = AppSettings().runConfig();
    } catch (const KivError& e) {
        QtDialogs().message(
            QCoreApplication::translate("WindowMode", "设置有误，程序不能启动。\n%1")
                .arg(e.message()),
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
    return app->exec();
}

} // namespace kiv
