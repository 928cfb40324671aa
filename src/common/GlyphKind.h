#pragma once

#include <QByteArray>

namespace kiv {

// The kind of one character cell: a GB2312 character (16x16) sent left to
// right, upside down for a unit, or from the middle of a name on r_vfd; or a
// single-byte character (8x16) left to right or for a unit.
enum class GlyphKind { c_lr, c_ud, c_mid, e_lr, e_ud };

QByteArray glyphKindCode(GlyphKind kind);
inline bool isHanziKind(GlyphKind kind) {
    return kind == GlyphKind::c_lr || kind == GlyphKind::c_ud || kind == GlyphKind::c_mid;
}

// The direction of a hanzi glyph's blocks on r_vfd: a name's, or a unit's.
enum class GlyphDirection { lr, ud };

} // namespace kiv
