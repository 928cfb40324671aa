#pragma once

#include "glyph/frame/FramePacing.h"
#include "serial/PortMap.h"

#include <QString>
#include <functional>

namespace kiv {

// The settings a session works with, made once by its caller from wherever
// they come from: the window and the commands read the user's files, the
// environment and the options; tests and the benchmark give them as values.
struct RunConfig {
    FramePacing pacing;
    // The folder that holds hzk16 and asc16.
    QString fontFolder;
    // Asked at each open of a port, so that an entry changed meanwhile counts.
    std::function<PortMap()> portMap = [] { return PortMap(); };
    // The folder of a new user's channel table, which the folder prompt offers.
    QString defaultDatabaseFolder;
    // The folder of the channel table; empty keeps the default one.
    QString databaseFolder;
};

} // namespace kiv
