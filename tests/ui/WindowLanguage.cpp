#include "WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kiv::test {

WindowLanguage::WindowLanguage(Language::Choice choice) : choice_(choice) {
    if (choice == Language::Choice::Own) {
        return;
    }
    const QString code =
        choice == Language::Choice::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
    // The catalogue the build released, and Qt's from the system, as the program finds them.
    const QString built =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/translations");
    loaded_ = own_.load(QStringLiteral("kivmeter_") + code, built);
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&own_);
}

WindowLanguage::~WindowLanguage() {
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}

Language::Choice WindowLanguage::ofEnvironment() {
    // Only the override counts: the tests' own locale is no choice of theirs.
    return Language::choose(qgetenv("KIVMETER_LANG"), std::nullopt, "C", {}, {});
}

QString WindowLanguage::suffix() const {
    switch (choice_) {
    case Language::Choice::Chinese:
        return QStringLiteral("-zh");
    case Language::Choice::English:
        return QStringLiteral("-en");
    case Language::Choice::Own:
        break;
    }
    return {};
}

} // namespace kiv::test
