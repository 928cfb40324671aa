#pragma once

#include <QByteArray>

namespace kiv::test {

// A frame as the program builds it, whatever the body holds: "@", the 16
// characters that the check covers, their XOR in upper-case hex, CR.
QByteArray framed(const QByteArray& body);

} // namespace kiv::test
