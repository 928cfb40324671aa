#include "TerminalRun.h"

#include "CommandOptions.h"
#include "ExitStatus.h"
#include "TerminalRunView.h"
#include "app/settings/AppSettings.h"
#include "app/settings/UserFiles.h"
#include "channels/DatabaseError.h"
#include "common/ErrorGuard.h"
#include "common/TextRules.h"
#include "run/FrameTrace.h"
#include "serial/ECommError.h"

#include <QCoreApplication>
#include <QTextStream>
#include <csignal>

namespace kiv {
namespace {

RunConfig configFrom(const CommandOptions& o) {
    RunConfig config;
    try {
        config = AppSettings().runConfig(o.value(QStringLiteral("font-dir")),
                                         o.value(QStringLiteral("db-folder")));
        // A port map file that cannot serve is refused with the other
        // settings, not first at the port.
        config.portMap();
    } catch (const UsageError&) {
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
    return config;
}

} // namespace

void TerminalRun::addOptions(CommandOptions& o) {
    OptionPortChoices::addOptions(o);
    o.add(QStringLiteral("model"), QStringLiteral("panel model: r_vfd, c_vfd, r_lcd or c_lcd"),
          QStringLiteral("MODEL"));
    o.add(QStringLiteral("device"), QStringLiteral("the meter's device number, 0 to 255"),
          QStringLiteral("N"));
    o.add(QStringLiteral("db-folder"),
          QStringLiteral("folder holding Kiv_ChanDisplay.db (default: %1)")
              .arg(UserFiles::databaseFolder()),
          QStringLiteral("DIR"));
    o.add(QStringLiteral("font-dir"), QStringLiteral("folder holding hzk16 and asc16"),
          QStringLiteral("DIR"));
    o.add(QStringLiteral("frame-wait-ms"),
          QStringLiteral("fixed pace: the wait after every frame before its reply is looked at; "
                         "reply pace: the longest a reply may take (%1, 1 to %2)")
              .arg(FramePacing::kMeterPaceMs)
              .arg(AppSettings::kFrameWait.high),
          QStringLiteral("MS"));
    o.add(QStringLiteral("pace"),
          QStringLiteral("fixed: the whole frame wait after every frame, the meter's pace; "
                         "reply: the next frame as soon as the meter's reply is complete (fixed)"),
          QStringLiteral("PACE"));
    o.add(QStringLiteral("min-gap-ms"),
          QStringLiteral("at least this long from a reply to the next frame, for meters that "
                         "store slowly (0)"),
          QStringLiteral("MS"));
    o.add(QStringLiteral("trace"),
          QStringLiteral("show every frame and reply on stderr with their times"));
}

TerminalRun::TerminalRun(const CommandOptions& o)
    : ports_(o), trace_(o.isSet(QStringLiteral("trace"))) {
    o.require(QStringLiteral("model"));
    model_ = o.model(QStringLiteral("model"), CommandOptions::Models::Any);
    o.require(QStringLiteral("device"));
    device_ = QString::number(o.wholeNumber(QStringLiteral("device"), 0, 255));
    session_ = std::make_unique<MeterSession>(dialogs_, configFrom(o));
    if (!ports_.devicePath().isEmpty()) {
        session_->setPortPath(ports_.devicePath());
    }
}

int TerminalRun::start() {
    // The table first, then the port, as the window has them.
    std::optional<int> status;
    bool openFailed = false;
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
            status = kExitTableError;
            throw;
        }
        // Only from here: before the table is open (the folder prompt among
        // it) a signal ends the program as usual, and nothing has been sent.
        watchStopSignals();
        status = kExitPortError;
        try {
            if (!session_->openPort(ports_)) {
                return;
            }
        } catch (const ECommError&) {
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
        QTextStream(stderr) << "'kivmeter ports' shows the port map and the serial devices present"
                            << Qt::endl;
    }
    if (!status && takeStop()) {
        reportStop(false);
        status = kExitFailed;
    }
    return status.value_or(kExitOk);
}

void TerminalRun::reportStop(bool fieldUnderWay) const {
    QTextStream(stderr) << stopText()
                        << (fieldUnderWay ? ": the port is closed, nothing more was sent and the "
                                            "field in progress was not stored"
                            : sentAny_    ? ": the port is closed and nothing more was sent"
                                          : ": the port is closed and nothing was sent")
                        << Qt::endl;
}

void TerminalRun::watchStopSignals() {
    stopSignals_ = std::make_unique<StopSignals>();
    // A check that waits for a table another program has locked gives up as
    // soon as a stop comes.
    session_->setTableWaitGivenUp([this] { return stopSignals_->pending() != 0; });
    QObject::connect(stopSignals_.get(), &StopSignals::stopRequested, [this](int signalNumber) {
        if (stoppedBy_ == 0) {
            stoppedBy_ = signalNumber;
        }
        session_->stop();
    });
}

bool TerminalRun::takeStop() {
    if (stoppedBy_ == 0 && stopSignals_ && stopSignals_->pending() != 0) {
        stoppedBy_ = stopSignals_->pending();
        session_->stop();
    }
    return stoppedBy_ != 0;
}

QString TerminalRun::stopText() const {
    const QString name = stoppedBy_ == SIGINT    ? QStringLiteral("SIGINT")
                         : stoppedBy_ == SIGTERM ? QStringLiteral("SIGTERM")
                         : stoppedBy_ == SIGHUP  ? QStringLiteral("SIGHUP")
                                                 : QStringLiteral("signal %1").arg(stoppedBy_);
    return QStringLiteral("stopped by %1").arg(name);
}

int TerminalRun::runOnce(FixedRunInputs inputs) {
    // A signal that came while no event loop ran (between two runs) is taken
    // now, before anything is sent.
    if (takeStop()) {
        reportStop(false);
        return kExitFailed;
    }
    inputs.chosenModel = model_;
    inputs.device = device_;
    TerminalRunView view(line_, inputs.frames(), session_->pacing());
    // And one that came during the checks, which run without the event loop
    // and may block (a table locked by another program).
    bool stoppedFirst = false;
    bool firstFrameReached = false;
    view.setBeforeFirstFrame([&] {
        firstFrameReached = true;
        stoppedFirst = takeStop();
        sentAny_ = sentAny_ || !stoppedFirst;
    });
    QTextStream err(stderr);
    const QMetaObject::Connection traced = QObject::connect(
        session_.get(), &MeterSession::frameExchanged, [&](const FrameExchange& e) {
            view.frameDone();
            if (trace_) {
                err << u'\n' << frameTraceLines(e).join(u'\n') << Qt::endl;
            }
        });
    int status = kExitFailed;
    // An error that escapes the run is shown as the window shows it; the
    // status says which kind it was.
    runGuarded(dialogs_, [&] {
        try {
            switch (session_->send(inputs, view)) {
            case RunOutcome::Done:
            case RunOutcome::NothingChosen:
                status = kExitOk;
                break;
            case RunOutcome::Refused:
            case RunOutcome::Unsupported:
                status = kExitRefused;
                break;
            case RunOutcome::PortClosed:
                status = kExitPortError;
                break;
            case RunOutcome::NoReply:
                status = kExitNoReply;
                break;
            case RunOutcome::NotStored:
                status = kExitTableError;
                break;
            case RunOutcome::Stopped:
            case RunOutcome::Busy:
                status = kExitFailed;
                break;
            }
        } catch (const DatabaseError&) {
            // The table's failure under a stop (a lock wait given up for it)
            // is the stop's.
            if (takeStop()) {
                stoppedFirst = !firstFrameReached;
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
    QObject::disconnect(traced);
    if (stoppedBy_ != 0 && status == kExitFailed) {
        reportStop(!stoppedFirst);
    }
    return status;
}

} // namespace kiv
