/*
 * Stands in for the Win32 serial calls with plain fields that a test sets beforehand and reads
 * afterwards. Opening a port checks the name and then whether the port is held; later calls ignore
 * the handle and work on one shared state, so the fake models a single port. Reads take from
 * input, writes add to written, and switches such as unplugged or setStateFails turn calls into
 * failures whose code is kept in lastError_.
 */
#include "FakeWin32Comm.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace kiv::test {
namespace {

// Any value CreateFileA can give but INVALID_HANDLE_VALUE.
HANDLE const kPort = reinterpret_cast<HANDLE>(0x1234);

} // namespace

FakeWin32Comm::FakeWin32Comm() {
    // A driver's block as a fresh port holds it: 9600 8N1, its own characters.
    state.DCBlength = sizeof state;
    state.BaudRate = 9600;
    state.ByteSize = 8;
    state.fBinary = 1;
    state.XonLim = 2048;
    state.XoffLim = 512;
    state.XonChar = 0x11;
    state.XoffChar = 0x13;
    state.EofChar = 0x1A;
    state.EvtChar = 0x7E;
}

BOOL FakeWin32Comm::fail(DWORD error) {
    lastError_ = error;
    return FALSE;
}

HANDLE FakeWin32Comm::CreateFileA(LPCSTR name, DWORD access, DWORD share, DWORD disposition,
                                  DWORD flags) {
    openedName = name;
    openAccess = access;
    openShare = share;
    openDisposition = disposition;
    openFlags = flags;
    // An unknown name is reported before a held port, so openError wins when both apply. Only a
    // successful open is counted in opens.
    if (!ports.contains(openedName)) {
        lastError_ = openError;
        return INVALID_HANDLE_VALUE;
    }
    if (held) {
        lastError_ = ERROR_ACCESS_DENIED;
        return INVALID_HANDLE_VALUE;
    }
    ++opens;
    return kPort;
}

BOOL FakeWin32Comm::SetupComm(HANDLE, DWORD in, DWORD out) {
    inQueue = in;
    outQueue = out;
    // The sizes asked for are recorded even when the call is made to fail.
    return setupFails ? fail(ERROR_INVALID_FUNCTION) : TRUE;
}

BOOL FakeWin32Comm::PurgeComm(HANDLE, DWORD flags) {
    purges << flags;
    return TRUE;
}

BOOL FakeWin32Comm::GetCommState(HANDLE, DCB* dcb) {
    *dcb = state;
    return TRUE;
}

BOOL FakeWin32Comm::SetCommState(HANDLE, DCB* dcb) {
    if (setStateFails) {
        return fail(ERROR_INVALID_PARAMETER);
    }
    state = *dcb;
    // Lets a test change what was just set, as a driver that does not take every value would;
    // GetCommState then returns the changed block.
    if (driverKeeps) {
        driverKeeps(state);
    }
    return TRUE;
}

BOOL FakeWin32Comm::SetCommTimeouts(HANDLE, COMMTIMEOUTS* t) {
    timeouts = *t;
    writeTimeouts << t->WriteTotalTimeoutConstant;
    return TRUE;
}

BOOL FakeWin32Comm::ReadFile(HANDLE, void* into, DWORD size, DWORD* read) {
    if (unplugged) {
        return fail(ERROR_OPERATION_ABORTED);
    }
    // Gives at most what is waiting. With no input this is a successful read of 0 bytes, as after
    // a timeout.
    const DWORD n = qMin<DWORD>(size, static_cast<DWORD>(input.size()));
    std::memcpy(into, input.constData(), n);
    input.remove(0, n);
    *read = n;
    return TRUE;
}

BOOL FakeWin32Comm::WriteFile(HANDLE, const void* from, DWORD size, DWORD* sent) {
    if (unplugged) {
        return fail(ERROR_BAD_COMMAND);
    }
    written.append(static_cast<const char*>(from), size);
    *sent = size;
    return TRUE;
}

BOOL FakeWin32Comm::EscapeCommFunction(HANDLE, DWORD function) {
    escapes << function;
    return TRUE;
}

BOOL FakeWin32Comm::GetCommModemStatus(HANDLE, DWORD* status) {
    if (modemFails) {
        return fail(ERROR_BAD_COMMAND);
    }
    *status = modemStatus;
    return TRUE;
}

// Line errors are handed out once and cleared by the same call, so a second query reports none.
BOOL FakeWin32Comm::ClearCommError(HANDLE, DWORD* errors, COMSTAT* status) {
    // An adapter that went away answers no query of its state.
    if (unplugged) {
        return fail(ERROR_BAD_COMMAND);
    }
    *errors = std::exchange(lineErrors, 0);
    *status = COMSTAT{};
    status->cbInQue = static_cast<DWORD>(input.size());
    status->cbOutQue = outputQueued;
    return TRUE;
}

BOOL FakeWin32Comm::CloseHandle(HANDLE) {
    ++closes;
    return TRUE;
}

// The flags are bit-fields, whose offset cannot be taken, so the word is found from BaudRate, the
// four-byte member just before it.
std::uint32_t FakeWin32Comm::flags() const {
    std::uint32_t word = 0;
    std::memcpy(&word, reinterpret_cast<const char*>(&state) + offsetof(DCB, BaudRate) + 4, 4);
    return word;
}

} // namespace kiv::test
