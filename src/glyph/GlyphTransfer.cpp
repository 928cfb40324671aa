/*
 * Sends character cells to a meter as a series of write frames of four data bytes each.
 * SendGlyphCell loads a glyph into the work buffer, arranges it for the panel, then builds and
 * transmits one frame after another while stepping the address. The frame area is shared, so each
 * build must be followed by its transmission before the next build. A port and a progress sink
 * must be attached before anything is sent. Failures while sending leave through RunAborted,
 * whereas the loading and formatting helpers show a message and return false.
 */
#include "GlyphTransfer.h"

#include "DeviceNumberSource.h"
#include "GlyphArrangement.h"
#include "ProgressSink.h"
#include "common/Dialogs.h"
#include "common/TextRules.h"
#include "glyph/fonts/FontFile.h"
#include "glyph/fonts/FontRecords.h"
#include "glyph/frame/FramePort.h"
#include "glyph/frame/HexText.h"
#include "glyph/frame/RunAborted.h"
#include "glyph/frame/WriteFrame.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kiv {
namespace {

// The message, and what the operator can act on after it when there is more to say.
QString withDetail(const QString& message, const QString& detail) {
    return detail.isEmpty() ? message : message + u'\n' + detail;
}

// Only marked for translation here; the lookup happens at each use, so it follows the translator
// installed at that time.
constexpr char kOutOfRange[] = QT_TRANSLATE_NOOP("GlyphTransfer", "输入数值超越范围！");
constexpr char kNoReply[] = QT_TRANSLATE_NOOP(
    "GlyphTransfer",
    "出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!");

// The address steps between the frames of a cell.
std::vector<int> frameSteps(GlyphKind kind, DisplayModel model) {
    switch (kind) {
    case GlyphKind::c_lr:
    case GlyphKind::c_ud:
        return {4, 4, 4, 4, 4, 4, 4};
    case GlyphKind::c_mid:
        // Summed up, the frames go to offsets 0, 4, 24, 28, 16, 20, 40 and 44 from the start
        // address; the negative step goes back from 28 to 16.
        return {4, 20, 4, -12, 4, 20, 4};
    case GlyphKind::e_lr:
        // On r_vfd the offsets are 0, 4, 16 and 20, so the second half of the glyph starts 16
        // after the first; other models use 0, 4, 8 and 12.
        return model == DisplayModel::r_vfd ? std::vector<int>{4, 12, 4}
                                            : std::vector<int>{4, 4, 4};
    case GlyphKind::e_ud:
        return {4, 4, 4};
    }
    return {};
}

} // namespace

// Both device number members start at the same source: the reference is what detach() falls back
// to, the pointer is what a build reads. Dialogs and source are held by reference and must outlive
// this object.
GlyphTransfer::GlyphTransfer(Dialogs& dialogs, const DeviceNumberSource& deviceNumber,
                             FontFolder fonts)
    : dialogs_(dialogs), ownDeviceNumber_(deviceNumber), deviceNumber_(&deviceNumber),
      fonts_(std::move(fonts)) {}

void GlyphTransfer::showError(const QString& text) {
    dialogs_.message(text, kMessageCaption, MessageIcon::Error);
}

bool GlyphTransfer::FormatHexWord(std::int32_t value, QByteArray& result) {
    auto text = hexWordText(value);
    if (!text) {
        showError(QCoreApplication::translate("GlyphTransfer", kOutOfRange));
        return false;
    }
    result = *text;
    return true;
}

bool GlyphTransfer::OffsetHexAddress(const QByteArray& addressText, std::int32_t offset,
                                     QByteArray& result) {
    // The address is turned into a number before result is written, so one array may serve as both
    // input and result, as in SendGlyphCell.
    return FormatHexWord(addressValue(addressText) + offset, result);
}

void GlyphTransfer::BuildWriteFrame(const QByteArray& addressText,
                                    const std::array<std::uint8_t, 4>& data) {
    requireAddressText(addressText);
    const auto frame = buffer_.frameArea();
    WriteFrame::start(frame);
    // Read at every build, so that a changed device number counts from the next
    // frame; a text that is no number raises here and leaves only the "@".
    const int device = toInteger(deviceNumber_->deviceNumberText());
    // A refused build only shows the message and does not throw, so the caller carries on to its
    // next step.
    if (!WriteFrame::build(frame, device, addressText, data)) {
        showError(QCoreApplication::translate("GlyphTransfer", kOutOfRange));
    }
}

