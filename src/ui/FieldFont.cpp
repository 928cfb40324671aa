/*
 * Puts a fixed, ordered list of families on a copy of the given font, keeping its size and weight.
 */
#include "FieldFont.h"

#include <QStringList>

namespace kiv {

QFont FieldFont::of(const QFont& base) {
    static const QStringList families = {
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    QFont font = base;
    font.setFamilies(families);
    return font;
}

} // namespace kiv
