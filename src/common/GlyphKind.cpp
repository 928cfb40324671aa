/*
 * Turns a glyph kind into the text of its enumerator's name; a value outside the enumeration gives
 * an empty array.
 */
#include "GlyphKind.h"

namespace kiv {

QByteArray glyphKindCode(GlyphKind kind) {
    switch (kind) {
    case GlyphKind::c_lr:
        return QByteArrayLiteral("c_lr");
    case GlyphKind::c_ud:
        return QByteArrayLiteral("c_ud");
    case GlyphKind::c_mid:
        return QByteArrayLiteral("c_mid");
    case GlyphKind::e_lr:
        return QByteArrayLiteral("e_lr");
    case GlyphKind::e_ud:
        return QByteArrayLiteral("e_ud");
    }
    return {};
}

} // namespace kiv
