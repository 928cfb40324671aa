/*
 * Takes one display-setting run from the operator's choices to its closing message. send() turns
 * away a second run, tests the choices and the port, and has check() copy the ticked fields into a
 * RunPlan and judge them. Only then does it attach a frame port to the shared transfer and let
 * sendPlan() write the plan and tell the result. A guard local to send() detaches the transfer and
 * clears sending_ on each way out after that, exceptions included. requestStop() acts only while
 * sending_ is set.
 */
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

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace kiv {
namespace {

constexpr int kProgressMax = 64;
using Panel = RunView::Panel;

// Passes the sender's progress on to the window's bar. It holds the view by reference, so it must
// not outlive the send() call that made it.
class ViewProgress : public ProgressSink {
public:
    explicit ViewProgress(RunView& view) : view_(view) {}
    void advanceProgress(int step) override {
        // The sum is capped at the end of the bar: at 62 a step of 4 gives 64, not 66.
        view_.setProgressPosition(std::min(kProgressMax, view_.progressPosition() + step));
    }

private:
    RunView& view_;
};

// A field has 64 bytes and a frame carries four, so a field takes 16 frames. At one step a frame,
// 16 steps of 4 for one field or 32 steps of 2 for both come to 64, the end of the bar. A print
// unit alone is one frame and fills the bar in one step.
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
                                     GlyphTransfer& transfer, CommFramePort& port,
                                     RecordingFramePort& dryPort)
    : dialogs_(dialogs), comm_(comm), table_(table), transfer_(transfer), write_(table, transfer),
      port_(port), dryPort_(dryPort) {}

void DisplaySettingRun::error(const QString& text) {
    dialogs_.message(text, kMessageCaption, MessageIcon::Error);
}

void DisplaySettingRun::requestStop() {
    // Outside a run the request is dropped, so it cannot linger and stop a later one.
    if (sending_) {
        transfer_.requestStop();
    }
}

DisplaySettingRun::Outcome DisplaySettingRun::send(const RunInputs& inputs, RunView& view,
                                                   Delivery delivery) {
    const bool dry = delivery == Delivery::DryRun;
    // Tested before anything is touched: a second call must not change the progress step or the
    // bar of the run under way.
    if (sending_) {
        // The wait label already says that a run is under way.
        return Outcome::Busy;
    }
    const std::optional<DisplayModel> chosen = inputs.model();
    if (chosen) {
        transfer_.setProgressStep(
            progressStepFor(inputs.nameTicked(), inputs.unitTicked(), inputs.printUnitTicked()));
    }
    // The channel check goes in as a callable, so choiceFault() decides whether and when the table
    // is asked.
    if (const auto refused = ChannelWrite::choiceFault(
            chosen, [&] { return table_.CheckChannel(inputs.channelText()); },
            inputs.deviceNumberText())) {
        dialogs_.message(refused->message, kMessageCaption, refused->icon);
        return refused->outcome;
    }
    // Relies on choiceFault() having refused a missing model; without that refusal the optional
    // would be empty here.
    const DisplayModel model = *chosen;
    view.setProgressPosition(0);
    if (!dry) {
        if (!comm_.PortOpen()) {
            error(QCoreApplication::translate("DisplaySettingRun", "串口未打开！"));
            return Outcome::PortClosed;
        }
        comm_.setInputLen(0);
    }

    RunPlan plan;
    // Done before the guard below exists, so a refusal or an exception from the check leaves
    // sending_ false and the transfer unattached.
    if (const auto refused = check(inputs, model, plan)) {
        return *refused;
    }

    // Declared before the guard, so it is destroyed after it: the transfer is detached while the
    // progress object is still alive.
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
    // Set only once the guard stands, so no exception can leave it true and make each later run
    // Busy.
    sending_ = true;
    transfer_.clearStop();
    view.setSending(true);
    if (dry) {
        // Cleared at the start rather than the end, so the frames of this run can still be read
        // after send() returns.
        dryPort_.clear();
        transfer_.attach(dryPort_, progress, inputs);
    } else {
        port_.startRun();
        transfer_.attach(port_, progress, inputs);
    }
    return sendPlan(inputs, view, model, plan, delivery);
}

std::optional<DisplaySettingRun::Outcome>
DisplaySettingRun::check(const RunInputs& inputs, DisplayModel model, RunPlan& plan) {
    // The fields are taken once, here: what is sent is what was checked,
    // whatever the window shows meanwhile.
    const auto take = [](bool ticked, const QByteArray& text) {
        // A ticked field with no text becomes an empty value, not a missing one, so the check
        // still sees it and can refuse it.
        return ticked ? std::optional(text) : std::nullopt;
    };
    plan.texts.name = take(inputs.nameTicked(), inputs.nameText());
    plan.texts.unit = take(inputs.unitTicked(), inputs.unitText());
    plan.texts.printUnit = take(inputs.printUnitTicked(), inputs.printUnitText());
    // Also fills plan.addresses, which sendPlan() later writes to.
    const QList<FieldFault> faults =
        write_.fieldFaults(inputs.channelText(), model, plan.texts, &plan.addresses);
    // The run stops at the first, told as each kind is told.
    if (!faults.isEmpty()) {
        const FieldFault& first = faults.first();
        switch (first.kind) {
        case FieldFault::Kind::Text:
            error(first.message);
            return Outcome::Refused;
        case FieldFault::Kind::Address:
            // Goes through send() to its caller, unlike the other two kinds, which are told here
            // and end in an outcome.
            throw DatabaseError(first.message);
        case FieldFault::Kind::Glyph:
            error(first.message);
            return Outcome::Stopped;
        }
    }
    // Comes last, once the fields have passed. It yields no outcome: a table that cannot be
    // written shows as an exception.
    write_.checkStores(inputs.channelText(), plan.texts);
    return std::nullopt;
}

DisplaySettingRun::Outcome DisplaySettingRun::sendPlan(const RunInputs& inputs, RunView& view,
                                                       DisplayModel model, const RunPlan& plan,
                                                       Delivery delivery) {
    view.showPanel(Panel::Sending);
    const ChannelWriteResult written =
        write_.send(inputs.channelText(), model, plan.addresses, plan.texts, delivery, inputs);
    switch (written.outcome) {
    case Outcome::NoReply:
        // The sender has told the operator, and ended the program where it does.
        return Outcome::NoReply;
    case Outcome::PortClosed:
        // The port has told the operator; the window comes to rest.
        view.showPanel(Panel::Idle);
        view.setProgressPosition(0);
        return Outcome::PortClosed;
    case Outcome::NotStored:
        view.showPanel(Panel::Idle);
        error(written.detail);
        view.setProgressPosition(0);
        return Outcome::NotStored;
    case Outcome::Done:
        break;
    default:
        // Stopped, or a glyph that could not be read (its message shown).
        view.showPanel(Panel::Idle);
        // The bar stays where the sending ended, while the cases above that show a message set it
        // back to 0.
        return written.outcome;
    }
    view.showPanel(Panel::Idle);
    // Only Done gets this far, and a run with no field ticked can be Done too, so the texts decide
    // between Done and NothingChosen.
    const bool any = plan.texts.any();
    if (delivery == Delivery::DryRun) {
        // Nothing was set: the caller shows what would have gone out.
        view.setProgressPosition(0);
        return any ? Outcome::Done : Outcome::NothingChosen;
    }
    dialogs_.message(
        any ? QCoreApplication::translate("DisplaySettingRun", "您的显示设置成功完成!")
            : QCoreApplication::translate("DisplaySettingRun", "请选择要在仪表显示的项目!"),
        kMessageCaption, MessageIcon::Information);
    view.setProgressPosition(0);
    return any ? Outcome::Done : Outcome::NothingChosen;
}

} // namespace kiv
