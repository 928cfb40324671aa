#pragma once

#include "glyph/fonts/FontFolder.h"

#include <QString>
#include <QStringList>

namespace kiv {

// Where the user's files live. Every path of the program's own files in the
// user's home is made here and handed down as a value; nothing below the
// commands and the window looks them up.
class UserFiles {
public:
    // ~/.config/kivmeter/kivmeter.ini: the pacing.
    static QString settingsFile();
    // ~/.config/kivmeter/ports.ini: which device each COM entry means.
    static QString portsFile();
    // ~/.local/share/kivmeter: the channel table of a new user.
    static QString databaseFolder();
    // ~/.local/share/kivmeter/fonts: the user's own hzk16 and asc16.
    static QString userFontFolder();
    // The user's own font folder first, then the files generated at set-up
    // (beside the program, then in the system's data folders).
    static QStringList fontFolders();
    // The first of fontFolders() that holds both files, otherwise the user's
    // own folder, so that messages name where the files were expected.
    static FontFolder locateFonts();
};

} // namespace kiv
