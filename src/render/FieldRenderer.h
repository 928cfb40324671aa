#pragma once

#include "Bitmap.h"
#include "common/DisplayModel.h"
#include "common/FieldKind.h"

#include <QByteArray>
#include <cstdint>
#include <span>

namespace kiv {

// The 64 bytes of a display field, from its start address, as the panel lights
// them: 32 x 16 dots, read left to right.
//
// r_vfd takes 8x8 quarters in column form (byte j is column j, bit i is row
// i, bit 0 on top). A name is two 16x16 blocks of 32 bytes, each with its
// quarters at +0 top left, +8 top right, +16 bottom left, +24 bottom right,
// which is why a hanzi sent from +8 straddles both blocks. A unit is four 8x16
// strips of 16 bytes, the upper quarter first.
// c_vfd takes both fields as four 8x16 strips of 16 row bytes, bit 7 on the
// left, the top row first.
//
// Raises KivError for the LCD models, whose panels are never written.
Bitmap renderField(std::span<const std::uint8_t, 64> bytes, DisplayModel model, FieldKind kind);

} // namespace kiv
