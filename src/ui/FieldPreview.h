#pragma once

#include <QImage>
#include <QWidget>
#include <array>

namespace kiv {

// What one 32x16 field of the panel shows, drawn at twice its size: lit dots
// bright on a dark face, unlit dots faint, so that the shape reads as on the
// meter. Dimmed, the lit dots glow only faintly.
class FieldPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 16;
    static constexpr int kScale = 2;
    // Row by row from the top left; true is a lit dot.
    using Bitmap = std::array<bool, kColumns * kRows>;

    static const QColor kLit;
    static const QColor kUnlit;
    // Lit dots of a field that will not be sent.
    static const QColor kDimmedLit;

    explicit FieldPreview(QWidget* parent = nullptr);

    // The dots as the widget draws them, for a view that shows previews of its own.
    static QImage image(const Bitmap& bitmap, bool dimmed);

    const Bitmap& bitmap() const { return bitmap_; }
    bool dimmed() const { return dimmed_; }
    QSize sizeHint() const override { return {kColumns * kScale, kRows * kScale}; }

public Q_SLOTS:
    void setBitmap(const Bitmap& bitmap);
    void clear();
    void setDimmed(bool dimmed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bitmap bitmap_{};
    bool dimmed_ = false;
};

} // namespace kiv
