/*
 * Finds the folder that holds the two glyph files. locate() takes an explicit setting or the
 * environment variable as given, and otherwise walks candidates() and tests each folder with
 * complete(). Only the file paths are kept here; the files are not opened.
 */
#include "FontFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kiv {

FontFolder::FontFolder(QString path) : path_(std::move(path)) {}

QString FontFolder::hanziFile() const {
    return QDir(path_).filePath(QStringLiteral("hzk16"));
}
QString FontFolder::asciiFile() const {
    return QDir(path_).filePath(QStringLiteral("asc16"));
}

bool FontFolder::complete() const {
    return QFileInfo(hanziFile()).isFile() && QFileInfo(asciiFile()).isFile();
}

QString FontFolder::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kivmeter/fonts");
}

QStringList FontFolder::candidates() {
    QStringList list{userFolder()};
    // applicationDirPath() needs an application object, so without one this candidate is left out.
    if (QCoreApplication::instance() != nullptr) {
        // The build tree and an installation both keep generated data in
        // ../share/kivmeter beside bin/.
        list << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../share/kivmeter/fonts"));
    }
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        list << dir + QStringLiteral("/kivmeter/fonts");
    }
    // The standard locations normally include the writable one already listed as the user folder.
    // The first occurrence stays, which keeps the user folder in front.
    list.removeDuplicates();
    return list;
}

FontFolder FontFolder::locate(const QString& configured) {
    // An explicit choice is not tested with complete(), so an incomplete folder is kept rather
    // than silently replaced by another.
    if (!configured.isEmpty()) {
        return FontFolder(configured);
    }
    const QString fromEnvironment = qEnvironmentVariable("KIVMETER_FONT_DIR");
    if (!fromEnvironment.isEmpty()) {
        return FontFolder(fromEnvironment);
    }
    for (const QString& dir : candidates()) {
        FontFolder folder(dir);
        if (folder.complete()) {
            return folder;
        }
    }
    return FontFolder(userFolder());
}

} // namespace kiv
