/*
 * Carries out meter runs from the command line: options become a session, the table is opened and
 * then the port, one channel or a batch is sent, and each outcome becomes an exit status. The
 * order is constructor, start, openPort unless start did it, any number of runs, then finish. A
 * stop is kept in stoppedBy_, set by the signal connection or by takeStop where no event loop has
 * run; once set it stays, so later runs end before sending. Frame counts add up over the runs and
 * feed the progress lines and the note on retries.
 */
#include "TerminalRun.h"

#include "CommandOptions.h"
#include "ExitStatus.h"
#include "TerminalRunView.h"
#include "TerminalStreams.h"
#include "app/settings/AppSettings.h"
#include "app/settings/UserFiles.h"
#include "channels/DatabaseError.h"
#include "common/ErrorGuard.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "glyph/frame/WriteFrame.h"
#include "run/FrameTrace.h"
#include "serial/ECommError.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace kiv {
namespace {

// Takes the stored settings first and lays the given options over them, so an option left out
// keeps the stored value. A setting that cannot be used is reported as a usage error, like a bad
// option.
RunConfig configFrom(const CommandOptions& o) {
    RunConfig config;
    try {
        config = AppSettings().runConfig(o.value(QStringLiteral("font-dir")),
                                         o.value(QStringLiteral("db-folder")));
        // A port map file that cannot serve is refused with the other
        // settings, not first at the port.
        config.portMap();
    } catch (const UsageError&) {
        // Caught ahead of KivError so that a usage error passes on as it is and is not built anew
        // from its message.
        throw;
    } catch (const KivError& e) {
        throw UsageError(e.message());
    }
    if (o.isSet(QStringLiteral("frame-wait-ms"))) {
        config.pacing.frameWaitMs =
            o.wholeNumber(QStringLiteral("frame-wait-ms"), AppSettings::kFrameWait);
    }
    if (o.isSet(QStringLiteral("pace"))) {
        config.pacing.pace =
            o.oneOf<Pace>(QStringLiteral("pace"), {{QStringLiteral("fixed"), Pace::Fixed},
                                                   {QStringLiteral("reply"), Pace::Reply}});
    }
    if (o.isSet(QStringLiteral("min-gap-ms"))) {
        config.pacing.minGapMs =
            o.wholeNumber(QStringLiteral("min-gap-ms"), AppSettings::kLeastGap);
    }
    if (o.isSet(QStringLiteral("retries"))) {
        config.pacing.retries = o.wholeNumber(QStringLiteral("retries"), AppSettings::kRetries);
    }
    return config;
}

// One frame as a dry run shows it: its text and what it carries.
QString frameLine(qsizetype number, const QByteArray& frame) {
    QByteArray text = frame;
    // A carriage return left in the text would put the cursor back at the start of the line, and
    // the fields added below would be drawn over the frame.
    if (text.endsWith('\r')) {
        text.chop(1);
    }
    QString line = QStringLiteral("%1  %2").arg(number, 5).arg(QString::fromLatin1(text));
    // Device 10, address 300 and the bytes 1 to 4 add "device 0A, address 012C, data 01 02 03 04".
    // A frame that WriteFrame cannot read is listed by its text alone.
    if (const auto parsed = WriteFrame::read(frame)) {
        line +=
            QCoreApplication::translate("TerminalRun", "  device %1, address %2, data %3")
                .arg(QStringLiteral("%1").arg(parsed->device, 2, 16, QLatin1Char('0')).toUpper(),
                     QStringLiteral("%1").arg(parsed->address, 4, 16, QLatin1Char('0')).toUpper(),
                     QString::fromLatin1(
                         QByteArray(reinterpret_cast<const char*>(parsed->data.data()), 4)
                             .toHex(' ')
                             .toUpper()));
    }
    return line;
}

} // namespace

