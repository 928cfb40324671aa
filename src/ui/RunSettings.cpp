/*
 * Works out a run's timing from an environment variable and an ini file, keeping no copy between
 * calls. Unusable values fall back to the next source or a default.
 */
#include "RunSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace kiv {

QString RunSettings::settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kivmeter/kivmeter.ini");
}

int RunSettings::frameWaitMs() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("KIVMETER_FRAME_WAIT_MS", &ok);
    // 0 is a valid wait; "-5" or "abc" falls through to the file.
    if (ok && fromEnvironment >= 0) {
        return fromEnvironment;
    }
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const int fromFile = settings.value(QStringLiteral("frameWaitMs")).toInt(&ok);
    return ok && fromFile >= 0 ? fromFile : kDefaultFrameWaitMs;
}

} // namespace kiv

namespace kiv {

FramePacing RunSettings::pacing() {
    FramePacing pacing;
    pacing.frameWaitMs = frameWaitMs();
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    // When the name yields no pace, the one FramePacing starts with stays.
    if (const auto pace = paceFromName(settings.value(QStringLiteral("pace")).toString())) {
        pacing.pace = *pace;
    }
    bool ok = false;
    const int gap = settings.value(QStringLiteral("minGapMs")).toInt(&ok);
    // A missing, unreadable or negative gap becomes 0.
    pacing.minGapMs = ok && gap > 0 ? gap : 0;
    return pacing;
}

} // namespace kiv
