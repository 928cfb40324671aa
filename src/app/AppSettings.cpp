/*
 * Gathers the user's settings from the ini file, the environment and command options into the
 * values a run needs. An object holds only the file's path and a copy of the environment; the ini
 * file is read anew on each call to pacing(). runConfig() draws the other readers together, so a
 * bad pacing value stops it with a KivError before a configuration exists.
 */
#include "AppSettings.h"

#include "CommandOptions.h"
#include "FileKind.h"
#include "FontFolder.h"
#include "KivError.h"
#include "ShownText.h"

#include <QSettings>
#include <QStandardPaths>

namespace kiv {

AppSettings::AppSettings()
    : AppSettings(defaultSettingsFile(), QProcessEnvironment::systemEnvironment()) {}

AppSettings::AppSettings(QString settingsFile, QProcessEnvironment environment)
    : settingsFile_(std::move(settingsFile)), environment_(std::move(environment)) {}

QString AppSettings::defaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kivmeter/kivmeter.ini");
}

std::optional<int> AppSettings::frameWait(const QString& text) {
    return CommandOptions::parseWholeNumber(text, 1, kLongestWaitMs);
}

FramePacing AppSettings::pacing() const {
    // QSettings would open a FIFO and wait for a writer, for ever.
    if (const auto why = FileKind::notRegular(settingsFile_)) {
        throw KivError(QStringLiteral("设置文件不能读取!\n%1").arg(*why));
    }
    // This comes after the regular-file check, because reading is what could block. A file that
    // does not exist gives no values, so the defaults stand.
    const QSettings file(settingsFile_, QSettings::IniFormat);
    const auto fromFile = [&](const char* key) -> std::optional<QString> {
        // An absent key gives nullopt, but a key with an empty value gives an empty string, which
        // still goes through the checks below.
        const QVariant value = file.value(QLatin1String(key));
        return value.isValid() ? std::optional(value.toString().trimmed()) : std::nullopt;
    };
    const auto fault = [&](const QString& source, const QString& value, const QString& rule) {
        return KivError(
            QStringLiteral("%1 = %2: %3").arg(source, ShownText::text(value, u'"'), rule));
    };
    const QString inFile = QStringLiteral(" in %1").arg(settingsFile_);
    const QString waitRule =
        QStringLiteral("the frame wait takes whole milliseconds from 1 to %1").arg(kLongestWaitMs);

    // Starts from the defaults of FramePacing; a source that is not set leaves its member
    // untouched.
    FramePacing pacing;
    // Tests for presence, not content: a variable set to nothing is still parsed. Once it is
    // present, frameWaitMs in the file is not looked at, so a bad value there raises no error.
    if (environment_.contains(QStringLiteral("KIVMETER_FRAME_WAIT_MS"))) {
        const QString text = environment_.value(QStringLiteral("KIVMETER_FRAME_WAIT_MS"));
        const auto wait = frameWait(text.trimmed());
        if (!wait) {
            throw fault(QStringLiteral("KIVMETER_FRAME_WAIT_MS"), text, waitRule);
        }
        pacing.frameWaitMs = *wait;
    } else if (const auto text = fromFile("frameWaitMs")) {
        const auto wait = frameWait(*text);
        if (!wait) {
            throw fault(QStringLiteral("frameWaitMs") + inFile, *text, waitRule);
        }
        pacing.frameWaitMs = *wait;
    }
    if (const auto text = fromFile("pace")) {
        const auto pace = paceFromName(*text);
        if (!pace) {
            throw fault(QStringLiteral("pace") + inFile, *text,
                        QStringLiteral("the pace is fixed or reply"));
        }
        pacing.pace = *pace;
    }
    if (const auto text = fromFile("minGapMs")) {
        // Zero is allowed here, unlike for the frame wait, so frameWait() cannot be reused.
        const auto gap = CommandOptions::parseWholeNumber(*text, 0, kLongestWaitMs);
        if (!gap) {
            throw fault(QStringLiteral("minGapMs") + inFile, *text,
                        QStringLiteral("the least gap takes whole milliseconds from 0 to %1")
                            .arg(kLongestWaitMs));
        }
        pacing.minGapMs = *gap;
    }
    return pacing;
}

QString AppSettings::fontFolder(const QString& option) const {
    if (!option.isEmpty()) {
        return option;
    }
    // Here an empty variable counts as unset and the search goes on, unlike
    // KIVMETER_FRAME_WAIT_MS.
    const QString fromEnvironment = environment_.value(QStringLiteral("KIVMETER_FONT_DIR"));
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return FontFolder::locate().path();
}

PortMap AppSettings::portMap() const {
    return PortMap::load(PortMap::configFile(), environment_);
}

RunConfig AppSettings::runConfig(const QString& fontOption, const QString& databaseFolder) const {
    RunConfig config;
    config.pacing = pacing();
    config.fontFolder = fontFolder(fontOption);
    // The lambda holds its own copy of the settings, so it may outlive this object. The port map
    // is loaded at each call, not now, so its errors also appear only then.
    config.portMap = [settings = *this] { return settings.portMap(); };
    config.databaseFolder = databaseFolder;
    return config;
}

} // namespace kiv
