/*
 * Sends the texts of many channels over one line, or into a recording port on a dry run. The whole
 * batch is checked first, and a single fault keeps every frame back. The sending loop then
 * attaches the transfer to one item's device at a time and decides from each outcome whether later
 * items still get their turn. Results, addresses and items share one index throughout. While a
 * batch sends, a flag turns a second one away, and a scope guard clears that flag and the
 * transfer's borrowed settings at the end.
 */
#include "BatchRun.h"

#include "BatchView.h"
#include "CommFramePort.h"
#include "FieldCheck.h"
#include "FieldSequences.h"
#include "RecordingFramePort.h"
#include "channels/ChannelTable.h"
#include "channels/DatabaseError.h"
#include "common/Dialogs.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/ProgressSink.h"
#include "glyph/frame/RunAborted.h"
#include "serial/TComm1.h"

#include <QCoreApplication>
#include <QHash>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace kiv {
namespace {

using Status = BatchItemResult::Status;

// Each frame once, whatever its tries: the cell sender moves the bar once a frame.
class FrameCount : public ProgressSink {
public:
    FrameCount(BatchView& view, int total) : view_(view), total_(total) {}
    void advanceProgress(int step) override {
        done_ += step;
        view_.setProgress(done_, total_);
    }
    int done() const { return done_; }

private:
    BatchView& view_;
    int total_;
    int done_ = 0;
};

} // namespace

BatchRun::BatchRun(Dialogs& dialogs, TComm& comm, ChannelTable& table, GlyphTransfer& transfer,
                   CommFramePort& port, RecordingFramePort& dryPort)
    : dialogs_(dialogs), comm_(comm), table_(table), transfer_(transfer), write_(table, transfer),
      port_(port), dryPort_(dryPort) {}

void BatchRun::requestStop() {
    // A request made while no batch sends is dropped rather than left standing in the transfer.
    if (sending_) {
        transfer_.requestStop();
    }
}

QList<BatchFault> BatchRun::check(const Batch& batch) {
    QList<ChannelAddresses> addresses;
    return check(batch, addresses);
}

QList<BatchFault> BatchRun::check(const Batch& batch, QList<ChannelAddresses>& addresses) {
    QList<BatchFault> faults;
    addresses.clear();
    for (int i = 0; i < batch.items.size(); ++i) {
        const BatchItem& item = batch.items[i];
        // Every item gets an entry, faulty or not, so that addresses[i] belongs to batch.items[i];
        // a channel outside the table keeps the default one.
        addresses.append(ChannelAddresses{});
        const auto fault = [&](BatchFault::Kind kind, const QString& reason) {
            faults.append({i, kind, reason});
        };
        // Every reason of the item, whichever comes first.
        if (item.device < 0 || item.device > 255) {
            fault(
                BatchFault::Kind::Refused,
                QCoreApplication::translate("BatchRun", "the device number %1 is not from 0 to 255")
                    .arg(item.device));
        }
        if (!isVfd(item.model)) {
            fault(BatchFault::Kind::Refused,
                  QCoreApplication::translate("BatchRun",
                                              "%1 is an LCD panel, which is not supported yet")
                      .arg(QLatin1String(modelCode(item.model))));
        }
        if (!item.texts.any()) {
            fault(BatchFault::Kind::Refused,
                  QCoreApplication::translate("BatchRun", "nothing to write"));
        }
        const QString channel = QString::number(item.channel);
        const bool inTable = table_.CheckChannel(channel);
        if (!inTable) {
            fault(
                BatchFault::Kind::Refused,
                QCoreApplication::translate("BatchRun", "channel %1 is not in the channel table %2")
                    .arg(channel, table_.tablePath()));
        }
        // The null pointer skips the address checks of a channel that the table lacks, which has
        // its fault already; its texts and glyphs are still checked.
        for (const FieldFault& f : write_.fieldFaults(channel, item.model, item.texts,
                                                      inTable ? &addresses[i] : nullptr)) {
            fault(f.kind == FieldFault::Kind::Text      ? BatchFault::Kind::Refused
                  : f.kind == FieldFault::Kind::Address ? BatchFault::Kind::Table
                                                        : BatchFault::Kind::Glyph,
                  f.reason);
        }
    }
    if (faults.isEmpty()) {
        // Last, as the run has it: whether the table takes what the items store.
        std::set<std::tuple<int, bool, bool>> checked;
        for (const BatchItem& item : batch.items) {
            // The set saves repeated checks: channel 5 with a name and no unit on two devices asks
            // the table once, as the device plays no part in checkStores(). The print unit can
            // stay out of the key because every item here has some text, so the record check runs
            // for each key anyway.
            if (checked
                    .insert(
                        {item.channel, item.texts.name.has_value(), item.texts.unit.has_value()})
                    .second) {
                write_.checkStores(QString::number(item.channel), item.texts);
            }
        }
    }
    return faults;
}

