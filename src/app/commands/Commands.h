#pragma once

namespace kiv {

// Each command of the command line takes the raw argv from its own name on,
// so that it can read texts as bytes where it needs to. A QCoreApplication
// exists while it runs. Returns the exit status.
int glyphCommand(int argc, char** argv);
int simulateCommand(int argc, char** argv);
int tableCommand(int argc, char** argv);
int sendCommand(int argc, char** argv);
int restoreCommand(int argc, char** argv);
int applyCommand(int argc, char** argv);
int previewCommand(int argc, char** argv);

// The window, when no command is given.
int windowMode(int argc, char** argv);
int portsCommand(int argc, char** argv);

} // namespace kiv
