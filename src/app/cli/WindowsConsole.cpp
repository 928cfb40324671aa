/*
 * Rebuilds argc and argv from the wide command line, makes both output streams binary and switches
 * the console to UTF-8; the destructor puts the former code pages back. argv then points into this
 * object's members, so the object must outlive its use.
 */
#include "WindowsConsole.h"

#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace kiv {

WindowsConsole::WindowsConsole(int& argc, char**& argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            arguments_.push_back(QString::fromWCharArray(wide[i]).toUtf8());
        }
        LocalFree(wide);
        for (QByteArray& argument : arguments_) {
            pointers_.push_back(argument.data());
        }
        pointers_.push_back(nullptr);
        argc = count;
        argv = pointers_.data();
    }
    // The bytes written are the bytes meant, with the line ends of other systems.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    DWORD processes[2];
    // A count of 1 means that no other process, such as a shell, shares the console.
    if (argc < 2 && GetConsoleProcessList(processes, 2) == 1) {
        FreeConsole();
        return;
    }
    inputCodePage_ = GetConsoleCP();
    outputCodePage_ = GetConsoleOutputCP();
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
}

WindowsConsole::~WindowsConsole() {
    // Still 0 when the console was let go, and then nothing is put back.
    if (outputCodePage_ != 0) {
        SetConsoleCP(inputCodePage_);
        SetConsoleOutputCP(outputCodePage_);
    }
}

} // namespace kiv