BatchResult BatchRun::send(const Batch& batch, BatchView& view, Delivery delivery) {
    BatchResult result;
    // This comes before the port's input setting is touched, since the running batch is using that
    // port.
    if (sending_) {
        result.end = BatchResult::End::Busy;
        return result;
    }
    const bool dry = delivery == Delivery::DryRun;
    if (!dry) {
        if (!comm_.PortOpen()) {
            dialogs_.message(QCoreApplication::translate("BatchRun", "串口未打开！"),
                             kMessageCaption, MessageIcon::Error);
            result.end = BatchResult::End::PortClosed;
            return result;
        }
        comm_.setInputLen(0);
    }
    // The addresses read by the check are the ones sent to, so a change to the table in between
    // cannot bring in an address that was not checked.
    QList<ChannelAddresses> addresses;
    result.faults = check(batch, addresses);
    if (!result.faults.isEmpty()) {
        result.end = BatchResult::End::Refused;
        return result;
    }
    // Sized up front, with every item NotTried, because the loop fills results by index and later
    // items look up the outcome of an earlier one.
    result.items.resize(batch.items.size());
    // However the batch ends, it no longer sends, and the program ends after
    // a silent meter as before only when the batch does not go on past one.
    struct Sending {
        BatchRun& batch;
        BatchView& view;
        std::function<void()> exit;
        ~Sending() {
            batch.transfer_.detach();
            batch.transfer_.setExitFunction(std::move(exit));
            batch.transfer_.setNoReplyMessage({});
            batch.sending_ = false;
            view.setSending(false);
        }
    } sending{*this, view, transfer_.exitFunction()};
    // The guard above has already copied the exit function, so clearing it here loses nothing; it
    // must stay below the guard.
    if (batch.keepGoing) {
        transfer_.setExitFunction({});
    }
    sending_ = true;
    // A stop asked for before this batch must not count against it.
    transfer_.clearStop();
    view.setSending(true);
    sendItems(batch, addresses, view, delivery, result);
    return result;
}

