#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace kiv::test {

// Paradox tables written by pxlib, an implementation independent of ours.
struct ParadoxColumn {
    QByteArray name;
    char type;  // pxlib's field type code
    int length; // pxlib's field length
};

// A value per column: a number, a text (bytes as stored), or empty.
using ParadoxValue = std::variant<std::monostate, long, double, QByteArray>;

bool writeParadox(const QString& path, const QList<ParadoxColumn>& columns,
                  const QList<QList<ParadoxValue>>& records);

// The channel table's columns with td of the given pxlib type and length.
QList<ParadoxColumn> channelColumns(char tdType, int tdLength);

} // namespace kiv::test