std::optional<QString>
GlyphTransfer::readHanzi(const QByteArray& characterText,
                         std::array<std::uint8_t, WorkBuffer::kHanziSize>& record) const {
    const FontFile file = FontFile::open(fonts_.hanziFile());
    if (!file.isOpen()) {
        return withDetail(QCoreApplication::translate("GlyphTransfer", "无法打开汉字点阵文件!"),
                          file.problem());
    }
    // Missing bytes count as 0, which keeps an empty or one-byte text from being indexed past its
    // end.
    const auto lead = static_cast<std::uint8_t>(characterText.size() > 0 ? characterText[0] : 0);
    const auto trail = static_cast<std::uint8_t>(characterText.size() > 1 ? characterText[1] : 0);
    // These two lead bytes are refused before any position is worked out, with a message of their
    // own.
    if (lead == 10 || lead == 255) {
        return QCoreApplication::translate("GlyphTransfer", "取汉字时出错!!");
    }
    if (!file.read(hanziReadPosition(lead, trail, fonts_.recordOrder()), record)) {
        return QCoreApplication::translate("GlyphTransfer",
                                           "无法读取汉字点阵!汉字点阵文件可能被破坏!");
    }
    return std::nullopt;
}

std::optional<QString>
GlyphTransfer::readAscii(std::uint8_t code,
                         std::array<std::uint8_t, WorkBuffer::kAsciiSize>& record) const {
    const FontFile file = FontFile::open(fonts_.asciiFile());
    if (!file.isOpen()) {
        return withDetail(QCoreApplication::translate("GlyphTransfer", "无法打开英文点阵文件!"),
                          file.problem());
    }
    // Records follow the byte code directly: code 65 is read at 65 * 16 = 1040. Widening first
    // makes the product 64-bit.
    if (!file.read(std::int64_t{code} * kAsciiRecordSize, record)) {
        return QCoreApplication::translate("GlyphTransfer",
                                           "无法读取字母点阵!汉字点阵文件可能被破坏!");
    }
    return std::nullopt;
}

bool GlyphTransfer::LoadHanziGlyph(const QByteArray& characterText) {
    // Read into a copy: a record that cannot be read whole leaves the area as it was.
    std::array<std::uint8_t, WorkBuffer::kHanziSize> record{};
    if (const auto fault = readHanzi(characterText, record)) {
        // Stored before the dialog is shown, and not cleared by a later successful load, so it is
        // meaningful only after a load has returned false.
        lastGlyphFault_ = *fault;
        showError(*fault);
        return false;
    }
    std::copy(record.begin(), record.end(), buffer_.hanziArea().begin());
    return true;
}

bool GlyphTransfer::LoadAsciiGlyph(std::uint8_t code) {
    std::array<std::uint8_t, WorkBuffer::kAsciiSize> record{};
    if (const auto fault = readAscii(code, record)) {
        lastGlyphFault_ = *fault;
        showError(*fault);
        return false;
    }
    std::copy(record.begin(), record.end(), buffer_.asciiArea().begin());
    return true;
}

bool GlyphTransfer::LoadCellGlyph(const QByteArray& characterText, GlyphKind kind) {
    if (isHanziKind(kind)) {
        return LoadHanziGlyph(characterText);
    }
    return LoadAsciiGlyph(
        static_cast<std::uint8_t>(characterText.isEmpty() ? 0 : characterText[0]));
}

// Uses the same readers as the Load methods, so a check and a real load give the same message for
// the same file state. The record read is thrown away.
std::optional<QString> GlyphTransfer::cellGlyphFault(const QByteArray& characterText,
                                                     GlyphKind kind) const {
    if (isHanziKind(kind)) {
        std::array<std::uint8_t, WorkBuffer::kHanziSize> record{};
        return readHanzi(characterText, record);
    }
    std::array<std::uint8_t, WorkBuffer::kAsciiSize> record{};
    return readAscii(static_cast<std::uint8_t>(characterText.isEmpty() ? 0 : characterText[0]),
                     record);
}

void GlyphTransfer::attach(FramePort& port, ProgressSink& progress) {
    attach(port, progress, ownDeviceNumber_);
}

// Only addresses are stored: port, progress sink and device number source must stay alive until
// detach() or the next attach().
void GlyphTransfer::attach(FramePort& port, ProgressSink& progress,
                           const DeviceNumberSource& deviceNumber) {
    port_ = &port;
    progress_ = &progress;
    deviceNumber_ = &deviceNumber;
}

// Brings back the constructor's device number source, so later builds no longer touch the run's
// one. The progress step and a pending stop request are left as they are.
void GlyphTransfer::detach() {
    port_ = nullptr;
    progress_ = nullptr;
    deviceNumber_ = &ownDeviceNumber_;
}

