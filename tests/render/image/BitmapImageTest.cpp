/*
 * Checks the enlarged picture of a bitmap: its size, the colours of lit dots, unlit dots and
 * seams, and the range of scales accepted.
 */
#include "render/image/BitmapImage.h"
#include "common/KivError.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace kiv;

TEST(BitmapImage, PictureTellsLitFromUnlit) {
    Bitmap field(32, 16);
    field.set(0, 0, true);
    const QImage image = BitmapImage::of(field, 4);
    ASSERT_EQ(image.size(), QSize(128, 64));
    EXPECT_EQ(image.pixel(0, 0), BitmapImage::kLitColour);
    EXPECT_EQ(image.pixel(4, 0), BitmapImage::kUnlitColour);
    // Pixel (3, 3) is the far corner of the lit dot's own 4x4 square, so the seam is taken out of
    // the dot and adds nothing to the 128x64 size.
    EXPECT_EQ(image.pixel(3, 3), BitmapImage::kSeamColour);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&png, "PNG"));
    // PNG loses no pixels but may load in another format, and images of different formats do not
    // compare equal.
    EXPECT_EQ(QImage::fromData(png.data(), "PNG").convertToFormat(QImage::Format_RGB32), image);
}

TEST(BitmapImage, ScaleRunsFromOneTo64) {
    const Bitmap dot(1, 1);
    EXPECT_EQ(BitmapImage::of(dot, 1).size(), QSize(1, 1));
    EXPECT_EQ(BitmapImage::of(dot, 64).size(), QSize(64, 64));
    EXPECT_THROW(BitmapImage::of(dot, 0), KivError);
    EXPECT_THROW(BitmapImage::of(dot, 65), KivError);
}
