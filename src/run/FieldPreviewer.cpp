/*
 * Works out a field's display bytes by sending the text into memory. fieldBytes() applies the
 * run's text rules, then lets a GlyphTransfer of its own write the cells to a MemoryPort, which
 * gathers the data of each frame. fieldPicture() renders those bytes. Each call builds its own
 * transfer, dialogs and memory, so previews share no state with a run or with each other.
 */
#include "FieldPreviewer.h"

#include "FieldCheck.h"
#include "FieldSequences.h"
#include "common/Dialogs.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/ProgressSink.h"
#include "glyph/frame/FramePort.h"
#include "glyph/frame/RunAborted.h"
#include "glyph/frame/WriteFrame.h"
#include "render/FieldRenderer.h"

namespace kiv {
namespace {

// Where the pretend field starts. MemoryPort subtracts it again, so the sender and the port must
// use the same value.
constexpr int kBase = 0x1000;

// Keeps the last message instead of showing it.
class QuietDialogs : public Dialogs {
public:
    void message(const QString& text, const QString&, MessageIcon) override { last = text; }
    // There is nobody to ask here, so a prompt counts as cancelled and a confirmation as declined.
    std::optional<QString> prompt(const QString&, const QString&, const QString&, int) override {
        return std::nullopt;
    }
    bool confirm(const QString&, const QString&) override { return false; }
    QString last;
};

// Stores what each frame would write and answers every frame.
class MemoryPort : public FramePort, public ProgressSink {
public:
    bool portOpen() const override { return true; }
    FrameOutcome exchange(QByteArrayView raw) override {
        // A memory answers at once.
        if (const auto frame = WriteFrame::read(raw)) {
            for (int i = 0; i < 4; ++i) {
                // Index of the byte within the field: a frame for address 1010 hex fills bytes 16
                // to 19.
                const int at = frame->address - kBase + i;
                // Keeps a frame outside the field from writing past the array; such a frame is
                // still answered.
                if (at >= 0 && at < 64) {
                    bytes_[static_cast<std::size_t>(at)] = frame->data[static_cast<std::size_t>(i)];
                }
            }
        }
        // Given even when the bytes do not read as a write frame, so the sender never sees a
        // missing reply.
        return {.end = FrameOutcome::End::Answered, .reply = "OK", .tries = 1};
    }
    void advanceProgress(int) override {}

    // Zeroed at the start, so a byte that no frame writes reads as 0.
    FieldPreviewer::FieldBytes bytes_{};
};

} // namespace

std::optional<FieldPreviewer::FieldBytes>
FieldPreviewer::fieldBytes(const FontFolder& fonts, DisplayModel model, FieldKind field,
                           const QByteArray& text, QString* problem) {
    // The run's own rules, so that nothing shows that the run would refuse.
    if (const auto fault = FieldCheck::textFault(field, text)) {
        if (problem != nullptr) {
            *problem = fault->detail;
        }
        return std::nullopt;
    }
    const CellClass cellClass = ClassifyCellText(text);
    QuietDialogs dialogs;
    // The number does not affect the preview: MemoryPort takes only the address and the data from
    // a frame.
    FixedDeviceNumber device(QStringLiteral("0"));
    GlyphTransfer transfer(dialogs, device, fonts);
    MemoryPort memory;
    // The one object serves as both the line and the progress sink.
    transfer.attach(memory, memory);
    try {
        // The transfer takes the address as hex text, here "1000".
        SendFieldCells(transfer, field, model, QByteArray::number(kBase, 16).toUpper(), text,
                       cellClass);
    } catch (const RunAborted&) {
        // The reason was given as a dialog message before the abort, and QuietDialogs kept it.
        if (problem != nullptr) {
            *problem = dialogs.last;
        }
        return std::nullopt;
    }
    return memory.bytes_;
}

std::optional<Bitmap> FieldPreviewer::fieldPicture(const FontFolder& fonts, DisplayModel model,
                                                   FieldKind field, const QByteArray& text,
                                                   QString* problem) {
    // A refused text yields no picture, and problem has been filled by this call.
    const auto bytes = fieldBytes(fonts, model, field, text, problem);
    if (!bytes) {
        return std::nullopt;
    }
    return renderField(*bytes, model, field);
}

} // namespace kiv