void TerminalRun::addOptions(CommandOptions& o) {
    OptionPortChoices::addOptions(o);
    o.add(QStringLiteral("model"),
          QCoreApplication::translate("TerminalRun", "panel model: r_vfd, c_vfd, r_lcd or c_lcd"),
          QStringLiteral("MODEL"));
    o.add(QStringLiteral("device"),
          QCoreApplication::translate("TerminalRun", "the meter's device number, 0 to 255"),
          QStringLiteral("N"));
    o.add(QStringLiteral("db-folder"),
          QCoreApplication::translate("TerminalRun",
                                      "folder holding Kiv_ChanDisplay.db (default: %1)")
              .arg(UserFiles::databaseFolder()),
          QStringLiteral("DIR"));
    o.add(QStringLiteral("font-dir"),
          QCoreApplication::translate("TerminalRun", "folder holding hzk16 and asc16"),
          QStringLiteral("DIR"));
    // The upper limits for the frame wait and the retries come from the ranges that configFrom
    // checks against, so help and check stay together. The other numbers in these texts are plain
    // words and have to be changed by hand.
    o.add(QStringLiteral("frame-wait-ms"),
          QCoreApplication::translate(
              "TerminalRun",
              "fixed pace: the wait after every frame before its reply is looked at; "
              "reply pace: the longest a reply may take (%1, 1 to %2)")
              .arg(FramePacing::kMeterPaceMs)
              .arg(AppSettings::kFrameWait.high),
          QStringLiteral("MS"));
    o.add(QStringLiteral("pace"),
          QCoreApplication::translate(
              "TerminalRun",
              "fixed: the whole frame wait after every frame, the meter's pace; "
              "reply: the next frame as soon as the meter's reply is complete (fixed)"),
          QStringLiteral("PACE"));
    o.add(QStringLiteral("min-gap-ms"),
          QCoreApplication::translate(
              "TerminalRun", "at least this long from a reply to the next frame, for meters that "
                             "store slowly (0)"),
          QStringLiteral("MS"));
    o.add(QStringLiteral("retries"),
          QCoreApplication::translate(
              "TerminalRun",
              "send a frame without a complete reply again, identical, up to N times, "
              "once the line has been quiet; 0 ends the run at the first unanswered "
              "frame (0, 0 to %1)")
              .arg(AppSettings::kRetries.high),
          QStringLiteral("N"));
    o.add(QStringLiteral("dry-run"),
          QCoreApplication::translate(
              "TerminalRun", "check everything as for a real run, open no port, store nothing, and "
                             "show every frame that would go out"));
    o.add(QStringLiteral("frames"),
          QCoreApplication::translate(
              "TerminalRun", "with --dry-run, also write the frames to FILE, one per line"),
          QStringLiteral("FILE"));
    o.add(QStringLiteral("trace"),
          QCoreApplication::translate(
              "TerminalRun", "show every frame and reply on stderr with their times, every try"));
}

// NothingChosen counts as success, since there was nothing to write. The last three outcomes are
// listed although they only leave the switch: without a default, a compiler can warn when a new
// outcome has no case.
int TerminalRun::statusOf(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Done:
    case RunOutcome::NothingChosen:
        return kExitOk;
    case RunOutcome::Refused:
    case RunOutcome::Unsupported:
        return kExitRefused;
    case RunOutcome::PortClosed:
        return kExitPortError;
    case RunOutcome::NoReply:
        return kExitNoReply;
    case RunOutcome::NotStored:
        return kExitTableError;
    case RunOutcome::GlyphFailed:
    case RunOutcome::Stopped:
    case RunOutcome::Busy:
        break;
    }
    return kExitFailed;
}

