/*
 * Turns the text of a font folder's description into an ordered list of keys and values, and back
 * into text. Parsing passes each usable line through setValue, so the rule for repeated keys and
 * the clean-up of values are the same for read and for set entries. Comments in the parsed text
 * are not kept; toText writes its own heading.
 */
#include "FontDescription.h"

namespace kiv {

FontDescription FontDescription::parse(const QByteArray& text) {
    FontDescription description;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            continue;
        }
        // Only the first '=' divides the line, so "a = b=c" gives the key "a" and the value "b=c".
        description.setValue(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return description;
}

std::optional<QString> FontDescription::value(const QString& key) const {
    for (const auto& [k, v] : entries_) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            return v;
        }
    }
    return std::nullopt;
}

void FontDescription::setValue(const QString& key, const QString& value) {
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    for (auto& [k, v] : entries_) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            // A repeated key keeps its first place in the list and only its value changes.
            v = oneLine.trimmed();
            return;
        }
    }
    entries_.append({key.trimmed().toLower(), oneLine.trimmed()});
}

QByteArray FontDescription::toText() const {
    QString text = QStringLiteral(
        "# The kivmeter font folder: how hzk16 orders its records, and where the glyphs of\n"
        "# hzk16 and asc16 come from.\n"
        "#   records = own       every code reads its own record\n"
        "#   records = remapped  C9CF and C8F3 read the records of B2FD and BBD4, as the\n"
        "#                       old font files need\n");
    for (const auto& [k, v] : entries_) {
        text += k + QStringLiteral(" = ") + v + u'\n';
    }
    return text.toUtf8();
}

} // namespace kiv
