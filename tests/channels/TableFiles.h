#pragma once

#include "ChannelRow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace kiv::test {

// Runs SQL on a database file through the SQLite C API, as another program would.
void execSql(const QString& path, const QByteArray& sql);
// The value of the first column of the first row, as stored, and its SQLite type.
QByteArray queryBytes(const QString& path, const QByteArray& sql);

// Runs body where file permissions hold: in a child process as an unprivileged
// user when the tests run as root (root is never refused a write). Returns
// body's result, or -1 when the child did not end normally.
int withoutPrivileges(const std::function<int()>& body);

} // namespace kiv::test
