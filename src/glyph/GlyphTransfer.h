#pragma once

#include "FontFolder.h"
#include "WorkBuffer.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace kiv {

class Dialogs;
class DeviceNumberSource;

// Turns characters into write frames in the work buffer: address texts, the
// frame builder, the two font files and the glyph arrangement. Messages go
// through Dialogs; the device number is read from its source at every build.
class GlyphTransfer {
public:
    GlyphTransfer(Dialogs& dialogs, const DeviceNumberSource& deviceNumber, FontFolder fonts);

    WorkBuffer& workBuffer() { return buffer_; }
    const FontFolder& fontFolder() const { return fonts_; }
    void setFontFolder(FontFolder fonts) { fonts_ = std::move(fonts); }

    // Four hex digits of value and "H" into result; on a digit out of range the
    // range message is shown, result is left alone and false returned.
    bool FormatHexWord(std::int32_t value, QByteArray& result);
    // The address text's value plus offset, formatted into result.
    bool OffsetHexAddress(const QByteArray& addressText, std::int32_t offset, QByteArray& result);

    // Lays one write frame into the frame area. A device number out of range
    // shows the range message and leaves a frame without CR; a device-number
    // text that is no whole number raises ConversionError.
    void BuildWriteFrame(const QByteArray& addressText, const std::array<std::uint8_t, 4>& data);

    // Read one glyph into its area. On any failure the font message is shown,
    // the area keeps what it held and false is returned; a record that the file
    // holds only in part counts as a failure too.
    bool LoadHanziGlyph(const QByteArray& characterText);
    bool LoadAsciiGlyph(std::uint8_t code);

    void ArrangeHanziGlyph(const QByteArray& model, const QByteArray& direction);
    void ArrangeAsciiGlyph(const QByteArray& model);

    Dialogs& dialogs() { return dialogs_; }

private:
    void showError(const QString& text);

    Dialogs& dialogs_;
    const DeviceNumberSource& deviceNumber_;
    FontFolder fonts_;
    WorkBuffer buffer_;
};

} // namespace kiv
