#pragma once

#include "OptionPortChoices.h"
#include "StopSignals.h"
#include "TerminalDialogs.h"
#include "TerminalLine.h"
#include "run/Batch.h"
#include "run/FixedRunInputs.h"
#include "run/MeterSession.h"
#include "run/RunOutcome.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kiv {

class CommandOptions;
class TerminalRunView;

// The display-setting runs of `send`, `restore` and `apply`: a session built
// from the user's settings and the options, the channel table connected and
// the port opened as the window would, each run reported on the terminal with
// its exit status. From the moment the table is open, SIGINT, SIGTERM and
// SIGHUP stop the run, as the window's 退出 does: before the first frame
// nothing is sent (also when the signal came while a check blocked), later
// the run stops between two frames, the port closes and the field in
// progress is not stored. A dry run (--dry-run) checks the same, opens no
// port and shows the frames instead.
class TerminalRun {
public:
    // Whether --model and --device must be given (send, restore) or are
    // defaults for the rows of a sheet (apply).
    enum class Choices { Required, Defaults };

    // The options that send, restore and apply share, besides their own.
    static void addOptions(CommandOptions& options);
    // Raises UsageError for a refused option or setting.
    explicit TerminalRun(const CommandOptions& options, Choices choices = Choices::Required);

    // The exit status of a run that ended so.
    static int statusOf(RunOutcome outcome);

    bool dryRun() const { return dryRun_; }
    // The model and device number the options give, when they give them.
    std::optional<DisplayModel> model() const { return model_; }
    std::optional<int> device() const { return device_; }

    // Connects the table and, unless openPort is false, opens the port:
    // kExitOk, or the status to end with when either fails. A table that
    // cannot be read is told by the system's message and then by the reason.
    int start(bool openPort = true);
    // Opens the port, unless this is a dry run: kExitOk or the status to end with.
    int openPort();
    // One run of the given fields for the chosen model and device; its status.
    // After a stop signal, 1 without a run. A dry run's frames are shown.
    int runOnce(FixedRunInputs inputs);
    // The batch, with a progress bar across all its frames: kExitOk when
    // result tells how it ended; otherwise the status to end with (an error
    // that escaped it, or a stop before its first frame).
    int runBatch(const Batch& batch, BatchResult& result);

    // The frames of the whole command's runs, for the progress that stderr
    // off a terminal (a pipe, a log, a journal) gets a line of after each
    // channel; without it a run counts its own. Each line tells the channel,
    // what was written, the frames so far and the time left.
    void planFrames(int frames) { plannedFrames_ = frames; }
    // "name "温度", unit "℃"": the texts as messages quote them.
    static QString fieldsText(const ChannelTexts& texts);

    // Shows frames that a dry run made, under a heading, and keeps them for
    // --frames.
    void showFrames(const QString& heading, const QList<QByteArray>& frames);
    // Frames that went out so far and how many of them took more than one try.
    int framesSent() const { return framesSent_; }
    int retriedFrames() const { return retriedFrames_; }
    // "3 of 33 frames were sent again (--retries 2)", or nothing when no
    // retries were asked for.
    QString retriedText() const;

    // At the command's end: writes the frames of a dry run to --frames FILE.
    // The status to end with: status, or 1 for a 0 when the file could not be
    // written.
    int finish(int status);

    // The signal that stopped the runs, 0 while none did.
    int stoppedBy() const { return stoppedBy_; }
    // "stopped by SIGTERM"
    QString stopText() const;

    MeterSession& session() { return *session_; }
    TerminalDialogs& dialogs() { return dialogs_; }

private:
    void watchStopSignals();
    // Takes a stop signal that came while no event loop ran; whether one did.
    bool takeStop();
    // Whether a run's first frame was reached, and a stop taken just before it.
    struct FirstFrame {
        bool reached = false;
        bool stoppedFirst = false;
    };
    void watchFirstFrame(TerminalRunView& view, FirstFrame& first);
    // Runs send() under the standard error report: the status of an error
    // that escaped it, or nothing when it returned.
    std::optional<int> guardedSend(const std::function<void()>& send, FirstFrame& first);
    // Says on stderr what the stop left behind.
    void reportStop(bool fieldUnderWay) const;
    // Counts the frames of the run just ended from the frame log.
    void countFrames();
    // Off a terminal, the line of a channel that has ended.
    void tellProgress(const QString& channel, const QString& result);

    TerminalLine line_;
    TerminalDialogs dialogs_{line_};
    std::unique_ptr<MeterSession> session_;
    OptionPortChoices ports_;
    std::optional<DisplayModel> model_;
    std::optional<int> device_;
    bool trace_ = false;
    bool retriesFromOption_ = false;
    bool dryRun_ = false;
    QString framesFile_;
    QList<QByteArray> dryFrames_;
    std::unique_ptr<StopSignals> stopSignals_;
    int stoppedBy_ = 0;
    // Whether a run of this command has sent a frame.
    bool sentAny_ = false;
    int framesSent_ = 0;
    int retriedFrames_ = 0;
    // The progress off a terminal: the frames planned and done, the time since the first.
    bool progressLines_ = false;
    int plannedFrames_ = 0;
    int framesDone_ = 0;
    QElapsedTimer sendingFor_;
};

} // namespace kiv
