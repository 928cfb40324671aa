/*
 * Paints a bitmap of dots as square blocks. The setters store the state and ask Qt for a repaint;
 * paintEvent then builds the whole picture anew through image, which is static and so also serves
 * callers that have no widget.
 */
#include "FieldPreview.h"

#include <QPainter>

namespace kiv {

const QColor FieldPreview::kLit(0x40, 0xf0, 0xc0);
const QColor FieldPreview::kUnlit(0x1c, 0x2c, 0x28);
const QColor FieldPreview::kDimmedLit(0x2e, 0x6e, 0x5c);

FieldPreview::FieldPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    // Qt does not erase the background first, so each paint has to cover the whole widget; the
    // 64x32 picture matches the fixed size exactly.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldPreview::setBitmap(const Bitmap& bitmap) {
    bitmap_ = bitmap;
    update();
}

void FieldPreview::clear() {
    setBitmap(Bitmap{});
}

void FieldPreview::setDimmed(bool dimmed) {
    if (dimmed_ != dimmed) {
        dimmed_ = dimmed;
        update();
    }
}

QImage FieldPreview::image(const Bitmap& bitmap, bool dimmed) {
    QImage picture(kColumns * kScale, kRows * kScale, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), kUnlit);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // The dot at x 3, y 2 has index 2 * 32 + 3 = 67 and fills the pixels from (6, 4) to
            // (7, 5).
            if (bitmap[static_cast<std::size_t>(y * kColumns + x)]) {
                painter.fillRect(x * kScale, y * kScale, kScale, kScale,
                                 dimmed ? kDimmedLit : kLit);
            }
        }
    }
    return picture;
}

void FieldPreview::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawImage(0, 0, image(bitmap_, dimmed_));
}

} // namespace kiv
