#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kiv {

// A picture of lit and unlit dots, (0, 0) at the top left.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool lit(int x, int y) const;
    void set(int x, int y, bool lit);

    // One line per row, "#" for a lit dot and "." for an unlit one, each line
    // ending in a newline.
    QString toText() const;
    // Each dot as a scale x scale square, lit dots in the glow of a VFD on a
    // dark panel; from scale 4 on a dark seam keeps the dots apart.
    QImage toImage(int scale) const;

    bool operator==(const Bitmap&) const = default;

    static constexpr QRgb kLitColour = 0xff40f0c8;
    static constexpr QRgb kUnlitColour = 0xff1c2422;
    static constexpr QRgb kSeamColour = 0xff0a0d0c;

private:
    int width_;
    int height_;
    std::vector<bool> dots_;
};

} // namespace kiv