// Checks the options before the table or the port is opened; a bad one ends the construction with
// a UsageError. Progress as whole lines is for a real run whose stderr is not a terminal, such as
// a log file.
TerminalRun::TerminalRun(const CommandOptions& o, Choices choices)
    : ports_(o, !o.isSet(QStringLiteral("dry-run"))), trace_(o.isSet(QStringLiteral("trace"))),
      retriesFromOption_(o.isSet(QStringLiteral("retries"))),
      dryRun_(o.isSet(QStringLiteral("dry-run"))),
      progressLines_(!dryRun_ && isatty(STDERR_FILENO) == 0) {
    // When the choices are not required, model and device may stay unset; runOnce then passes on
    // no model and an empty device text.
    if (choices == Choices::Required) {
        o.require(QStringLiteral("model"));
        o.require(QStringLiteral("device"));
    }
    if (o.isSet(QStringLiteral("model"))) {
        model_ = o.model(QStringLiteral("model"), CommandOptions::Models::Any);
    }
    if (o.isSet(QStringLiteral("device"))) {
        device_ = o.wholeNumber(QStringLiteral("device"), 0, 255);
    }
    if (o.isSet(QStringLiteral("frames"))) {
        if (!dryRun_) {
            throw UsageError(
                QCoreApplication::translate("TerminalRun", "--frames goes with --dry-run"));
        }
        framesFile_ = o.fileName(QStringLiteral("frames"));
        try {
            // Refused now, before the table or anything else is touched.
            OutputFile::checkTarget(framesFile_);
        } catch (const KivError& e) {
            throw UsageError(QStringLiteral("--frames: %1").arg(e.message()));
        }
    }
    // A reader of the standard output that goes away (`| head`) is told and
    // stops the runs as a stop signal does; never a death without a word.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Made last, after the checks above, because it reads the settings and may still throw a usage
    // error of its own.
    session_ = std::make_unique<MeterSession>(dialogs_, configFrom(o));
    if (!ports_.devicePath().isEmpty()) {
        session_->setPortPath(ports_.devicePath());
    }
}

// Opens the table, begins to watch for stops and, if asked, opens the port; gives kExitOk or the
// status of what failed. The guarded code sets status wherever it knows the kind of failure. If
// runGuarded reports a failure and status is still empty, the error was of another kind and
// becomes kExitFailed.
int TerminalRun::start(bool openPort) {
    // The table first, then the port, as the window has them.
    std::optional<int> status;
    const bool ok = runGuarded(dialogs_, [&] {
        try {
            const auto tellReason = [this](const QString& reason) {
                dialogs_.message(reason, kMessageCaption, MessageIcon::Error);
            };
            if (!session_->start(tellReason)) {
                status = kExitTableError;
                return;
            }
        } catch (const KivError&) {
            // The error is thrown on after the status is noted, so that runGuarded still shows it.
            status = kExitTableError;
            throw;
        }
        // Only from here: before the table is open (the folder prompt among
        // it) a signal ends the program as usual, and nothing has been sent.
        watchStopSignals();
    });
    if (!ok && !status) {
        status = kExitFailed;
    }
    if (status) {
        return *status;
    }
    if (openPort) {
        return this->openPort();
    }
    // openPort makes this same check at its end; without a port it has to be made here, or a stop
    // that came while the table was opened would go unreported.
    if (takeStop()) {
        reportStop(false);
        return kExitFailed;
    }
    return kExitOk;
}

// Opens the port for a real run; a dry run passes over that part but still answers a stop that has
// come in the meantime. Call it after start, which opens the table and sets up the watch for
// stops.
int TerminalRun::openPort() {
    if (!dryRun_) {
        std::optional<int> status;
        bool openFailed = false;
        const bool ok = runGuarded(dialogs_, [&] {
            // Set before the attempt and cleared only after success, so a false return and an
            // exception both leave the port error behind.
            status = kExitPortError;
            try {
                if (!session_->openPort(ports_)) {
                    return;
                }
            } catch (const ECommError&) {
                // Only this kind of error brings the hint about 'kivmeter ports'; a port refused
                // by a false return ends without it.
                openFailed = true;
                throw;
            }
            status.reset();
        });
        if (!ok && !status) {
            status = kExitFailed;
        }
        if (openFailed) {
            // Advice only a terminal can follow; the window's report stops at the device and why.
            QTextStream(stderr) << QCoreApplication::translate(
                                       "TerminalRun", "'kivmeter ports' shows the port map and "
                                                      "the serial devices present")
                                << Qt::endl;
        }
        if (status) {
            return *status;
        }
    }
    if (takeStop()) {
        reportStop(false);
        return kExitFailed;
    }
    return kExitOk;
}

