#include "DisplaySettingRun.h"

#include "FieldSequences.h"
#include "RunInputs.h"
#include "RunView.h"
#include "channels/ChannelTable.h"
#include "channels/DatabaseError.h"
#include "common/Dialogs.h"
#include "common/TextRules.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/ProgressSink.h"
#include "glyph/frame/RunAborted.h"
#include "serial/TComm1.h"

#include <algorithm>
#include <optional>

namespace kiv {
namespace {

constexpr int kProgressMax = 64;
using Panel = RunView::Panel;

class ViewProgress : public ProgressSink {
public:
    explicit ViewProgress(RunView& view) : view_(view) {}
    void advanceProgress(int step) override {
        view_.setProgressPosition(std::min(kProgressMax, view_.progressPosition() + step));
    }

private:
    RunView& view_;
};

int progressStepFor(bool name, bool unit, bool printUnit) {
    if (name && unit) {
        return 2;
    }
    if (name || unit) {
        return 4;
    }
    return printUnit ? 64 : 0;
}

} // namespace

DisplaySettingRun::DisplaySettingRun(Dialogs& dialogs, TComm& comm, ChannelTable& table,
                                     GlyphTransfer& transfer)
    : dialogs_(dialogs), comm_(comm), table_(table), transfer_(transfer), port_(comm) {}

void DisplaySettingRun::error(const QString& text) {
    dialogs_.message(text, kMessageCaption, MessageIcon::Error);
}

void DisplaySettingRun::requestStop() {
    if (sending_) {
        transfer_.requestStop();
    }
}

DisplaySettingRun::Outcome DisplaySettingRun::send(const RunInputs& inputs, RunView& view,
                                                   Delivery delivery) {
    const bool dry = delivery == Delivery::DryRun;
    if (sending_) {
        // The wait label already says that a run is under way.
        return Outcome::Busy;
    }
    const std::optional<DisplayModel> chosen = inputs.model();
    if (!chosen) {
        error(QStringLiteral("出错!仪表类型不正确"));
        return Outcome::Refused;
    }
    const DisplayModel model = *chosen;
    if (!isVfd(model)) {
        dialogs_.message(QStringLiteral("本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!"),
                         kMessageCaption, MessageIcon::Information);
        return Outcome::Unsupported;
    }
    transfer_.setProgressStep(
        progressStepFor(inputs.nameTicked(), inputs.unitTicked(), inputs.printUnitTicked()));
    if (!table_.CheckChannel(inputs.channelText())) {
        error(QStringLiteral("本仪表不存在此通道!"));
        return Outcome::Refused;
    }
    if (inputs.deviceNumberText().isEmpty()) {
        error(QStringLiteral("请输入设备号!"));
        return Outcome::Refused;
    }
    view.setProgressPosition(0);
    if (!dry) {
        if (!comm_.PortOpen()) {
            error(QStringLiteral("串口未打开！"));
            return Outcome::PortClosed;
        }
        comm_.setInputLen(0);
    }

    RunPlan plan;
    if (const auto refused = check(inputs, model, plan)) {
        return *refused;
    }

    ViewProgress progress(view);
    // However the run ends, it no longer sends.
    struct Sending {
        DisplaySettingRun& run;
        RunView& view;
        ~Sending() {
            run.transfer_.detach();
            run.sending_ = false;
            view.setSending(false);
        }
    } sending{*this, view};
    sending_ = true;
    transfer_.clearStop();
    view.setSending(true);
    if (dry) {
        dryPort_.clear();
        transfer_.attach(dryPort_, progress, inputs);
    } else {
        port_.clearLog();
        transfer_.attach(port_, progress, inputs);
    }
    try {
        return sendPlan(inputs, view, model, plan, delivery);
    } catch (const RunAborted& aborted) {
        if (aborted.reason() == RunAborted::Reason::NoReply) {
            return Outcome::NoReply;
        }
        view.showPanel(Panel::Idle);
        if (aborted.reason() == RunAborted::Reason::LineLost) {
            // The port has told the operator; the window comes to rest.
            view.setProgressPosition(0);
            return Outcome::PortClosed;
        }
        return Outcome::Stopped;
    }
}

std::optional<DisplaySettingRun::Outcome>
DisplaySettingRun::check(const RunInputs& inputs, DisplayModel model, RunPlan& plan) {
    // The fields are taken once, here: what is sent is what was checked,
    // whatever the window shows meanwhile.
    const auto take = [](bool ticked, const QByteArray& text) {
        return ticked ? std::optional(text) : std::nullopt;
    };
    plan.name = take(inputs.nameTicked(), inputs.nameText());
    plan.unit = take(inputs.unitTicked(), inputs.unitText());
    plan.printUnit = take(inputs.printUnitTicked(), inputs.printUnitText());
    const std::pair<FieldKind, const std::optional<QByteArray>*> fields[] = {
        {FieldKind::Name, &plan.name},
        {FieldKind::Unit, &plan.unit},
        {FieldKind::PrintUnit, &plan.printUnit}};

    for (const auto& [field, text] : fields) {
        if (!*text) {
            continue;
        }
        if (const auto fault = FieldCheck::textFault(field, **text)) {
            error(FieldCheck::runMessage(field, *fault));
            return Outcome::Refused;
        }
    }
    plan.addresses = table_.ReadChannelAddresses(inputs.channelText());
    for (const auto& [field, text] : fields) {
        if (!*text) {
            continue;
        }
        if (const auto fault = FieldCheck::addressFault(field, plan.addresses.of(field))) {
            throw DatabaseError(
                QStringLiteral("通道设置数据库中的地址不正确，请检查通道设置数据库!\n"
                               "Channel %1 of the channel table %2: %3")
                    .arg(inputs.channelText(), table_.tablePath(), *fault));
        }
    }
    for (const FieldKind kind : {FieldKind::Name, FieldKind::Unit}) {
        const std::optional<QByteArray>& text = kind == FieldKind::Name ? plan.name : plan.unit;
        if (!text) {
            continue;
        }
        const CellClass cellClass = ClassifyCellText(*text);
        for (const CellStep& step : fieldSequence(kind, model, cellClass)) {
            if (!transfer_.LoadCellGlyph(cellCharacter(*text, step), step.kind)) {
                return Outcome::Stopped;
            }
        }
    }
    if (plan.name || plan.unit) {
        table_.checkWritable(inputs.channelText(), plan.name.has_value(), plan.unit.has_value());
    }
    return std::nullopt;
}

DisplaySettingRun::Outcome DisplaySettingRun::sendPlan(const RunInputs& inputs, RunView& view,
                                                       DisplayModel model, const RunPlan& plan,
                                                       Delivery delivery) {
    const bool dry = delivery == Delivery::DryRun;
    view.showPanel(Panel::Sending);
    // False when the store found no row to change.
    const auto glyphField = [&](FieldKind field, const std::optional<QByteArray>& text) {
        if (!text) {
            return true;
        }
        SendFieldCells(transfer_, field, model, plan.addresses.of(field), *text,
                       ClassifyCellText(*text));
        if (dry) {
            return true;
        }
        const int changed = field == FieldKind::Name
                                ? table_.StoreDisplayName(inputs.channelText(), trimControl(*text))
                                : table_.StoreDisplayUnit(inputs.channelText(), trimControl(*text));
        return changed > 0;
    };
    for (const FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
        if (!glyphField(field, field == FieldKind::Name ? plan.name : plan.unit)) {
            // The meter shows the field; the table that records it has lost the
            // channel. The run ends here, as at any other fault, and comes to rest.
            view.showPanel(Panel::Idle);
            const bool later = plan.printUnit || (field == FieldKind::Name && plan.unit);
            error(QStringLiteral("通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，"
                                 "请检查通道设置数据库!\nChannel %1: the display %2 was sent to "
                                 "the meter, but storing it changed no row of the channel table "
                                 "%3: another program deleted the channel's row or changed its "
                                 "channel number during the run.%4")
                      .arg(inputs.channelText(), FieldCheck::fieldName(field), table_.tablePath(),
                           later ? QStringLiteral(" The fields after it were not sent.")
                                 : QString()));
            view.setProgressPosition(0);
            return Outcome::NotStored;
        }
    }
    if (plan.printUnit) {
        transfer_.SendPrintUnit(plan.addresses.puaddr, printUnitData(*plan.printUnit));
    }
    view.showPanel(Panel::Idle);
    const bool any = plan.name || plan.unit || plan.printUnit;
    if (dry) {
        // Nothing was set: the caller shows what would have gone out.
        view.setProgressPosition(0);
        return any ? Outcome::Done : Outcome::NothingChosen;
    }
    dialogs_.message(any ? QStringLiteral("您的显示设置成功完成!")
                         : QStringLiteral("请选择要在仪表显示的项目!"),
                     kMessageCaption, MessageIcon::Information);
    view.setProgressPosition(0);
    return any ? Outcome::Done : Outcome::NothingChosen;
}

} // namespace kiv
