/*
 * Passes each Win32Comm call straight to the Win32 function of the same name, adding null for the
 * arguments that the interface leaves out; no state is kept here.
 */
#include "Win32Comm.h"

namespace kiv {
namespace {

// Synchronous calls on a handle opened without FILE_FLAG_OVERLAPPED.
class SystemComm : public Win32Comm {
public:
    HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, DWORD disposition,
                       DWORD flags) override {
        // The null security attributes keep child processes from inheriting the handle.
        return ::CreateFileA(name, access, share, nullptr, disposition, flags, nullptr);
    }
    BOOL SetupComm(HANDLE port, DWORD inQueue, DWORD outQueue) override {
        return ::SetupComm(port, inQueue, outQueue);
    }
    BOOL PurgeComm(HANDLE port, DWORD flags) override { return ::PurgeComm(port, flags); }
    BOOL GetCommState(HANDLE port, DCB* dcb) override { return ::GetCommState(port, dcb); }
    BOOL SetCommState(HANDLE port, DCB* dcb) override { return ::SetCommState(port, dcb); }
    BOOL SetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts) override {
        return ::SetCommTimeouts(port, timeouts);
    }
    BOOL ReadFile(HANDLE port, void* into, DWORD size, DWORD* read) override {
        // Without an OVERLAPPED the call returns only when the read has ended, so the port's
        // time-outs decide how long the thread is held.
        return ::ReadFile(port, into, size, read, nullptr);
    }
    BOOL WriteFile(HANDLE port, const void* from, DWORD size, DWORD* written) override {
        return ::WriteFile(port, from, size, written, nullptr);
    }
    BOOL EscapeCommFunction(HANDLE port, DWORD function) override {
        return ::EscapeCommFunction(port, function);
    }
    BOOL GetCommModemStatus(HANDLE port, DWORD* status) override {
        return ::GetCommModemStatus(port, status);
    }
    BOOL ClearCommError(HANDLE port, DWORD* errors, COMSTAT* status) override {
        return ::ClearCommError(port, errors, status);
    }
    BOOL CloseHandle(HANDLE port) override { return ::CloseHandle(port); }
    // The code belongs to the calling thread and later calls may overwrite it, so ask right after
    // the failure.
    DWORD GetLastError() override { return ::GetLastError(); }
};

} // namespace

Win32Comm& Win32Comm::system() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static SystemComm calls;
    return calls;
}

} // namespace kiv