// Picks the sentence by how far things had come. A stop before the first frame of the first run
// says that nothing was sent; before the first frame of a second run, after one that did send, it
// says nothing more was sent, since sentAny_ spans the runs. The texts are only marked for
// translation here and looked up below.
void TerminalRun::reportStop(bool fieldUnderWay) const {
    const char* what =
        fieldUnderWay ? QT_TRANSLATE_NOOP("TerminalRun", "%1: the port is closed, nothing more "
                                                         "was sent and the field in progress "
                                                         "was not stored")
        : sentAny_
            ? QT_TRANSLATE_NOOP("TerminalRun", "%1: the port is closed and nothing more was sent")
            : QT_TRANSLATE_NOOP("TerminalRun", "%1: the port is closed and nothing was sent");
    QTextStream(stderr) << QCoreApplication::translate("TerminalRun", what).arg(stopText())
                        << Qt::endl;
}

// Needs the session, which both lambdas use. They hold this, so the object must stay where it is
// for as long as the session and the signals may call them.
void TerminalRun::watchStopSignals() {
    stopSignals_ = std::make_unique<StopSignals>(StopSignals::LostOutput::Stops);
    // A check that waits for a table another program has locked gives up as
    // soon as a stop comes.
    session_->setTableWaitGivenUp([this] { return stopSignals_->pending() != 0; });
    QObject::connect(stopSignals_.get(), &StopSignals::stopRequested, [this](int signalNumber) {
        // The first signal is the one named in the report; a later one still stops the session but
        // does not replace it.
        if (stoppedBy_ == 0) {
            stoppedBy_ = signalNumber;
        }
        session_->stop();
    });
}

// Takes a stop that the event loop has not delivered, and tells whether there has been one at all,
// so it stays true after the first. Before watchStopSignals has run it gives false. A pending
// signal goes before lost output when both are there, and is then the one reported.
bool TerminalRun::takeStop() {
    if (stoppedBy_ == 0 && stopSignals_ && stopSignals_->pending() != 0) {
        stoppedBy_ = stopSignals_->pending();
        session_->stop();
    } else if (stoppedBy_ == 0 && stopSignals_ && TerminalStreams::outputLost()) {
        // Lost while SIGPIPE was still ignored, before the table was open.
        stoppedBy_ = StopSignals::kLostOutput;
        session_->stop();
    }
    return stoppedBy_ != 0;
}

// Sets the hook that the view calls ahead of the first frame. It holds first by reference, so both
// callers keep that object alive until the sending is over.
void TerminalRun::watchFirstFrame(TerminalRunView& view, FirstFrame& first) {
    // A stop that came during the checks, which run without the event loop
    // and may block (a table locked by another program), is taken here.
    view.setBeforeFirstFrame([this, &first] {
        first.reached = true;
        // Started once and left running over later runs, because framesDone_ also covers them all
        // and tellProgress sets the one against the other.
        if (!sendingFor_.isValid()) {
            sendingFor_.start();
        }
        first.stoppedFirst = takeStop();
        // A run stopped at this point has sent nothing, and a dry run never does, so neither
        // counts as sending.
        sentAny_ = sentAny_ || (!first.stoppedFirst && !dryRun_);
    });
}

// Runs send and turns an escaping error into a status. An empty result means that no error
// escaped, not that the run succeeded: the outcome is then with whatever send has stored, and the
// caller has to look there.
std::optional<int> TerminalRun::guardedSend(const std::function<void()>& send, FirstFrame& first) {
    std::optional<int> status;
    // An error that escapes is shown as the window shows it; the status says
    // which kind it was.
    const bool ok = runGuarded(dialogs_, [&] {
        try {
            send();
        } catch (const DatabaseError&) {
            // The table's failure under a stop (a lock wait given up for it)
            // is the stop's.
            if (takeStop()) {
                // If the first frame was not reached, the stop came before anything of this run
                // was sent. The error is not thrown on, so no message about the table appears
                // beside the report of the stop.
                first.stoppedFirst = !first.reached;
                status = kExitFailed;
                return;
            }
            status = kExitTableError;
            throw;
        } catch (const ECommError&) {
            status = kExitPortError;
            throw;
        }
    });
    if (!ok && !status) {
        status = kExitFailed;
    }
    return status;
}

QString TerminalRun::stopText() const {
    return QCoreApplication::translate("TerminalRun", "stopped by %1")
        .arg(StopSignals::name(stoppedBy_));
}

