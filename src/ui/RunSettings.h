#pragma once

#include "FramePacing.h"

#include <QString>

namespace kiv {

// The settings a user has for runs, in ~/.config/kivmeter/kivmeter.ini, each
// overridable by an environment variable for scripts and tests.
class RunSettings {
public:
    // The wait after every frame: KIVMETER_FRAME_WAIT_MS, else frameWaitMs of
    // the settings file, else the meter's pace of 800 ms.
    static int frameWaitMs();
    // The frame wait as above, with pace (fixed or reply) and minGapMs of the
    // settings file.
    static FramePacing pacing();
    static constexpr int kDefaultFrameWaitMs = 800;
    static QString settingsFile();
};

} // namespace kiv