void BatchRun::sendItems(const Batch& batch, const QList<ChannelAddresses>& addresses,
                         BatchView& view, Delivery delivery, BatchResult& result) {
    const bool dry = delivery == Delivery::DryRun;
    int total = 0;
    // Items that are never tried stay in the total, so the progress of a batch that ends early
    // falls short of it.
    for (const BatchItem& item : batch.items) {
        total += item.frames();
    }
    FrameCount progress(view, total);
    view.setProgress(0, total);
    // One step a frame makes the sum in FrameCount comparable with the total, which counts frames
    // too.
    transfer_.setProgressStep(1);
    if (dry) {
        dryPort_.clear();
    } else {
        port_.startRun();
    }
    FramePort& line = dry ? static_cast<FramePort&>(dryPort_) : port_;
    // The item that fell silent for each device that did, and the item that
    // ended the batch.
    QHash<int, int> silentSince;
    std::optional<int> endedBy;
    bool stopped = false;
    for (int i = 0; i < batch.items.size(); ++i) {
        const BatchItem& item = batch.items[i];
        BatchItemResult& r = result.items[i];
        if (stopped || endedBy || silentSince.contains(item.device)) {
            // If item 2 got no reply from device 7 and the batch keeps going, item 5 on device 7
            // gets cause 2 and that item's NoReply. After a stop the cause is -1 and the outcome
            // Stopped for all the items left, which is why stopped is tested ahead of endedBy.
            r.cause = stopped ? -1 : endedBy ? *endedBy : silentSince.value(item.device);
            r.outcome = r.cause < 0 ? RunOutcome::Stopped : result.items[r.cause].outcome;
            view.itemEnded(i, r);
            continue;
        }
        view.itemStarted(i);
        const FixedDeviceNumber device(QString::number(item.device));
        transfer_.attach(line, progress, device);
        // Each arg() fills the lowest marker still there, so the channel has to come before the
        // device.
        transfer_.setNoReplyMessage(
            batch.noReplyMessage.isEmpty()
                ? QString()
                : QString(batch.noReplyMessage).arg(item.channel).arg(item.device));
        // The ports count on from item to item, so an item's share is a difference: 10 frames
        // before and 14 after give 4.
        const qsizetype framesBefore = dry ? dryPort_.frames().size() : port_.framesSent();
        const int retriedBefore = dry ? 0 : port_.retriedFrames();
        sendItem(batch, i, addresses[i], delivery, r);
        transfer_.detach();
        r.frames =
            static_cast<int>((dry ? dryPort_.frames().size() : port_.framesSent()) - framesBefore);
        r.retriedFrames = dry ? 0 : port_.retriedFrames() - retriedBefore;
        switch (r.status == Status::Written ? RunOutcome::Done : r.outcome) {
        case RunOutcome::Done:
            break;
        case RunOutcome::NoReply:
            if (batch.keepGoing) {
                // A device gets in at most once, since its later items are turned away at the top
                // of the loop; the value is therefore the item that first met the silence.
                silentSince.insert(item.device, i);
            } else {
                endedBy = i;
            }
            break;
        case RunOutcome::Stopped:
            stopped = true;
            endedBy = i;
            break;
        default:
            // A lost line, a glyph that can no longer be read, a table that
            // fails: nothing more can be trusted to go right.
            endedBy = i;
            break;
        }
        // The item stands as Failed at this point, and one with frames already out keeps that
        // status, as its meter may hold part of the text.
        if (stopped && r.frames == 0) {
            // Asked for before the item's first frame: it was not tried.
            r.status = Status::NotTried;
            r.cause = -1;
        }
        view.itemEnded(i, r);
    }
}

void BatchRun::sendItem(const Batch& batch, int index, const ChannelAddresses& addresses,
                        Delivery delivery, BatchItemResult& r) {
    const BatchItem& item = batch.items[index];
    // Failure is assumed first, so that an aborted run and a table error both leave it standing;
    // only the outcome Done turns it into Written.
    r.status = Status::Failed;
    // Only a DatabaseError becomes a result here. Other exceptions leave through send(), where the
    // guard still detaches the transfer and resets the flag.
    try {
        // The same number as the one attached in sendItems(); ChannelWrite::send() reads it to
        // record which meter a text went to.
        const FixedDeviceNumber device(QString::number(item.device));
        const ChannelWriteResult written = write_.send(QString::number(item.channel), item.model,
                                                       addresses, item.texts, delivery, device);
        r.outcome = written.outcome;
        r.detail = written.detail;
        if (written.outcome == RunOutcome::Done) {
            r.status = Status::Written;
        }
    } catch (const DatabaseError& e) {
        // The table failed at a store: what was sent stays on the meter. A
        // lock wait given up for a stop is the stop's.
        r.outcome = transfer_.stopRequested() || table_.waitWasGivenUp() ? RunOutcome::Stopped
                                                                         : RunOutcome::NotStored;
        r.detail = e.message();
    }
}

} // namespace kiv
