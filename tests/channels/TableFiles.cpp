/*
 * Builds the connection parameters for a table folder, and runs a test body where file permissions
 * bind, forking a child and dropping root where needed.
 */
#include "TableFiles.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kiv::test {

QStringList pathLines(const QString& folder) {
    return {QStringLiteral("PATH=") + folder, QStringLiteral("DEFAULT DRIVER=PARADOX"),
            QStringLiteral("ENABLE BCD=FALSE")};
}

int withoutPrivileges(const std::function<int()>& body) {
#ifdef _WIN32
    // Read-only files are read-only to everyone here.
    return body();
#else
    if (geteuid() != 0) {
        return body();
    }
    const pid_t pid = fork();
    if (pid == 0) {
        int result = 99;
        // The group goes first: after setuid the process may no longer change it.
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            try {
                result = body();
            } catch (...) {
                result = 98;
            }
        }
        // _exit ends the child without running the exit handlers and stdio flushes inherited from
        // the parent.
        _exit(result);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
#endif
}

} // namespace kiv::test
