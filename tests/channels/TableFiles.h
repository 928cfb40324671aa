#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kiv::test {

// Runs body where file permissions hold: in a child process as an unprivileged
// user when the tests run as root (root is never refused a write). Returns
// body's result, or -1 when the child did not end normally.
int withoutPrivileges(const std::function<int()>& body);

// The parameter lines of a connection to folder, as ChannelTable sets them.
QStringList pathLines(const QString& folder);

} // namespace kiv::test