// Sends one channel and gives its exit status. The inputs are a copy, so the model and device from
// the options can be put in without changing the caller's.
int TerminalRun::runOnce(FixedRunInputs inputs) {
    // A signal that came while no event loop ran (between two runs) is taken
    // now, before anything is sent.
    if (takeStop()) {
        reportStop(false);
        return kExitFailed;
    }
    inputs.chosenModel = model_;
    inputs.device = device_ ? QString::number(*device_) : QString();
    TerminalRunView view(line_, dryRun_ ? 0 : inputs.frames(), session_->pacing());
    FirstFrame first;
    watchFirstFrame(view, first);
    QTextStream err(stderr);
    const QMetaObject::Connection traced = QObject::connect(
        session_.get(), &MeterSession::frameExchanged, [&](const FrameExchange& e) {
            // Only the first try moves the bar on: a frame sent three times is still one frame of
            // the total.
            if (e.attempt == 1) {
                view.frameDone();
            }
            if (trace_) {
                // The newline comes first because the bar may stand on the current line with the
                // cursor behind it.
                err << u'\n' << frameTraceLines(e).join(u'\n') << Qt::endl;
            }
        });
    // Stays at failure unless send returns an outcome; an error that escapes replaces it with its
    // own status.
    int status = kExitFailed;
    if (const std::optional<int> failed = guardedSend(
            [&] {
                status = statusOf(
                    session_->send(inputs, view, dryRun_ ? Delivery::DryRun : Delivery::Meter));
            },
            first)) {
        status = *failed;
    }
    // The session outlives this call, while the lambda refers to view and err, which do not. Left
    // connected, a frame of the next run would reach objects that are gone.
    QObject::disconnect(traced);
    if (dryRun_) {
        // The frames are listed, and kept for finish, only when the run passed in full and no stop
        // came.
        if (status == kExitOk && stoppedBy_ == 0) {
            showFrames(QCoreApplication::translate("TerminalRun", "channel %1 of device %2 on %3:")
                           .arg(inputs.channel, inputs.device,
                                QLatin1String(
                                    modelCode(inputs.chosenModel.value_or(DisplayModel::r_vfd)))),
                       session_->dryRunFrames());
        }
    } else if (first.reached) {
        countFrames();
        // Set from the running total, not added to, since countFrames has just put this run into
        // framesSent_. A batch adds item by item instead.
        framesDone_ = framesSent_;
        if (plannedFrames_ == 0) {
            plannedFrames_ = inputs.frames();
        }
        tellProgress(QCoreApplication::translate("TerminalRun", "channel %1 of device %2: %3")
                         .arg(inputs.channel, inputs.device, fieldsText(inputs.texts)),
                     status == kExitOk ? QCoreApplication::translate("TerminalRun", "written")
                     : stoppedBy_ != 0
                         ? QCoreApplication::translate("TerminalRun", "stopped, not stored")
                         : QCoreApplication::translate("TerminalRun", "not written (status %1)")
                               .arg(status));
    }
    // A run that was complete before the stop took hold keeps its success and is not reported as
    // stopped; a missing reply or a port error likewise keeps its own status. A stop taken ahead
    // of the first frame left no field in progress, which the argument tells reportStop.
    if (stoppedBy_ != 0 && status == kExitFailed) {
        reportStop(!first.stoppedFirst);
    }
    return status;
}

