#pragma once

#include <QString>
#include <QStringList>

namespace kiv {

// The folder that holds the two glyph files hzk16 (16x16 GB2312) and asc16
// (8x16, one record per byte code).
class FontFolder {
public:
    explicit FontFolder(QString path);

    const QString& path() const { return path_; }
    QString hanziFile() const;
    QString asciiFile() const;
    bool complete() const;

    // The folder in use: the configured one when given (else KIVMETER_FONT_DIR),
    // otherwise the first of candidates() that holds both files, otherwise the
    // user's own folder, so that messages name where the files were expected.
    static FontFolder locate(const QString& configured = {});
    // The user's own folder first, then the files generated at set-up.
    static QStringList candidates();
    static QString userFolder();

private:
    QString path_;
};

} // namespace kiv
