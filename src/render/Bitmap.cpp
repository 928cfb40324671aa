#include "Bitmap.h"

#include "KivError.h"

namespace kiv {

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), dots_(static_cast<std::size_t>(width * height), false) {}

bool Bitmap::lit(int x, int y) const {
    return dots_.at(static_cast<std::size_t>(y * width_ + x));
}

void Bitmap::set(int x, int y, bool lit) {
    dots_.at(static_cast<std::size_t>(y * width_ + x)) = lit;
}

QString Bitmap::toText() const {
    QString out;
    out.reserve((width_ + 1) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            out += lit(x, y) ? u'#' : u'.';
        }
        out += u'\n';
    }
    return out;
}

QImage Bitmap::toImage(int scale) const {
    if (scale < 1 || scale > 64) {
        throw KivError(QStringLiteral("A picture scale runs from 1 to 64, not %1.").arg(scale));
    }
    QImage image(width_ * scale, height_ * scale, QImage::Format_RGB32);
    const bool seams = scale >= 4;
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            if (seams && (px % scale == scale - 1 || py % scale == scale - 1)) {
                line[px] = kSeamColour;
            } else {
                line[px] = lit(px / scale, py / scale) ? kLitColour : kUnlitColour;
            }
        }
    }
    return image;
}

} // namespace kiv
