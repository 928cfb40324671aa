#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace kiv {

// The small text file beside hzk16 and asc16 that says how the folder's
// records are ordered and where its glyphs come from. UTF-8 lines of
// "key = value"; blank lines and lines that start with '#' or ';' are
// comments, a line without '=' is ignored, keys are not case-sensitive and a
// key given again replaces the earlier value.
class FontDescription {
public:
    static QString fileName() { return QStringLiteral("kivmeter-fonts.conf"); }
    // "own" or "remapped".
    static QString recordsKey() { return QStringLiteral("records"); }

    FontDescription() = default;
    static FontDescription parse(const QByteArray& text);

    std::optional<QString> value(const QString& key) const;
    // Line breaks in the value become spaces, so that it stays on its line.
    void setValue(const QString& key, const QString& value);

    // The file as written: a comment on the records key, then the keys in the
    // order they were first set.
    QByteArray toText() const;

private:
    QList<std::pair<QString, QString>> entries_;
};

} // namespace kiv
