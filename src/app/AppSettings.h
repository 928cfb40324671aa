#pragma once

#include "FramePacing.h"
#include "PortMap.h"
#include "RunConfig.h"

#include <QProcessEnvironment>
#include <QString>

namespace kiv {

// What the user has set, read where the program starts (the window, each
// command) and handed down as a RunConfig; nothing below reads it. The
// settings file is ~/.config/kivmeter/kivmeter.ini; the environment overrides
// it for one run.
class AppSettings {
public:
    static constexpr int kLongestWaitMs = 60000;

    // The user's settings and environment.
    AppSettings();
    AppSettings(QString settingsFile, QProcessEnvironment environment);

    static QString defaultSettingsFile();

    // The frame wait (frameWaitMs, KIVMETER_FRAME_WAIT_MS; 800), the pace
    // (pace: fixed or reply) and the least gap between frames (minGapMs; 0).
    // A value outside its range, or no whole number, raises KivError naming
    // where it came from; so does a settings file that is not a regular file.
    FramePacing pacing() const;
    // The option's folder when given, else KIVMETER_FONT_DIR, else the first
    // folder that holds both font files.
    QString fontFolder(const QString& option = {}) const;
    // ports.ini, with KIVMETER_PORT_COMn over it; KivError when the file is
    // not a regular file.
    PortMap portMap() const;
    // All of the above, with the table in databaseFolder (empty: its default).
    RunConfig runConfig(const QString& fontOption = {}, const QString& databaseFolder = {}) const;

    // Whole milliseconds from 1 to the longest wait: the frame wait from any source.
    static std::optional<int> frameWait(const QString& text);

private:
    QString settingsFile_;
    QProcessEnvironment environment_;
};

} // namespace kiv