// Sends a batch in one session call. Failed items do not change the returned status: a batch sent
// to its end gives kExitOk, and the caller has to read the items in result. If an error escapes
// from the sending, result is not assigned and keeps what the caller passed in.
int TerminalRun::runBatch(const Batch& batch, BatchResult& result) {
    if (takeStop()) {
        reportStop(false);
        return kExitFailed;
    }
    int total = 0;
    for (const BatchItem& item : batch.items) {
        total += item.frames();
    }
    TerminalRunView view(line_, dryRun_ ? 0 : total, session_->pacing());
    FirstFrame first;
    watchFirstFrame(view, first);
    if (plannedFrames_ == 0) {
        plannedFrames_ = total;
    }
    // Called as items end. An item that was not tried has no line and no frames to add; a failed
    // one still adds the frames counted for it, so the number done keeps up with the line.
    view.setItemEnded([&](int index, const BatchItemResult& r) {
        if (r.status == BatchItemResult::Status::NotTried) {
            return;
        }
        const BatchItem& item = batch.items.at(index);
        framesDone_ += r.frames;
        tellProgress(QCoreApplication::translate("TerminalRun", "channel %1 of device %2: %3")
                         .arg(item.channel)
                         .arg(item.device)
                         .arg(fieldsText(item.texts)),
                     r.status == BatchItemResult::Status::Written
                         ? QCoreApplication::translate("TerminalRun", "written")
                         : QCoreApplication::translate("TerminalRun", "not written (status %1)")
                               .arg(statusOf(r.outcome)));
    });
    QTextStream err(stderr);
    const QMetaObject::Connection traced = QObject::connect(
        session_.get(), &MeterSession::frameExchanged, [&](const FrameExchange& e) {
            if (trace_) {
                err << u'\n' << frameTraceLines(e).join(u'\n') << Qt::endl;
            }
        });
    std::optional<int> status = guardedSend(
        [&] {
            result = session_->sendBatch(batch, view, dryRun_ ? Delivery::DryRun : Delivery::Meter);
        },
        first);
    QObject::disconnect(traced);
    // A stop that gave up a wait for the table (no event loop ran) is taken now.
    takeStop();
    // A status from guardedSend goes first, since result was then not filled and its end says
    // nothing about this batch.
    if (!status && result.end == BatchResult::End::Busy) {
        status = kExitFailed;
    } else if (!status && result.end == BatchResult::End::PortClosed) {
        status = kExitPortError;
    }
    if (!dryRun_ && first.reached) {
        countFrames();
    }
    if (stoppedBy_ != 0 && (status || result.end == BatchResult::End::Sent)) {
        // A failed item whose outcome is Stopped was the one being sent. With three items and a
        // stop during the second, the first is written, the second sets underWay, and the report
        // says that its field was not stored.
        bool underWay = false;
        for (const BatchItemResult& item : result.items) {
            underWay = underWay || (item.status == BatchItemResult::Status::Failed &&
                                    item.outcome == RunOutcome::Stopped);
        }
        reportStop(underWay && !first.stoppedFirst);
    }
    return status.value_or(kExitOk);
}

// Lists the fields that carry a text, in a fixed order and joined by commas; an unset one is left
// out, while one set to an empty text still appears. std::pair turns the literals into const
// char*, so the three entries share one type, as the braced list needs.
QString TerminalRun::fieldsText(const ChannelTexts& texts) {
    QStringList fields;
    for (const auto& [field, text] :
         {std::pair{QT_TRANSLATE_NOOP("TerminalRun", "name %1"), &texts.name},
          std::pair{QT_TRANSLATE_NOOP("TerminalRun", "unit %1"), &texts.unit},
          std::pair{QT_TRANSLATE_NOOP("TerminalRun", "print unit %1"), &texts.printUnit}}) {
        if (*text) {
            fields << QCoreApplication::translate("TerminalRun", field)
                          .arg(ShownText::bytes(**text, u'"'));
        }
    }
    return fields.join(QStringLiteral(", "));
}

void TerminalRun::tellProgress(const QString& channel, const QString& result) {
    if (!progressLines_ || dryRun_) {
        return;
    }
    // The plan may be smaller than what was done. With 8 frames planned and a second run of 8,
    // framesDone_ is 16, so the line reads "16 of 16" and the number left does not fall below
    // zero.
    const int total = std::max(plannedFrames_, framesDone_);
    const double left = TerminalRunView::secondsLeft(session_->pacing(), framesDone_,
                                                     total - framesDone_, sendingFor_.elapsed());
    QTextStream(stderr) << QCoreApplication::translate("TerminalRun",
                                                       "%1 %2; %3 of %4 frames, about %5 s left")
                               .arg(channel, result, QString::number(framesDone_),
                                    QString::number(total), QString::number(left, 'f', 1))
                        << Qt::endl;
}

