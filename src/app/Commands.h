#pragma once

namespace kiv {

// Each command of the command line takes the raw argv from its own name on,
// so that it can read texts as bytes where it needs to. A QCoreApplication
// exists while it runs. Returns the exit status.
int glyphCommand(int argc, char** argv);
// The port map: list it, set an entry to a device, reset an entry.
int portsCommand(int argc, char** argv);

} // namespace kiv
