#pragma once

namespace kiv {

// How a display-setting run ended.
enum class RunOutcome {
    Done,          // every ticked field was sent, and the name and unit stored
    NothingChosen, // no field ticked
    Refused,       // a choice or a field text was refused with its message; nothing sent
    Unsupported,   // an LCD model
    PortClosed,    // the port was not open, or the line was hung up during the run
    NoReply,       // the meter did not answer a frame
    NotStored,     // a field was sent, but its store changed no row: the channel's row
                   // was deleted or renumbered meanwhile
    GlyphFailed,   // a glyph could not be read at its frames (a font file damaged meanwhile)
    Stopped,       // a glyph could not be read before the first frame, or a stop was asked for
    Busy,          // a run is sending already
};

} // namespace kiv
