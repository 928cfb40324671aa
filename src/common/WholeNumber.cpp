/*
 * Checks the form by pattern, then the range in 64 bits.
 */
#include "WholeNumber.h"

#include <QRegularExpression>

namespace kiv {

std::optional<int> parseWholeNumber(const QString& text, int low, int high) {
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]{1,10}$"));
    if (!kWhole.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // Ten digits can exceed int, as 9999999999 does, but fit in 64 bits.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace kiv
