#pragma once

namespace kiv {

// How a command ends, for scripts.
enum ExitStatus {
    kExitOk = 0,
    kExitFailed = 1,     // a glyph could not be read, or the run was stopped
    kExitRefused = 2,    // an option or a text was refused: nothing was sent
    kExitPortError = 3,  // the port could not be opened or set up, or it was lost
    kExitNoReply = 4,    // the meter did not answer
    kExitTableError = 5, // the channel table could not be read or written, or holds a bad address
};

} // namespace kiv
