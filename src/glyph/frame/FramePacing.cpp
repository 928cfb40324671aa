/*
 * Converts a pace to its name and back; reading a name is exact and case-sensitive, and an unknown
 * one gives nothing, not a default.
 */
#include "FramePacing.h"

namespace kiv {

QString paceName(Pace pace) {
    return pace == Pace::Reply ? QStringLiteral("reply") : QStringLiteral("fixed");
}

std::optional<Pace> paceFromName(const QString& name) {
    if (name == QLatin1String("fixed")) {
        return Pace::Fixed;
    }
    if (name == QLatin1String("reply")) {
        return Pace::Reply;
    }
    return std::nullopt;
}

} // namespace kiv
