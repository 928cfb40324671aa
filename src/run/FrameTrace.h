#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kiv {

struct FrameExchange;

// How --trace and the window's frame log tell one exchange: when the frame
// was written and had left the port, when each piece of the reply came, and
// the verdict, with the pace in use.
QStringList frameTraceLines(const FrameExchange& exchange);

// Bytes in hex and, quoted, as text: CR as <CR>, other controls as <XX>.
QString hexAndText(const QByteArray& bytes);

} // namespace kiv
