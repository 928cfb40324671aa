#pragma once

#include "ClientWatch.h"
#include "DisplayMemory.h"
#include "FrameParser.h"
#include "FrameRecord.h"
#include "LinePacer.h"
#include "MeterOptions.h"
#include "SimLine.h"
#include "common/UniqueFd.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <random>

class QSocketNotifier;

namespace kiv::sim {

struct MeterCounters {
    int accepted = 0;
    int otherDevice = 0;
    int badCheck = 0;
    int badCharacter = 0;
    int badLength = 0;
    qint64 noiseBytes = 0;
    int replies = 0; // answers written to the line
    int lost = 0;    // good frames that came while the meter was storing
    int dropped = 0; // good frames that a fault lost on the line
    int splits = 0;  // answers given in two pieces
    int refused() const { return badCheck + badCharacter + badLength; }
};

// A panel meter on a serial line: it takes write frames, stores their bytes
// in its display memory and answers. It runs on the event loop of the thread
// that made it, so a test whose code under test waits in a QEventLoop gets its
// answers during that wait. With a line rate in its options it keeps the
// line's time as a real line would: each byte in is taken, and each byte out
// reaches the far end, no sooner than a character time after the one before.
class MeterSimulator : public QObject {
    Q_OBJECT
public:
    // The log keeps this many records; older ones are dropped in batches.
    static constexpr qsizetype kLogLimit = 50000;

    explicit MeterSimulator(MeterOptions options, QObject* parent = nullptr);
    ~MeterSimulator() override;

    // Serves on a fresh pseudo-terminal; devicePath() is its slave side, the
    // one the program opens. Raises KivError on failure.
    void openPty();
    // Serves on a real serial device, raw in the framing of the options' line
    // at the given speed. Raises KivError on failure.
    void openDevice(const QString& path, int baudRate = 9600);
    void close();
    bool isOpen() const { return line_.valid(); }

    QString devicePath() const { return path_; }
    // The memory of the first device, or of the one given; a device that no
    // frame has reached shows a blank memory.
    const DisplayMemory& memory() const { return memory(options_.device); }
    const DisplayMemory& memory(int device) const;
    const QList<FrameRecord>& frameLog() const { return log_; }
    const MeterCounters& counters() const { return counters_; }
    // Answers scheduled and not yet written.
    int pendingReplies() const { return pendingReplies_; }

    const MeterOptions& options() const { return options_; }
    void setOptions(MeterOptions options);

Q_SIGNALS:
    // Every record as it is logged.
    void frameReceived(const kiv::sim::FrameRecord& record);
    // The meter hung up the line (HangUpAfter) or the device went away.
    void hungUp();

private:
    // A byte on the paced line and when it is through.
    struct TimedByte {
        double atMs;
        char byte;
        bool endsReply = false;
    };
    // A piece of an answer for the unpaced line, due at its time; the one
    // after a split's head is due a gap after the head was written.
    struct AnswerPiece {
        double atMs;
        QByteArray bytes;
        bool endsReply = false;
        int gapAfterMs = 0;
    };

    double nowMs() const;
    void serveOn(SimLine line);
    void startServing();
    void readAvailable();
    void take(QByteArrayView bytes);
    void serveLine();
    void writeDueAnswers();
    void handle(FrameRecord record);
    // Whether the fault loses this good frame on the line.
    bool dropsFrame();
    void answer(int device);
    // False when the line did not take the bytes.
    bool writeReply(const QByteArray& bytes);
    void replyWritten(bool written);
    void hangUp();

    MeterOptions options_;
    FrameParser parser_;
    // Made at a device's first frame: a bus of every number holds no memory it does not use.
    std::map<int, DisplayMemory> memories_;
    std::mt19937 random_;
    // Good frames for the bus's devices, lost ones among them.
    int framesForBus_ = 0;
    QList<FrameRecord> log_;
    MeterCounters counters_;
    int pendingReplies_ = 0;
    QElapsedTimer clock_;
    double busyUntilMs_ = 0;
    // The answers waiting their turn on an unpaced line, written strictly in
    // order: a meter answers one frame at a time.
    QList<AnswerPiece> answers_;
    QTimer answerTimer_;
    // The paced line: what is on its way in each direction, and when the
    // byte that completed the frame in hand was through.
    LinePacer inbound_;
    LinePacer outbound_;
    QList<TimedByte> incoming_;
    QList<TimedByte> outgoing_;
    double takenAtMs_ = 0;
    QTimer lineTimer_;
    QString path_;
    UniqueFd line_;   // the pty master or the device
    UniqueFd holder_; // our own hold on the pty slave, so a peer's close is no hang-up
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<ClientWatch> clients_;
};

} // namespace kiv::sim
