#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace kiv {

// Watches Qt's messages while the window's platform starts (the QApplication
// is made). A platform that cannot start is fatal to Qt, which aborts; here
// the process ends instead with the no-desktop message, Qt's own words as its
// detail, and status 1. Meanwhile Qt's messages are held back, and they go on
// to the handler before once the platform has started.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Qt's message handler is one function for the process; it finds the watcher here.
    static PlatformStart* active_;

    QtMessageHandler previous_;
    QList<Held> held_;
};

} // namespace kiv
