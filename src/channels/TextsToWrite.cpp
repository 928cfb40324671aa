#include "TextsToWrite.h"

#include "common/TextRules.h"

namespace kiv {

bool TextsToWrite::differsFrom(const ChannelRow& stored) const {
    const auto differs = [](const QByteArray& text, const QByteArray& storedText) {
        return !text.isEmpty() && trimControl(text) != storedText;
    };
    return differs(name, stored.name) || differs(unit, stored.unit) || !printUnit.isEmpty();
}

} // namespace kiv
