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

#include <QHash>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace kiv {
namespace {

using Field = FieldKind;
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

// The item's fields that have a text, in the order they are sent.
QList<std::pair<Field, QByteArray>> givenFields(const BatchItem& item) {
    QList<std::pair<Field, QByteArray>> fields;
    for (const auto& [field, text] :
         {std::pair{Field::Name, &item.name}, std::pair{Field::Unit, &item.unit},
          std::pair{Field::PrintUnit, &item.printUnit}}) {
        if (*text) {
            fields.append({field, **text});
        }
    }
    return fields;
}

} // namespace

BatchRun::BatchRun(Dialogs& dialogs, TComm& comm, ChannelTable& table, GlyphTransfer& transfer,
                   CommFramePort& port, RecordingFramePort& dryPort)
    : dialogs_(dialogs), comm_(comm), table_(table), transfer_(transfer), port_(port),
      dryPort_(dryPort) {}

void BatchRun::requestStop() {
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
        addresses.append(ChannelAddresses{});
        const qsizetype before = faults.size();
        const auto fault = [&](BatchFault::Kind kind, const QString& reason) {
            faults.append({i, kind, reason});
        };
        if (item.device < 0 || item.device > 255) {
            fault(BatchFault::Kind::Refused,
                  QStringLiteral("the device number %1 is not from 0 to 255").arg(item.device));
        }
        if (!isVfd(item.model)) {
            fault(BatchFault::Kind::Refused,
                  QStringLiteral("%1 is an LCD panel, which is not supported yet")
                      .arg(QLatin1String(modelCode(item.model))));
        }
        const auto fields = givenFields(item);
        if (fields.isEmpty()) {
            fault(BatchFault::Kind::Refused, QStringLiteral("nothing to write"));
        }
        for (const auto& [field, text] : fields) {
            if (const auto bad = FieldCheck::textFault(field, text)) {
                fault(BatchFault::Kind::Refused,
                      QStringLiteral("the %1 %2: %3")
                          .arg(FieldCheck::fieldName(field), ShownText::bytes(text, u'"'),
                               bad->detail));
            }
        }
        const QString channel = QString::number(item.channel);
        if (!table_.CheckChannel(channel)) {
            fault(BatchFault::Kind::Refused,
                  QStringLiteral("channel %1 is not in the channel table %2")
                      .arg(channel, table_.tablePath()));
            continue;
        }
        addresses[i] = table_.ReadChannelAddresses(channel);
        for (const auto& [field, text] : fields) {
            if (const auto bad = FieldCheck::addressFault(field, addresses[i].of(field))) {
                fault(BatchFault::Kind::Table,
                      QStringLiteral("channel %1 of the channel table %2: %3")
                          .arg(channel, table_.tablePath(), *bad));
            }
        }
        if (faults.size() > before) {
            continue;
        }
        for (const auto& [field, text] : fields) {
            if (field == Field::PrintUnit) {
                continue;
            }
            for (const CellStep& step : fieldSequence(field, item.model, ClassifyCellText(text))) {
                if (const auto bad =
                        transfer_.cellGlyphFault(cellCharacter(text, step), step.kind)) {
                    // One message a field: a damaged font file would say it for every cell.
                    fault(BatchFault::Kind::Glyph, QStringLiteral("the %1 %2: %3")
                                                       .arg(FieldCheck::fieldName(field),
                                                            ShownText::bytes(text, u'"'), *bad));
                    break;
                }
            }
        }
    }
    if (faults.isEmpty()) {
        // Last, as the run has it: whether the table takes what the items store.
        std::set<std::tuple<int, bool, bool>> checked;
        for (const BatchItem& item : batch.items) {
            if ((item.name || item.unit) &&
                checked.insert({item.channel, item.name.has_value(), item.unit.has_value()})
                    .second) {
                table_.checkWritable(QString::number(item.channel), item.name.has_value(),
                                     item.unit.has_value());
            }
        }
    }
    return faults;
}

