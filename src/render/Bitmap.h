#pragma once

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

    bool operator==(const Bitmap&) const = default;

private:
    int width_;
    int height_;
    std::vector<bool> dots_;
};

} // namespace kiv
