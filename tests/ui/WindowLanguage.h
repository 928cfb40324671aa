#pragma once

#include "app/settings/Language.h"

#include <QString>
#include <QTranslator>

namespace kiv::test {

// The windows in a language, as the program shows them once it has loaded
// its catalogue and Qt's own at its start; for the life of the object. With
// Language::Choice::Own nothing is loaded: the program's own texts.
class WindowLanguage {
public:
    explicit WindowLanguage(Language::Choice choice);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    // The language KIVMETER_LANG names (zh, en), the program's own texts without it.
    static Language::Choice ofEnvironment();

    // The program's catalogue was found and loaded (nothing to load for Own).
    bool loaded() const { return loaded_; }
    // Qt's own was too: Debian's qt6-translations-l10n has them, the Windows
    // build none of its own.
    bool qtLoaded() const { return qtLoaded_; }
    // What a picture taken in the language adds to its name: "-zh", "-en" or nothing.
    QString suffix() const;

private:
    Language::Choice choice_;
    QTranslator qt_;
    QTranslator own_;
    bool loaded_ = true;
    bool qtLoaded_ = true;
};

} // namespace kiv::test
