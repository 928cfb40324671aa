#pragma once

#include "common/DisplayModel.h"
#include "common/FieldKind.h"
#include "render/Bitmap.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kiv {

class FontFolder;

// What a field's 64 bytes of display memory will hold once a text is sent: the
// real cell sender and field sequences run against a memory instead of a line,
// with no wait, so the preview cannot differ from what the meter gets.
class FieldPreviewer {
public:
    using FieldBytes = std::array<std::uint8_t, 64>;

    // Nothing when the run would refuse the text (empty, no GB2312, too long,
    // a split character) or a glyph cannot be read; problem then says why.
    static std::optional<FieldBytes> fieldBytes(const FontFolder& fonts, DisplayModel model,
                                                FieldKind field, const QByteArray& text,
                                                QString* problem = nullptr);
    // The same as the panel lights it.
    static std::optional<Bitmap> fieldPicture(const FontFolder& fonts, DisplayModel model,
                                              FieldKind field, const QByteArray& text,
                                              QString* problem = nullptr);
};

} // namespace kiv
