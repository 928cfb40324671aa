#pragma once

#include "FieldPreview.h"
#include "common/DisplayModel.h"
#include "common/FieldKind.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

class FontFolder;

// What a preview shows of a field's text, in the operator's words: the dots
// the chosen panel will light, and a tooltip that names the model as its
// entry reads and the font folder in use, or says why nothing can be lit.
// The main window's previews and the table window's show the same.
class PanelPreview {
public:
    struct Look {
        // Nothing when the run would refuse the text or a glyph cannot be read.
        std::optional<FieldPreview::Bitmap> dots;
        QString toolTip;
    };

    // unsent is added to the tooltip: why the field will not be sent, or empty.
    static Look of(const FontFolder& fonts, DisplayModel model, const QString& modelEntry,
                   FieldKind field, const QByteArray& text, const QString& unsent);
    // Shows the look on a preview widget, dimmed for a field that will not be sent.
    static void show(FieldPreview& preview, const Look& look, bool dimmed);
};

} // namespace kiv
