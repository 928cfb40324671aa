/*
 * Builds the paths of the user's settings, data and fonts from the platform's standard folders,
 * and searches for the folder the fonts are read from. Nothing is created here; a path may name
 * something that does not exist yet.
 */
#include "UserFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kiv {
namespace {

// The generic location does not include the application's name, so the folder is added here and
// the path is the same whether or not an application object exists.
QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kivmeter");
}

} // namespace

QString UserFiles::settingsFile() {
    return configFolder() + QStringLiteral("/kivmeter.ini");
}

QString UserFiles::portsFile() {
    return configFolder() + QStringLiteral("/ports.ini");
}

QString UserFiles::databaseFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kivmeter");
}

QString UserFiles::userFontFolder() {
    return databaseFolder() + QStringLiteral("/fonts");
}

QStringList UserFiles::fontFolders() {
    QStringList list{userFontFolder()};
    // The program's own folder is known only once an application object exists; without one these
    // places are left out.
    if (QCoreApplication::instance() != nullptr) {
        // The build tree and an installation both keep generated data in
        // ../share/kivmeter beside bin/.
        list << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../share/kivmeter/fonts"));
#ifdef Q_OS_WIN
        // The Windows package keeps them in a folder beside the program.
        list << QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
#endif
    }
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        list << dir + QStringLiteral("/kivmeter/fonts");
    }
    // The system's list usually begins with the user's own data folder, already first here. The
    // earlier of two equal entries stays, so the order of search is kept.
    list.removeDuplicates();
    return list;
}

FontFolder UserFiles::locateFonts() {
    for (const QString& dir : fontFolders()) {
        FontFolder folder(dir);
        if (folder.complete()) {
            return folder;
        }
    }
    return FontFolder(userFontFolder());
}

} // namespace kiv
