#include "DisplaySettingRun.h"

#include "ChannelTable.h"
#include "Dialogs.h"
#include "FieldSequences.h"
#include "GlyphTransfer.h"
#include "ProgressSink.h"
#include "RunAborted.h"
#include "RunInputs.h"
#include "RunView.h"
#include "TComm1.h"
#include "TextRules.h"

#include <algorithm>
#include <optional>

namespace kiv {
namespace {

constexpr int kProgressMax = 64;
using Panel = RunView::Panel;

const QString kEmptyField = QStringLiteral("显示名称不能为空!");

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

std::array<std::uint8_t, 4> fourBytes(const QByteArray& text) {
    std::array<std::uint8_t, 4> data{};
    for (int i = 0; i < 4 && i < text.size(); ++i) {
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(text[i]);
    }
    return data;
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

DisplaySettingRun::Outcome DisplaySettingRun::btnpopClick(const RunInputs& inputs, RunView& view) {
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
    if (!comm_.PortOpen()) {
        error(QStringLiteral("串口未打开！"));
        return Outcome::PortClosed;
    }
    comm_.setInputLen(0);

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
    port_.clearLog();
    transfer_.attach(port_, progress, inputs);
    try {
        return send(inputs, view, model);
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

DisplaySettingRun::Outcome DisplaySettingRun::send(const RunInputs& inputs, RunView& view,
                                                   DisplayModel model) {
    view.showPanel(Panel::Sending);
    const ChannelAddresses addresses = table_.ReadChannelAddresses(inputs.channelText());

    const auto refuse = [&](const QString& text) {
        view.showPanel(Panel::Idle);
        error(text);
        return Outcome::Refused;
    };
    // Each field reads its tick and text at its own step.
    const auto glyphField = [&](FieldKind field, const QByteArray& address,
                                const QString& invalid) -> std::optional<Outcome> {
        const bool name = field == FieldKind::Name;
        if (!(name ? inputs.nameTicked() : inputs.unitTicked())) {
            return std::nullopt;
        }
        const QByteArray text = name ? inputs.nameText() : inputs.unitText();
        const CellClass cellClass = ClassifyCellText(text);
        if (cellClass == CellClass::Empty) {
            return refuse(kEmptyField);
        }
        if (!isGlyphFieldClass(cellClass)) {
            return refuse(invalid);
        }
        SendFieldCells(transfer_, field, model, address, text, cellClass);
        if (name) {
            table_.StoreDisplayName(inputs.channelText(), trimControl(text));
        } else {
            table_.StoreDisplayUnit(inputs.channelText(), trimControl(text));
        }
        return std::nullopt;
    };
    if (auto end = glyphField(FieldKind::Name, addresses.nameaddr,
                              QStringLiteral("您输入的显示名称不合法!请重新输入!"))) {
        return *end;
    }
    if (auto end = glyphField(FieldKind::Unit, addresses.unitaddr,
                              QStringLiteral("您输入的显示单位不合法!请重新输入!"))) {
        return *end;
    }
    if (inputs.printUnitTicked()) {
        const QByteArray text = inputs.printUnitText();
        const CellClass cellClass = ClassifyCellText(text);
        if (cellClass == CellClass::Empty) {
            return refuse(kEmptyField);
        }
        if (cellClass != CellClass::FourSingle) {
            return refuse(QStringLiteral("您输入的打印单位不合法!请重新输入!"));
        }
        transfer_.SendPrintUnit(addresses.puaddr, fourBytes(text));
    }
    view.showPanel(Panel::Idle);
    const bool any = inputs.nameTicked() || inputs.unitTicked() || inputs.printUnitTicked();
    dialogs_.message(any ? QStringLiteral("您的显示设置成功完成!")
                         : QStringLiteral("请选择要在仪表显示的项目!"),
                     kMessageCaption, MessageIcon::Information);
    view.setProgressPosition(0);
    return any ? Outcome::Done : Outcome::NothingChosen;
}

} // namespace kiv
