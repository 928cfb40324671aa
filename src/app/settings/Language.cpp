/*
 * Decides which language the program speaks and loads the matching translations into the running
 * application. ofProcess collects the settings file's value and the environment, choose turns them
 * into a choice without reading anything itself, and install acts on that choice. The application
 * object must exist before install, or nothing is loaded.
 */
#include "Language.h"

#include "UserFiles.h"
#include "common/FileKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace kiv {
namespace {

// Takes the bare codes only, in either case and with spaces around them: " ZH " is Chinese, but
// "zh_CN" is no answer and the next source is asked.
std::optional<Language::Choice> named(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == u"zh") {
        return Language::Choice::Chinese;
    }
    if (t == u"en") {
        return Language::Choice::English;
    }
    return std::nullopt;
}

} // namespace

Language::Choice Language::choose(const QByteArray& override, const std::optional<QString>& setting,
                                  const QByteArray& lcAll, const QByteArray& lcMessages,
                                  const QByteArray& lang) {
    if (const auto c = named(QString::fromLatin1(override))) {
        return *c;
    }
    if (setting) {
        if (const auto c = named(*setting)) {
            return *c;
        }
    }
    // The first that is set, as the C library takes them.
    const QByteArray locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // The locale is judged by its beginning: "zh_CN.UTF-8" gives Chinese, "de_DE.UTF-8" English
    // and "C.UTF-8" the program's own texts. With LC_ALL=C and LANG=zh_CN.UTF-8 the result is Own,
    // as LANG is not reached.
    const QByteArray name = locale.toLower();
    if (name.isEmpty() || name == "c" || name == "posix" || name.startsWith("c.")) {
        return Choice::Own;
    }
    return name.startsWith("zh") ? Choice::Chinese : Choice::English;
}

Language::Choice Language::ofProcess() {
    std::optional<QString> setting;
    const QString file = UserFiles::settingsFile();
    // Only a regular file is read: the settings' own check tells of the rest.
    if (QFileInfo::exists(file) && !FileKind::notRegular(file)) {
        const QVariant value =
            QSettings(file, QSettings::IniFormat).value(QStringLiteral("language"));
        if (value.isValid()) {
            setting = value.toString();
        }
    }
    // An unset variable arrives as an empty array, which choose passes over like one set to
    // nothing.
    return choose(qgetenv("KIVMETER_LANG"), setting, qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                  qgetenv("LANG"));
}

QString Language::catalogueFolder() {
    // Installed and in the build tree beside the fonts; in the Windows
    // package beside the program.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString shared = dir + QStringLiteral("/../share/kivmeter/translations");
    return QFileInfo::exists(shared) ? shared : dir + QStringLiteral("/translations");
}

bool Language::install(Choice choice) {
    if (choice == Choice::Own || QCoreApplication::instance() == nullptr) {
        return true;
    }
    const QString code = choice == Choice::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
    // Kept for the life of the process, as the application holds them by pointer.
    static std::unique_ptr<QTranslator> qt;
    static std::unique_ptr<QTranslator> own;
    qt = std::make_unique<QTranslator>();
    // Qt's own folder is tried first, then the program's. Finding neither is no failure: only the
    // texts of Qt itself stay untranslated.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + code, catalogueFolder())) {
        QCoreApplication::installTranslator(qt.get());
    }
    own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("kivmeter_") + code, catalogueFolder())) {
        return false;
    }
    // Installed after Qt's catalogue because Qt asks the translator installed last first, so the
    // program's wording wins where both have a text.
    QCoreApplication::installTranslator(own.get());
    return true;
}

} // namespace kiv
