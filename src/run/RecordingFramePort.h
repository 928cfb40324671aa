#pragma once

#include "glyph/frame/FramePort.h"

#include <QByteArray>
#include <QList>

namespace kiv {

// The line of a dry run: keeps every frame the cell sender gives it, in order,
// and takes each as answered at once, so that the frames are those a real run
// would send.
class RecordingFramePort : public FramePort {
public:
    bool portOpen() const override { return true; }
    FrameOutcome exchange(QByteArrayView frame) override;

    // The frames as they would go out, CR included.
    const QList<QByteArray>& frames() const { return frames_; }
    void clear() { frames_.clear(); }

private:
    QList<QByteArray> frames_;
};

} // namespace kiv
