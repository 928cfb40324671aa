#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// The language the program speaks. Chinese where the locale's language is
// Chinese, English under any other, and under C, POSIX and C.UTF-8 the
// program's own texts as they always were (the system's Chinese messages,
// their details in English), which scripts match. KIVMETER_LANG and
// language= in kivmeter.ini (zh or en) come before the locale.
class Language {
public:
    enum class Choice { Own, Chinese, English };

    // The choice by the environment's override, the settings file's, then
    // the locale (LC_ALL, else LC_MESSAGES, else LANG). An override that is
    // neither zh nor en is passed over.
    static Choice choose(const QByteArray& override, const std::optional<QString>& setting,
                         const QByteArray& lcAll, const QByteArray& lcMessages,
                         const QByteArray& lang);
    // The same for this process: its environment and the user's kivmeter.ini.
    static Choice ofProcess();

    // Loads the program's catalogue and Qt's own for the choice into the
    // running application (made before); false when the program's could not
    // be loaded, which leaves its own texts.
    static bool install(Choice choice);
    // Where the program's catalogues are: beside the generated fonts.
    static QString catalogueFolder();
};

} // namespace kiv