// Adds the session's counts for the run just made to the totals of all runs. Call it once after a
// run; a second call would count the same frames twice.
void TerminalRun::countFrames() {
    framesSent_ += session_->framesSent();
    retriedFrames_ += session_->retriedFrames();
}

// The note on frames sent again; empty for a dry run and when retries are off, as there is nothing
// to tell.
QString TerminalRun::retriedText() const {
    const int retries = session_->pacing().retries;
    if (retries == 0 || dryRun_) {
        return {};
    }
    // Where the count came from, so that a setting forgotten in kivmeter.ini is seen.
    const char* text =
        framesSent_ == 1
            ? (retriedFrames_ == 1
                   ? QT_TRANSLATE_NOOP("TerminalRun", "%1 of %2 frame was sent again (%3)")
                   : QT_TRANSLATE_NOOP("TerminalRun", "%1 of %2 frame were sent again (%3)"))
            : (retriedFrames_ == 1
                   ? QT_TRANSLATE_NOOP("TerminalRun", "%1 of %2 frames was sent again (%3)")
                   : QT_TRANSLATE_NOOP("TerminalRun", "%1 of %2 frames were sent again (%3)"));
    // The noun follows the frames sent and the verb the frames repeated: 1 of 8 gives "1 of 8
    // frames was sent again", 2 of 8 gives "were".
    return QCoreApplication::translate("TerminalRun", text)
        .arg(retriedFrames_)
        .arg(framesSent_)
        .arg(retriesFromOption_
                 ? QStringLiteral("--retries %1").arg(retries)
                 : QCoreApplication::translate("TerminalRun", "retries=%1 in kivmeter.ini")
                       .arg(retries));
}

// Numbers the frames on from those already shown: after a channel with 8 frames, the next one
// starts at 9. They are appended after the loop because the size of dryFrames_ is the offset while
// it runs.
void TerminalRun::showFrames(const QString& heading, const QList<QByteArray>& frames) {
    QTextStream out(stdout);
    out << heading << "\n";
    for (qsizetype i = 0; i < frames.size(); ++i) {
        out << frameLine(dryFrames_.size() + i + 1, frames[i]) << "\n";
    }
    dryFrames_ += frames;
}

// Ends a dry run with its summary and, if asked, the frames file; a real run gets its status back
// unchanged. Call it after the last run, since it counts and writes the frames gathered from all
// of them.
int TerminalRun::finish(int status) {
    if (!dryRun_) {
        return status;
    }
    // A run refused before its first frame lists none, and says so itself.
    if (status == kExitOk || !dryFrames_.isEmpty()) {
        const char* text =
            dryFrames_.size() == 1
                ? QT_TRANSLATE_NOOP("TerminalRun", "dry run: %1 frame would go out; no port was "
                                                   "opened and nothing was stored")
                : QT_TRANSLATE_NOOP("TerminalRun", "dry run: %1 frames would go out; no port was "
                                                   "opened and nothing was stored");
        QTextStream(stdout)
            << QCoreApplication::translate("TerminalRun", text).arg(dryFrames_.size()) << "\n";
    }
    if (framesFile_.isEmpty()) {
        return status;
    }
    if (status != kExitOk) {
        // The file keeps the frames of a run that would pass, or what it held.
        QTextStream(stderr) << QCoreApplication::translate(
                                   "TerminalRun", "--frames %1: nothing was written, since the "
                                                  "dry run did not pass (status %2)")
                                   .arg(OutputFile::shownName(framesFile_), QString::number(status))
                            << Qt::endl;
        return status;
    }
    QByteArray lines;
    for (QByteArray frame : std::as_const(dryFrames_)) {
        // The frame's own carriage return gives way to a newline, so the file has one frame to a
        // line. The loop takes copies, and dryFrames_ keeps the frames as they were.
        if (frame.endsWith('\r')) {
            frame.chop(1);
        }
        lines += frame + '\n';
    }
    try {
        OutputFile::write(framesFile_, lines);
        QTextStream(stdout) << OutputFile::writtenNote(framesFile_);
    } catch (const KivError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        // The frames passed, but the file that was asked for could not be written, so the success
        // is replaced by a failure.
        return kExitFailed;
    }
    return status;
}

} // namespace kiv