void GlyphTransfer::SendGlyphCell(DisplayModel model, const QByteArray& addressText,
                                  const QByteArray& characterText, GlyphKind kind) {
    const std::vector<int> steps = frameSteps(kind, model);
    const bool hanzi = isHanziKind(kind);
    // Read again although the run read it before its first frame: the file
    // may have been replaced since.
    if (!LoadCellGlyph(characterText, kind)) {
        throw RunAborted(RunAborted::Reason::GlyphUnreadable);
    }
    if (hanzi) {
        // Of the hanzi kinds only c_ud takes the up-down order; c_mid is arranged like c_lr and
        // differs in its address steps.
        ArrangeHanziGlyph(model, kind == GlyphKind::c_ud ? GlyphDirection::ud : GlyphDirection::lr);
    } else {
        ArrangeAsciiGlyph(model);
    }
    const std::size_t base = hanzi ? WorkBuffer::kHanziStart : WorkBuffer::kAsciiStart;
    QByteArray address = addressText;
    // Runs once more than there are steps, as the last frame has no address after it. The glyph
    // bytes are taken in sequence, four a frame, while only the address jumps: for a hanzi, i = 7
    // sends bytes 28 to 31.
    for (std::size_t i = 0; i <= steps.size(); ++i) {
        const auto glyph = buffer_.bytes().subspan(base + 4 * i, 4);
        BuildWriteFrame(address, {glyph[0], glyph[1], glyph[2], glyph[3]});
        transmitFrame();
        if (i < steps.size()) {
            OffsetHexAddress(address, steps[i], address);
        }
    }
}

void GlyphTransfer::SendPrintUnit(const QByteArray& addressText,
                                  const std::array<std::uint8_t, 4>& data) {
    BuildWriteFrame(addressText, data);
    transmitFrame();
}

// Sends what the frame area holds and returns only if the meter answered; every other outcome
// throws, which ends the cell in the middle of its frames.
void GlyphTransfer::transmitFrame() {
    if (port_ == nullptr || progress_ == nullptr) {
        throw std::logic_error("GlyphTransfer sends without a port");
    }
    // The flag stays set until clearStop(), so every further frame is refused as well.
    if (stopRequested_) {
        throw RunAborted(RunAborted::Reason::Stopped);
    }
    const auto frame = buffer_.frameArea();
    const auto cr = std::find(frame.begin(), frame.end(), std::uint8_t{0x0D});
    // The frame runs up to and including its CR: a CR at index 18 gives 19 bytes. With no CR in
    // the area, just the first byte goes out.
    const qsizetype size = cr == frame.end() ? 1 : cr - frame.begin() + 1;
    const FrameOutcome outcome =
        port_->exchange(QByteArrayView(reinterpret_cast<const char*>(frame.data()), size));
    if (stopRequested_ || outcome.end == FrameOutcome::End::Stopped) {
        // Asked during the wait (the exit button closes the port meanwhile).
        throw RunAborted(RunAborted::Reason::Stopped);
    }
    // The bar moves once a frame, however many tries it took, and before the
    // verdict is told, so an unanswered frame moves it too.
    progress_->advanceProgress(progressStep_);
    // Stopped has already thrown above and is listed only to complete the switch. Late and
    // NoAnswer break out to the exit call below, while LineLost throws without a second message.
    switch (outcome.end) {
    case FrameOutcome::End::Answered:
        return;
    case FrameOutcome::End::LineLost:
        // The port has told the operator.
        throw RunAborted(RunAborted::Reason::LineLost);
    case FrameOutcome::End::Late:
        showError(noReplyText() + u'\n' +
                  QCoreApplication::translate(
                      "GlyphTransfer",
                      "The meter answered %1 ms after the frame had left the port, "
                      "later than the frame wait of %2 ms: it is slower than the "
                      "wait, so the frame was not sent again. Give a longer frame "
                      "wait (--frame-wait-ms, frameWaitMs in kivmeter.ini).")
                      .arg(outcome.lateMs)
                      .arg(outcome.waitMs));
        break;
    case FrameOutcome::End::NoAnswer:
    case FrameOutcome::End::Stopped:
        showError(noReplyText());
        break;
    }
    // Called after the operator has closed the message. The throw below still ends the run when no
    // exit function is set or when it returns.
    if (exit_) {
        exit_();
    }
    throw RunAborted(RunAborted::Reason::NoReply);
}

QString GlyphTransfer::noReplyText() const {
    // An empty text set through setNoReplyMessage() brings the standard message back.
    return noReply_.isEmpty() ? QCoreApplication::translate("GlyphTransfer", kNoReply) : noReply_;
}

void GlyphTransfer::ArrangeHanziGlyph(DisplayModel model, GlyphDirection direction) {
    arrangeHanzi(buffer_.hanziArea(), model, direction);
}

void GlyphTransfer::ArrangeAsciiGlyph(DisplayModel model) {
    arrangeAscii(buffer_.asciiArea(), model);
}

} // namespace kiv