BatchResult BatchRun::send(const Batch& batch, BatchView& view, Delivery delivery) {
    BatchResult result;
    if (sending_) {
        result.end = BatchResult::End::Busy;
        return result;
    }
    const bool dry = delivery == Delivery::DryRun;
    if (!dry) {
        if (!comm_.PortOpen()) {
            dialogs_.message(QStringLiteral("串口未打开！"), kMessageCaption, MessageIcon::Error);
            result.end = BatchResult::End::PortClosed;
            return result;
        }
        comm_.setInputLen(0);
    }
    QList<ChannelAddresses> addresses;
    result.faults = check(batch, addresses);
    if (!result.faults.isEmpty()) {
        result.end = BatchResult::End::Refused;
        return result;
    }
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
            batch.sending_ = false;
            view.setSending(false);
        }
    } sending{*this, view, transfer_.exitFunction()};
    if (batch.keepGoing) {
        transfer_.setExitFunction({});
    }
    sending_ = true;
    transfer_.clearStop();
    view.setSending(true);
    sendItems(batch, addresses, view, delivery, result);
    return result;
}

void BatchRun::sendItems(const Batch& batch, const QList<ChannelAddresses>& addresses,
                         BatchView& view, Delivery delivery, BatchResult& result) {
    const bool dry = delivery == Delivery::DryRun;
    int total = 0;
    for (const BatchItem& item : batch.items) {
        total += item.frames();
    }
    FrameCount progress(view, total);
    view.setProgress(0, total);
    transfer_.setProgressStep(1);
    if (dry) {
        dryPort_.clear();
    } else {
        port_.clearLog();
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
            r.cause = stopped ? -1 : endedBy ? *endedBy : silentSince.value(item.device);
            r.outcome = r.cause < 0 ? RunOutcome::Stopped : result.items[r.cause].outcome;
            view.itemEnded(i, r);
            continue;
        }
        view.itemStarted(i);
        const FixedDeviceNumber device(QString::number(item.device));
        transfer_.attach(line, progress, device);
        const qsizetype sentBefore = dry ? dryPort_.frames().size() : port_.log().size();
        const QString channel = QString::number(item.channel);
        r.status = Status::Failed;
        try {
            for (const auto& [field, text] : givenFields(item)) {
                const QByteArray address = addresses[i].of(field);
                if (field == Field::PrintUnit) {
                    transfer_.SendPrintUnit(address, printUnitData(text));
                } else {
                    SendFieldCells(transfer_, field, item.model, address, text,
                                   ClassifyCellText(text));
                }
            }
            r.status = Status::Written;
            if (!dry) {
                // Only now: an item half written is not recorded as written.
                const bool stored =
                    (!item.name || table_.StoreDisplayName(channel, trimControl(*item.name)) > 0) &&
                    (!item.unit || table_.StoreDisplayUnit(channel, trimControl(*item.unit)) > 0);
                if (!stored) {
                    r.status = Status::Failed;
                    r.outcome = RunOutcome::NotStored;
                    r.detail =
                        QStringLiteral(
                            "通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，"
                            "请检查通道设置数据库!\nChannel %1: storing the texts sent "
                            "changed no row of the channel table %2: another program "
                            "deleted the channel's row or changed its channel number "
                            "meanwhile.")
                            .arg(channel, table_.tablePath());
                    endedBy = i;
                }
            }
        } catch (const RunAborted& aborted) {
            switch (aborted.reason()) {
            case RunAborted::Reason::NoReply:
                r.outcome = RunOutcome::NoReply;
                if (batch.keepGoing) {
                    silentSince.insert(item.device, i);
                } else {
                    endedBy = i;
                }
                break;
            case RunAborted::Reason::LineLost:
                r.outcome = RunOutcome::PortClosed;
                endedBy = i;
                break;
            case RunAborted::Reason::Stopped:
            case RunAborted::Reason::GlyphUnreadable:
                r.outcome = RunOutcome::Stopped;
                stopped = aborted.reason() == RunAborted::Reason::Stopped;
                endedBy = i;
                break;
            }
        } catch (const DatabaseError& e) {
            // The table failed at a store: what was sent stays on the meter.
            r.outcome = RunOutcome::NotStored;
            r.detail = e.message();
            endedBy = i;
        }
        transfer_.detach();
        if (dry) {
            r.frames = static_cast<int>(dryPort_.frames().size() - sentBefore);
        } else {
            for (qsizetype k = sentBefore; k < port_.log().size(); ++k) {
                const int attempt = port_.log()[k].attempt;
                r.frames += attempt == 1 ? 1 : 0;
                r.retriedFrames += attempt == 2 ? 1 : 0;
            }
        }
        if (stopped && r.frames == 0) {
            // Asked for before the item's first frame: it was not tried.
            r.status = Status::NotTried;
            r.cause = -1;
        }
        view.itemEnded(i, r);
    }
}

} // namespace kiv
