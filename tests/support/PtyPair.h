#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace kiv::test {

// A fresh pseudo-terminal: the test holds the master side, the code under
// test opens slavePath() as its serial device. The master is non-blocking.
class PtyPair {
public:
    // Throws std::runtime_error when no pseudo-terminal can be had.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int masterFd() const { return master_; }
    const QString& slavePath() const { return slavePath_; }
    // Hangs the line up for whoever holds the slave side.
    void closeMaster();

    // Writes all of data to the master; false when it could not within the limit.
    bool write(const QByteArray& data,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    // Reads from the master until count bytes have come or the limit has passed.
    QByteArray read(qsizetype count,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    // Everything that can be read from the master at once, without waiting.
    QByteArray drain();

private:
    int master_ = -1;
    QString slavePath_;
};

} // namespace kiv::test
