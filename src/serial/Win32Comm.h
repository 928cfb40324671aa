#pragma once

#include <windows.h>

namespace kiv {

// The Win32 calls of a serial port, one virtual function each, so that a test
// can stand in for the system where Wine cannot show a behaviour (parity, the
// modem lines, an exclusive open, a driver's errors at an unplug).
class Win32Comm {
public:
    // The system's own calls.
    static Win32Comm& system();

    virtual ~Win32Comm() = default;

    virtual HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, DWORD disposition,
                               DWORD flags) = 0;
    virtual BOOL SetupComm(HANDLE port, DWORD inQueue, DWORD outQueue) = 0;
    virtual BOOL PurgeComm(HANDLE port, DWORD flags) = 0;
    virtual BOOL GetCommState(HANDLE port, DCB* dcb) = 0;
    virtual BOOL SetCommState(HANDLE port, DCB* dcb) = 0;
    virtual BOOL SetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts) = 0;
    virtual BOOL ReadFile(HANDLE port, void* into, DWORD size, DWORD* read) = 0;
    virtual BOOL WriteFile(HANDLE port, const void* from, DWORD size, DWORD* written) = 0;
    virtual BOOL EscapeCommFunction(HANDLE port, DWORD function) = 0;
    virtual BOOL GetCommModemStatus(HANDLE port, DWORD* status) = 0;
    virtual BOOL ClearCommError(HANDLE port, DWORD* errors, COMSTAT* status) = 0;
    virtual BOOL CloseHandle(HANDLE port) = 0;
    virtual DWORD GetLastError() = 0;
};

} // namespace kiv
