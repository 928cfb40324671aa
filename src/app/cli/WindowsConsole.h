#pragma once

#include <QByteArray>
#include <vector>

namespace kiv {

// The program's start on Windows. The C runtime hands main its arguments in
// the system's code page, which loses every character outside it; they are
// taken again from the system's UTF-16 command line as UTF-8 instead, and the
// console reads and writes UTF-8 while the program runs, so that the command
// line sees what it sees on a UTF-8 terminal elsewhere. Started for the window
// alone in a console of its own (from the Start menu), it lets that console go.
class WindowsConsole {
public:
    WindowsConsole(int& argc, char**& argv);
    ~WindowsConsole();
    WindowsConsole(const WindowsConsole&) = delete;
    WindowsConsole& operator=(const WindowsConsole&) = delete;

private:
    std::vector<QByteArray> arguments_;
    std::vector<char*> pointers_;
    unsigned inputCodePage_ = 0;
    unsigned outputCodePage_ = 0;
};

} // namespace kiv
