#pragma once

#include "WorkBuffer.h"
#include "common/DisplayModel.h"
#include "common/GlyphKind.h"
#include "glyph/fonts/FontFolder.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kiv {

class Dialogs;
class DeviceNumberSource;
class FramePort;
class ProgressSink;

// The cell sender: reads a character's glyph from the font folder into the
// work buffer, arranges it for the panel and writes it frame by frame, each
// built in the buffer's frame area and sent through the frame port with its
// reply check. Messages go through Dialogs; the device number is read from its
// source at every build; the frame port keeps its own pace.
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
    // The font message of the last glyph that could not be read.
    const QString& lastGlyphFault() const { return lastGlyphFault_; }
    // Why that glyph cannot be read, in the font message's words; nothing when
    // it can. Shows nothing and leaves the areas alone, so that many cells can
    // be checked and their faults told together.
    std::optional<QString> cellGlyphFault(const QByteArray& characterText, GlyphKind kind) const;

    void ArrangeHanziGlyph(DisplayModel model, GlyphDirection direction);
    void ArrangeAsciiGlyph(DisplayModel model);

    // The line and the progress bar that SendGlyphCell and SendPrintUnit use,
    // and, for a run, where its frames take the device number from.
    void attach(FramePort& port, ProgressSink& progress);
    void attach(FramePort& port, ProgressSink& progress, const DeviceNumberSource& deviceNumber);
    void detach();

    void setProgressStep(int step) { progressStep_ = step; }
    int progressStep() const { return progressStep_; }
    // Ends the program after the no-reply message. When it returns (a test, the
    // command line), the sender raises RunAborted instead.
    void setExitFunction(std::function<void()> exitFunction) { exit_ = std::move(exitFunction); }
    const std::function<void()>& exitFunction() const { return exit_; }
    // The message for a frame that no try got an answer to; the system's own
    // unless told (a batch that goes on has its own).
    void setNoReplyMessage(QString text) { noReply_ = std::move(text); }
    // Asks the sender to stop before its next frame.
    void requestStop() { stopRequested_ = true; }
    void clearStop() { stopRequested_ = false; }
    bool stopRequested() const { return stopRequested_; }

    // Writes one character cell of the given kind from the start address.
    // Raises RunAborted when the glyph cannot be read, the meter does not
    // answer, the line was hung up or a stop was asked for.
    void SendGlyphCell(DisplayModel model, const QByteArray& addressText,
                       const QByteArray& characterText, GlyphKind kind);
    // Writes four raw bytes in one frame.
    void SendPrintUnit(const QByteArray& addressText, const std::array<std::uint8_t, 4>& data);

private:
    // Each reads one record into the array given; the font message when it cannot.
    std::optional<QString>
    readHanzi(const QByteArray& characterText,
              std::array<std::uint8_t, WorkBuffer::kHanziSize>& record) const;
    std::optional<QString>
    readAscii(std::uint8_t code, std::array<std::uint8_t, WorkBuffer::kAsciiSize>& record) const;
    void showError(const QString& text);
    void transmitFrame();
    QString noReplyText() const;

    Dialogs& dialogs_;
    const DeviceNumberSource& ownDeviceNumber_;
    const DeviceNumberSource* deviceNumber_;
    FontFolder fonts_;
    WorkBuffer buffer_;
    FramePort* port_ = nullptr;
    ProgressSink* progress_ = nullptr;
    int progressStep_ = 0;
    std::function<void()> exit_;
    QString noReply_;
    QString lastGlyphFault_;
    bool stopRequested_ = false;
};

} // namespace kiv
