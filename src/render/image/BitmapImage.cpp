/*
 * Enlarges a bitmap into an RGB image by mapping each image pixel back to its dot with an integer
 * division by the scale.
 */
#include "BitmapImage.h"

#include "common/KivError.h"

#include <QCoreApplication>

namespace kiv {

QImage BitmapImage::of(const Bitmap& bitmap, int scale) {
    if (scale < 1 || scale > 64) {
        throw KivError(
            QCoreApplication::translate("BitmapImage", "A picture scale runs from 1 to 64, not %1.")
                .arg(scale));
    }
    QImage image(bitmap.width() * scale, bitmap.height() * scale, QImage::Format_RGB32);
    // The seam is the last pixel column and row of each square: at scale 4 it takes px 3, 7, 11
    // and so on, leaving 3 x 3 pixels for the dot.
    const bool seams = scale >= 4;
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            if (seams && (px % scale == scale - 1 || py % scale == scale - 1)) {
                line[px] = kSeamColour;
            } else {
                line[px] = bitmap.lit(px / scale, py / scale) ? kLitColour : kUnlitColour;
            }
        }
    }
    return image;
}

} // namespace kiv
