#pragma once

#include <QString>

namespace kiv {

// A rename that never replaces what is there, and making renames durable.
class FileRename {
public:
    // Renames from to to unless to exists; 0 or the errno.
    static int noReplace(const QString& from, const QString& to);
    // Makes the renames in folder durable.
    static void syncFolder(const QString& folder);
};

} // namespace kiv
