/*
 * Builds what a preview shows in one step and puts it on the widget in another. The dots come from
 * FieldPreviewer; when it gives no picture, the look carries a reason in place of dots, and
 * showing that look clears the widget.
 */
#include "PanelPreview.h"

#include "glyph/fonts/FontFolder.h"
#include "run/FieldPreviewer.h"

#include <QCoreApplication>

namespace kiv {

PanelPreview::Look PanelPreview::of(const FontFolder& fonts, DisplayModel model,
                                    const QString& modelEntry, FieldKind field,
                                    const QByteArray& text, const QString& unsent) {
    QString problem;
    const auto lit = FieldPreviewer::fieldPicture(fonts, model, field, text, &problem);
    if (!lit) {
        // Empty text counts as nothing to explain, so the tooltip stays blank and unsent is
        // dropped too.
        return {std::nullopt, text.isEmpty() ? QString() : problem + unsent};
    }
    FieldPreview::Bitmap dots{};
    for (int y = 0; y < FieldPreview::kRows; ++y) {
        for (int x = 0; x < FieldPreview::kColumns; ++x) {
            // Dots lie row by row: x = 3, y = 2 goes to 2 * kColumns + 3.
            dots[static_cast<std::size_t>(y * FieldPreview::kColumns + x)] = lit->lit(x, y);
        }
    }
    const QString order = fonts.recordOrder() == RecordOrder::Own
                              ? QCoreApplication::translate("PanelPreview", "每个字读自己的点阵")
                              : QCoreApplication::translate("PanelPreview", "上、润按旧字库重排");
    return {dots, QCoreApplication::translate("PanelPreview", "%1，字库：%2（%3；%4）")
                          .arg(modelEntry, fonts.path(), order, fonts.recordOrderReason()) +
                      unsent};
}

void PanelPreview::show(FieldPreview& preview, const Look& look, bool dimmed) {
    preview.setDimmed(dimmed);
    if (look.dots) {
        preview.setBitmap(*look.dots);
    } else {
        preview.clear();
    }
    preview.setToolTip(look.toolTip);
}

} // namespace kiv
