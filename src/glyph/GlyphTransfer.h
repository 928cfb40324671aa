#pragma once

#include "DisplayModel.h"
#include "FontFolder.h"
#include "FramePacing.h"
#include "GlyphKind.h"
#include "WorkBuffer.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>

namespace kiv {

class Dialogs;
class DeviceNumberSource;
class FramePort;
class ProgressSink;

// Turns characters into write frames in the work buffer: address texts, the
// frame builder, the two font files and the glyph arrangement. Messages go
// through Dialogs; the device number is read from its source at every build.
class GlyphTransfer {
public:
    // Frames outside a run take the device number from deviceNumber.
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
    // The glyph of one cell of the kind: the hanzi of its two bytes, or the
    // single-byte character of its first (0 when it has none).
    bool LoadCellGlyph(const QByteArray& characterText, GlyphKind kind);

    void ArrangeHanziGlyph(DisplayModel model, GlyphDirection direction);
    void ArrangeAsciiGlyph(DisplayModel model);

    // The line and the progress bar that SendGlyphCell and SendPrintUnit use,
    // and, for a run, where its frames take the device number from.
    void attach(FramePort& port, ProgressSink& progress);
    void attach(FramePort& port, ProgressSink& progress, const DeviceNumberSource& deviceNumber);
    void detach();

    void setProgressStep(int step) { progressStep_ = step; }
    int progressStep() const { return progressStep_; }
    // How long each frame waits for its reply; the meter's pace is 800 ms.
    void setPacing(const FramePacing& pacing) { pacing_ = pacing; }
    const FramePacing& pacing() const { return pacing_; }
    // Ends the program after the no-reply message. When it returns (a test, the
    // command line), the sender raises RunAborted instead.
    void setExitFunction(std::function<void()> exitFunction) { exit_ = std::move(exitFunction); }
    // Asks the sender to stop before its next frame.
    void requestStop() { stopRequested_ = true; }
    void clearStop() { stopRequested_ = false; }

    // Writes one character cell of the given kind from the start address.
    // Raises RunAborted when the glyph cannot be read, the meter does not
    // answer, the line was hung up or a stop was asked for.
    void SendGlyphCell(DisplayModel model, const QByteArray& addressText,
                       const QByteArray& characterText, GlyphKind kind);
    // Writes four raw bytes in one frame.
    void SendPrintUnit(const QByteArray& addressText, const std::array<std::uint8_t, 4>& data);

    Dialogs& dialogs() { return dialogs_; }

private:
    void showError(const QString& text);
    void transmitFrame();
    void throwIfPortClosed();

    Dialogs& dialogs_;
    const DeviceNumberSource& ownDeviceNumber_;
    const DeviceNumberSource* deviceNumber_;
    FontFolder fonts_;
    WorkBuffer buffer_;
    FramePort* port_ = nullptr;
    ProgressSink* progress_ = nullptr;
    int progressStep_ = 0;
    FramePacing pacing_;
    std::function<void()> exit_;
    bool stopRequested_ = false;
};

} // namespace kiv
