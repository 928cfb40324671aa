#pragma once

#include "serial/Win32Comm.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace kiv::test {

// The Win32 calls of one port as a driver would answer them, with what each
// call was given kept for the test. A driver that does not keep a setting,
// modem lines, another holder of the port and an unplugged adapter are set here.
class FakeWin32Comm : public Win32Comm {
public:
    // The ports that exist, by the name CreateFileA is given.
    QList<QByteArray> ports{QByteArrayLiteral("\\\\.\\COM1")};
    // The last error of the call that fails.
    DWORD openError = ERROR_FILE_NOT_FOUND;
    bool held = false; // another program has the port
    bool setupFails = false;
    bool setStateFails = false;
    // What the driver keeps of a block it is given; the identity when unset.
    std::function<void(DCB&)> driverKeeps;
    DWORD modemStatus = 0;
    bool modemFails = false;
    bool unplugged = false;
    DWORD lineErrors = 0;
    QByteArray input;
    DWORD outputQueued = 0;

    // What was asked.
    QByteArray openedName;
    DWORD openAccess = 0, openShare = 0, openDisposition = 0, openFlags = 0;
    DWORD inQueue = 0, outQueue = 0;
    QList<DWORD> purges;
    QList<DWORD> escapes;
    std::optional<COMMTIMEOUTS> timeouts;
    QList<DWORD> writeTimeouts;
    QByteArray written;
    DCB state{};
    int opens = 0, closes = 0;

    FakeWin32Comm();

    HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, DWORD disposition,
                       DWORD flags) override;
    BOOL SetupComm(HANDLE port, DWORD inQueue, DWORD outQueue) override;
    BOOL PurgeComm(HANDLE port, DWORD flags) override;
    BOOL GetCommState(HANDLE port, DCB* dcb) override;
    BOOL SetCommState(HANDLE port, DCB* dcb) override;
    BOOL SetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts) override;
    BOOL ReadFile(HANDLE port, void* into, DWORD size, DWORD* read) override;
    BOOL WriteFile(HANDLE port, const void* from, DWORD size, DWORD* sent) override;
    BOOL EscapeCommFunction(HANDLE port, DWORD function) override;
    BOOL GetCommModemStatus(HANDLE port, DWORD* status) override;
    BOOL ClearCommError(HANDLE port, DWORD* errors, COMSTAT* status) override;
    BOOL CloseHandle(HANDLE port) override;
    DWORD GetLastError() override { return lastError_; }

    // The flags word of the block the driver holds.
    std::uint32_t flags() const;

private:
    BOOL fail(DWORD error);
    DWORD lastError_ = 0;
};

} // namespace kiv::test
