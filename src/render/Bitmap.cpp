/*
 * Keeps the dots row by row in one flat vector, all unlit at first; dot (x, y) is at y * width +
 * x, so (3, 2) in a picture 8 wide is element 19.
 */
#include "Bitmap.h"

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
    // The extra column is room for each row's newline.
    out.reserve((width_ + 1) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            out += lit(x, y) ? u'#' : u'.';
        }
        out += u'\n';
    }
    return out;
}

} // namespace kiv
