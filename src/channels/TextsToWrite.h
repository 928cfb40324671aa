#pragma once

#include "ChannelRow.h"
#include "WrittenChannel.h"
#include "common/ChannelTexts.h"
#include "common/DisplayModel.h"

#include <QByteArray>

namespace kiv {

// The texts the table window is to write into one channel, and whether the
// channel is ticked for the next batch. A field without a text is not sent.
struct TextsToWrite {
    ChannelTexts texts;
    bool ticked = false;

    bool hasText() const { return texts.any(); }
    // The field's text, empty when none is given.
    QByteArray text(FieldKind field) const { return texts.of(field).value_or(QByteArray()); }
    // Keeps a typed text: an empty one is no text.
    void setText(FieldKind field, const QByteArray& text);

    // Whether writing them would change what the table says the meter shows:
    // a name or unit that, stored as a run stores it (trimmed), is not the
    // one stored. The table keeps no print unit: a print unit given differs.
    bool differsFrom(const ChannelRow& stored) const;
    // Whether writing them would change what the record says the meter
    // shows: a text the record does not hold (the print unit too), or the
    // texts drawn for another panel model.
    bool differsFrom(const WrittenChannel& written, DisplayModel model) const;

    bool operator==(const TextsToWrite&) const = default;
};

} // namespace kiv
