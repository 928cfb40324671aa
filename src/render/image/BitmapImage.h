#pragma once

#include "render/Bitmap.h"

#include <QImage>

namespace kiv {

// A bitmap as a picture, for the commands that write one: each dot a scale x
// scale square, lit dots in the glow of a VFD on a dark panel; from scale 4 on
// a dark seam keeps the dots apart.
class BitmapImage {
public:
    static constexpr QRgb kLitColour = 0xff40f0c8;
    static constexpr QRgb kUnlitColour = 0xff1c2422;
    static constexpr QRgb kSeamColour = 0xff0a0d0c;

    // Raises KivError for a scale outside 1 to 64.
    static QImage of(const Bitmap& bitmap, int scale);
};

} // namespace kiv
