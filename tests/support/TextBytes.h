#pragma once

#include <QByteArray>

namespace kiv::test {

// The GB2312 bytes of a text written in the test's source (UTF-8).
QByteArray gb(const char* utf8);

} // namespace kiv::test
