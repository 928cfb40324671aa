/*
 * Gathers the user's settings from the settings file, the port map file, the environment and the
 * command's options, and packs them into a RunConfig. Each object holds only the two paths and a
 * copy of the environment; the files are read anew on each call. The pacing is checked when the
 * RunConfig is made, while the port map is loaded only when the function stored in it is called.
 */
#include "AppSettings.h"

#include "PortsFile.h"
#include "UserFiles.h"
#include "common/FileKind.h"
#include "common/KivError.h"
#include "common/ShownText.h"

#include <QCoreApplication>
#include <QSettings>

namespace kiv {

AppSettings::AppSettings()
    : AppSettings(UserFiles::settingsFile(), QProcessEnvironment::systemEnvironment()) {}

// An empty portsFile means the user's own ports.ini, so a caller can name another settings file
// alone.
AppSettings::AppSettings(QString settingsFile, const QProcessEnvironment& environment,
                         QString portsFile)
    : settingsFile_(std::move(settingsFile)), environment_(environment),
      portsFile_(portsFile.isEmpty() ? UserFiles::portsFile() : std::move(portsFile)) {}

FramePacing AppSettings::pacing() const {
    // QSettings would open a FIFO and wait for a writer, for ever.
    if (const auto why = FileKind::notRegular(settingsFile_)) {
        throw KivError(
            QCoreApplication::translate("AppSettings", "设置文件不能读取!\n%1").arg(*why));
    }
    const QSettings file(settingsFile_, QSettings::IniFormat);
    // An absent key gives nullopt and leaves the default in place. A key that is present but empty
    // gives an empty text, which goes on to the value's check instead of counting as absent.
    const auto fromFile = [&](const char* key) -> std::optional<QString> {
        const QVariant value = file.value(QLatin1String(key));
        return value.isValid() ? std::optional(value.toString().trimmed()) : std::nullopt;
    };
    // Builds the error and leaves the throw to the caller. The three texts go in with one arg
    // call, so a "%1" typed into a value is shown as it is and not replaced.
    const auto fault = [&](const QString& source, const QString& value, const QString& rule) {
        return KivError(
            QStringLiteral("%1 = %2: %3").arg(source, ShownText::text(value, u'"'), rule));
    };
    // A key of the settings file, as a fault names where it came from.
    const auto inFile = [&](const char* key) {
        return QCoreApplication::translate("AppSettings", "%1 in %2")
            .arg(QLatin1String(key), settingsFile_);
    };
    const QString waitRule =
        QCoreApplication::translate("AppSettings",
                                    "the frame wait takes whole milliseconds from %1 to %2")
            .arg(kFrameWait.low)
            .arg(kFrameWait.high);

    FramePacing pacing;
    // Being set is enough for the variable to win, even when it is empty: the file's frameWaitMs
    // is then not looked at, so a bad value there raises nothing. With the variable at 0 the call
    // fails, as the range starts at 1, even if the file says 800.
    if (environment_.contains(QStringLiteral("KIVMETER_FRAME_WAIT_MS"))) {
        const QString text = environment_.value(QStringLiteral("KIVMETER_FRAME_WAIT_MS"));
        const auto wait = kFrameWait.parse(text.trimmed());
        if (!wait) {
            throw fault(QStringLiteral("KIVMETER_FRAME_WAIT_MS"), text, waitRule);
        }
        pacing.frameWaitMs = *wait;
    } else if (const auto text = fromFile("frameWaitMs")) {
        const auto wait = kFrameWait.parse(*text);
        if (!wait) {
            throw fault(inFile("frameWaitMs"), *text, waitRule);
        }
        pacing.frameWaitMs = *wait;
    }
    if (const auto text = fromFile("pace")) {
        const auto pace = paceFromName(*text);
        if (!pace) {
            throw fault(inFile("pace"), *text,
                        QCoreApplication::translate("AppSettings", "the pace is fixed or reply"));
        }
        pacing.pace = *pace;
    }
    if (const auto text = fromFile("minGapMs")) {
        const auto gap = kLeastGap.parse(*text);
        if (!gap) {
            throw fault(inFile("minGapMs"), *text,
                        QCoreApplication::translate(
                            "AppSettings", "the least gap takes whole milliseconds from %1 to %2")
                            .arg(kLeastGap.low)
                            .arg(kLeastGap.high));
        }
        pacing.minGapMs = *gap;
    }
    if (const auto text = fromFile("retries")) {
        const auto retries = kRetries.parse(*text);
        if (!retries) {
            throw fault(inFile("retries"), *text,
                        QCoreApplication::translate("AppSettings",
                                                    "a frame is sent again from %1 to %2 times")
                            .arg(kRetries.low)
                            .arg(kRetries.high));
        }
        pacing.retries = *retries;
    }
    return pacing;
}

// A folder from the option or the variable is returned as given, without a look at whether the
// fonts are in it. Only the last step searches. An empty variable counts as not set.
QString AppSettings::fontFolder(const QString& option) const {
    if (!option.isEmpty()) {
        return option;
    }
    const QString fromEnvironment = environment_.value(QStringLiteral("KIVMETER_FONT_DIR"));
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return UserFiles::locateFonts().path();
}

PortMap AppSettings::portMap() const {
    return PortsFile(portsFile_).load(environment_);
}

RunConfig AppSettings::runConfig(const QString& fontOption, const QString& databaseFolder) const {
    RunConfig config;
    config.pacing = pacing();
    config.fontFolder = fontFolder(fontOption);
    // The function holds its own copy of the settings, so the RunConfig may outlive this object.
    // Each call reads ports.ini again and sees later edits, but the environment stays as it was
    // when copied. A port map file that cannot be used raises its error at that call, not here.
    config.portMap = [settings = *this] { return settings.portMap(); };
    config.defaultDatabaseFolder = UserFiles::databaseFolder();
    config.databaseFolder = databaseFolder;
    return config;
}

} // namespace kiv
