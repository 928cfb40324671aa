#pragma once

#include "run/RunConfig.h"
#include "serial/PortMap.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace kiv::test {

// A fresh account's settings, as values: the table in its data folder (or
// not), its own fonts, and a port map the test sets.
class WindowAccount {
public:
    explicit WindowAccount(bool withTable);

    QString folder() const { return home.path() + "/kivmeter"; }
    RunConfig config();

    // A channel table with channel 1 (name 0100, unit 0140, print unit 0180).
    static void makeTable(const QString& folder);
    // The name stored for channel 1.
    QByteArray storedName() const;

    QTemporaryDir home;
    QTemporaryDir fonts;
    PortMap ports;
};

} // namespace kiv::test
