#pragma once

#include "serial/CommTypes.h"
#include "serial/PortMap.h"

#include <QProcessEnvironment>
#include <QString>

namespace kiv {

// The user's port map file (ports.ini): an entry per COM name that the user
// set, over the default map; KIVMETER_PORT_COMn overrides an entry for one run.
class PortsFile {
public:
    explicit PortsFile(QString iniFile);

    const QString& path() const { return path_; }

    // The map in force: the file, then the environment. Raises KivError when
    // the file is there but is not a regular file.
    PortMap load(const QProcessEnvironment& environment) const;
    // Set or remove an entry; KivError when the file cannot be written or is
    // not a regular file.
    void store(TComPortNumber port, const QString& device) const;
    void erase(TComPortNumber port) const;

private:
    QString path_;
};

} // namespace kiv
