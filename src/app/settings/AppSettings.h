#pragma once

#include "common/WholeNumber.h"
#include "glyph/frame/FramePacing.h"
#include "run/RunConfig.h"
#include "serial/PortMap.h"

#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace kiv {

// What the user has set, read where the program starts (the window, each
// command) and handed down as a RunConfig; nothing below reads it. The
// settings file is kivmeter.ini and the port map ports.ini (UserFiles); the
// environment overrides either for one run.
class AppSettings {
public:
    // The frame wait and the least gap between frames, in milliseconds, from
    // any source: the settings file, the environment or an option.
    static constexpr WholeRange kFrameWait{1, 60000};
    static constexpr WholeRange kLeastGap{0, 60000};
    // How often a frame without a complete reply is sent again.
    static constexpr WholeRange kRetries{0, FramePacing::kMostRetries};

    // The user's settings, port map and environment.
    AppSettings();
    AppSettings(QString settingsFile, const QProcessEnvironment& environment,
                QString portsFile = {});

    // The frame wait (frameWaitMs, KIVMETER_FRAME_WAIT_MS; 800), the pace
    // (pace: fixed or reply), the least gap between frames (minGapMs; 0) and
    // how often an unanswered frame is sent again (retries; 0).
    // A value outside its range, or no whole number, raises KivError naming
    // where it came from; so does a settings file that is not a regular file.
    FramePacing pacing() const;
    // The option's folder when given, else KIVMETER_FONT_DIR, else the first
    // folder that holds both font files.
    QString fontFolder(const QString& option = {}) const;
    // ports.ini, with KIVMETER_PORT_COMn over it; KivError when the file is
    // not a regular file.
    PortMap portMap() const;
    // All of the above, with the table in databaseFolder (empty: the user's).
    RunConfig runConfig(const QString& fontOption = {}, const QString& databaseFolder = {}) const;

private:
    QString settingsFile_;
    QProcessEnvironment environment_;
    QString portsFile_;
};

} // namespace kiv
