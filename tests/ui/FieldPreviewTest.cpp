/*
 * Renders the widget into an image with grab() and compares pixels with the colour constants. One
 * test covers dot geometry and clearing, the other dimming; each builds its own preview, so no
 * state carries over.
 */
#include "ui/FieldPreview.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kiv;

TEST(FieldPreview, PaintsEachDotAsATwoByTwoSquareLitOrUnlit) {
    FieldPreview preview;
    EXPECT_EQ(preview.size(), QSize(64, 32));
    FieldPreview::Bitmap bitmap{};
    // Row-major index, 32 dots to a row: (5, 3) gives 101 and (31, 15) gives 511, the last dot.
    const auto dot = [](int x, int y) { return static_cast<std::size_t>(y * 32 + x); };
    bitmap[dot(0, 0)] = true;
    bitmap[dot(31, 15)] = true;
    // Off the diagonal, so swapped axes would show up.
    bitmap[dot(5, 3)] = true;
    preview.setBitmap(bitmap);
    const QImage image = preview.grab().toImage();
    ASSERT_EQ(image.size(), QSize(64, 32));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor expected = bitmap[dot(x, y)] ? FieldPreview::kLit : FieldPreview::kUnlit;
            // Top-left and bottom-right pixels of the dot's square: dot (5, 3) is sampled at (10,
            // 6) and (11, 7).
            for (const QPoint p : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
                ASSERT_EQ(image.pixelColor(p).rgb(), expected.rgb()) << x << "," << y;
            }
        }
    }
    // Dot (0, 0) was lit until here, so an unlit pixel proves the clearing.
    preview.clear();
    EXPECT_EQ(preview.grab().toImage().pixelColor(0, 0).rgb(), FieldPreview::kUnlit.rgb());
}

TEST(FieldPreview, DimmedItPaintsItsLitDotsFaintlyOnTheSameFace) {
    FieldPreview preview;
    FieldPreview::Bitmap bitmap{};
    bitmap[0] = true;
    preview.setBitmap(bitmap);
    preview.setDimmed(true);
    EXPECT_TRUE(preview.dimmed());
    QImage image = preview.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0).rgb(), FieldPreview::kDimmedLit.rgb());
    EXPECT_EQ(image.pixelColor(2, 0).rgb(), FieldPreview::kUnlit.rgb());
    // Between the face and the lit colour, so that the shape still reads.
    const auto brightness = [](const QColor& c) { return c.lightness(); };
    EXPECT_LT(brightness(FieldPreview::kDimmedLit), brightness(FieldPreview::kLit));
    EXPECT_GT(brightness(FieldPreview::kDimmedLit), brightness(FieldPreview::kUnlit));
    // The bitmap isn't set again, so dimming must leave it intact.
    preview.setDimmed(false);
    image = preview.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0).rgb(), FieldPreview::kLit.rgb());
}
