/*
 * Decides whether the texts waiting for a channel would change anything, compared with either the
 * table's row or the record of earlier writes. A field without a text never counts as a
 * difference.
 */
#include "TextsToWrite.h"

#include "common/TextRules.h"

namespace kiv {

void TextsToWrite::setText(FieldKind field, const QByteArray& text) {
    texts.of(field) = text.isEmpty() ? std::nullopt : std::optional<QByteArray>(text);
}

bool TextsToWrite::differsFrom(const ChannelRow& stored) const {
    const auto differs = [](const std::optional<QByteArray>& text, const QByteArray& storedText) {
        return text && trimControl(*text) != storedText;
    };
    return differs(texts.name, stored.name) || differs(texts.unit, stored.unit) ||
           texts.printUnit.has_value();
}

bool TextsToWrite::differsFrom(const WrittenChannel& written, DisplayModel model) const {
    if (!texts.any()) {
        return false;
    }
    // Another model differs even when every text is equal. A record without a model does not
    // differ for that alone, and the texts decide.
    if (written.model && *written.model != model) {
        return true;
    }
    // Stored as a run stores them: the name and unit trimmed, the print unit as sent.
    const auto differs = [](const std::optional<QByteArray>& text,
                            const std::optional<QByteArray>& held, bool trimmed) {
        return text && (!held || (trimmed ? trimControl(*text) : *text) != *held);
    };
    // A text given for a field that the record lacks differs, even an empty one.
    return differs(texts.name, written.texts.name, true) ||
           differs(texts.unit, written.texts.unit, true) ||
           differs(texts.printUnit, written.texts.printUnit, false);
}

} // namespace kiv
