#pragma once

#include "glyph/frame/FramePacing.h"

#include <QString>
#include <QStringList>

namespace kiv::test {

// The pace of a test whose meter answers: on as soon as the answer is
// complete, with a ceiling that no scheduling delay reaches, so that whether a
// frame was answered never depends on how fast a process runs. (A meter that
// stays silent gives the same verdict after any wait; such a test waits a
// moment only.)
inline constexpr int kReplyCeilingMs = 30000;
inline constexpr FramePacing kAnsweredPace{Pace::Reply, kReplyCeilingMs, 0};

// The same pace as kivmeter's options.
inline QStringList answeredPaceOptions() {
    return {QStringLiteral("--pace"), QStringLiteral("reply"), QStringLiteral("--frame-wait-ms"),
            QString::number(kReplyCeilingMs)};
}

} // namespace kiv::test
