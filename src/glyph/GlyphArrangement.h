#pragma once

#include "common/DisplayModel.h"
#include "common/GlyphKind.h"

#include <cstdint>
#include <span>

namespace kiv {

// Rearranges a 16x16 glyph of row bytes in place for the panel model and the
// direction. r_vfd wants 8x8 blocks in column form, c_vfd the left halves of
// the rows, then the right halves. The LCD models leave the area all zero.
void arrangeHanzi(std::span<std::uint8_t, 32> glyph, DisplayModel model, GlyphDirection direction);

// Rearranges an 8x16 glyph in place: column form of its upper and lower block
// on r_vfd; unchanged on any other model.
void arrangeAscii(std::span<std::uint8_t, 16> glyph, DisplayModel model);

} // namespace kiv
