/*
 * Checks the texts for one channel, sends them to a meter and stores each in the channel table
 * once it has gone out. The checks are separate methods for the caller to run first: one also
 * reads the addresses that sending needs, another asks whether the table can take the stores.
 * Sending goes field by field and ends at the first failure, so the fields before it stay both
 * sent and stored. An aborted transfer comes back as a result, while errors of the table pass
 * through as exceptions.
 */
#include "ChannelWrite.h"

#include "FieldCheck.h"
#include "FieldSequences.h"
#include "channels/ChannelAddress.h"
#include "channels/ChannelTable.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/frame/RunAborted.h"

#include <QCoreApplication>

namespace kiv {
namespace {

RunOutcome outcomeOf(RunAborted::Reason reason) {
    switch (reason) {
    case RunAborted::Reason::NoReply:
        return RunOutcome::NoReply;
    case RunAborted::Reason::LineLost:
        return RunOutcome::PortClosed;
    case RunAborted::Reason::GlyphUnreadable:
        return RunOutcome::GlyphFailed;
    case RunAborted::Reason::Stopped:
        // Stopped shares the return below the switch, which also gives a value to a reason that
        // matches no case.
        break;
    }
    return RunOutcome::Stopped;
}

// "the name "温度"", as a fault's reason names the field and its text.
QString fieldAndText(FieldKind field, const QByteArray& text) {
    return QCoreApplication::translate("ChannelWrite", "the %1 %2")
        .arg(FieldCheck::fieldName(field), ShownText::bytes(text, u'"'));
}

} // namespace

ChannelWrite::ChannelWrite(ChannelTable& table, GlyphTransfer& transfer)
    : table_(table), transfer_(transfer) {}

// Gives only the first fault, in a fixed order: no model, an LCD model, an unknown channel, no
// device number. The order matters, as the model is dereferenced right after the test that it is
// there.
std::optional<ChoiceFault> ChannelWrite::choiceFault(std::optional<DisplayModel> model,
                                                     const std::function<bool()>& channelExists,
                                                     const QString& deviceNumberText) {
    if (!model) {
        return ChoiceFault{RunOutcome::Refused,
                           QCoreApplication::translate("ChannelWrite", "出错!仪表类型不正确"),
                           MessageIcon::Error};
    }
    if (!isVfd(*model)) {
        return ChoiceFault{
            RunOutcome::Unsupported,
            QCoreApplication::translate("ChannelWrite",
                                        "本程序暂不支持LCD仪表的显示设置，请选择VFD仪表类型!"),
            MessageIcon::Information};
    }
    // An empty function skips this question. Asking after the model tests spares the lookup when
    // the model is refused anyway.
    if (channelExists && !channelExists()) {
        return ChoiceFault{RunOutcome::Refused,
                           QCoreApplication::translate("ChannelWrite", "本仪表不存在此通道!"),
                           MessageIcon::Error};
    }
    if (deviceNumberText.isEmpty()) {
        return ChoiceFault{RunOutcome::Refused,
                           QCoreApplication::translate("ChannelWrite", "请输入设备号!"),
                           MessageIcon::Error};
    }
    return std::nullopt;
}

QList<FieldFault> ChannelWrite::fieldFaults(const QString& channel, DisplayModel model,
                                            const ChannelTexts& texts,
                                            ChannelAddresses* addresses) {
    QList<FieldFault> faults;
    // Indexed by the value of FieldKind, so the kinds must be numbered 0 to 2. A field marked
    // false here is left out of the glyph check.
    bool passed[3] = {true, true, true};
    const auto index = [](FieldKind field) { return static_cast<int>(field); };
    // Three passes follow, over texts, addresses and glyphs, so faults are ordered by kind before
    // field: a bad unit text is told ahead of a bad address for the name.
    for (const FieldKind field : ChannelAddress::kFields) {
        if (const auto& text = texts.of(field)) {
            if (const auto fault = FieldCheck::textFault(field, *text)) {
                faults.append({FieldFault::Kind::Text, field, FieldCheck::runMessage(field, *fault),
                               QCoreApplication::translate("ChannelWrite", "%1: %2")
                                   .arg(fieldAndText(field, *text), fault->detail),
                               fault->detail});
                passed[index(field)] = false;
            }
        }
    }
    // One reading serves all the fields, and it happens even after a text fault, so the caller's
    // addresses are filled in whatever the texts are like.
    if (addresses != nullptr) {
        *addresses = table_.ReadChannelAddresses(channel);
    }
    for (const FieldKind field : ChannelAddress::kFields) {
        // A field without a text is not sent, so a wrong address for it is no fault.
        if (!texts.of(field) || addresses == nullptr) {
            continue;
        }
        if (const auto fault = FieldCheck::addressFault(field, addresses->of(field))) {
            faults.append(
                {FieldFault::Kind::Address, field,
                 QCoreApplication::translate("ChannelWrite",
                                             "通道设置数据库中的地址不正确，请检查通道设置数据库!\n"
                                             "Channel %1 of the channel table %2: %3")
                     .arg(channel, table_.tablePath(), *fault),
                 QCoreApplication::translate("ChannelWrite",
                                             "channel %1 of the channel table %2: %3")
                     .arg(channel, table_.tablePath(), *fault),
                 *fault});
            passed[index(field)] = false;
        }
    }
    // The print unit is missing here because send() passes it on as data from printUnitData() and
    // not as glyph cells.
    for (const FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
        const auto& text = texts.of(field);
        if (!text || !passed[index(field)]) {
            continue;
        }
        // The text is classified by the same function as in send(), so the check and the sending
        // agree on how it splits into cells.
        for (const CellStep& step : fieldSequence(field, model, ClassifyCellText(*text))) {
            if (const auto fault =
                    transfer_.cellGlyphFault(cellCharacter(*text, step), step.kind)) {
                // One fault a field: a damaged font file would say it for every cell.
                faults.append({FieldFault::Kind::Glyph, field, *fault,
                               QCoreApplication::translate("ChannelWrite", "%1: %2")
                                   .arg(fieldAndText(field, *text), *fault),
                               *fault});
                break;
            }
        }
    }
    return faults;
}

void ChannelWrite::checkStores(const QString& channel, const ChannelTexts& texts) {
    // A print unit alone skips this and asks only for the record below, while a name or a unit
    // needs both checks.
    if (texts.name || texts.unit) {
        table_.checkWritable(channel, texts.name.has_value(), texts.unit.has_value());
    }
    if (texts.any()) {
        table_.checkRecordWritable();
    }
}

// Expects texts and addresses that have been through fieldFaults(), whose checks are not repeated
// here.
ChannelWriteResult ChannelWrite::send(const QString& channel, DisplayModel model,
                                      const ChannelAddresses& addresses, const ChannelTexts& texts,
                                      Delivery delivery, const DeviceNumberSource& device) {
    ChannelWriteResult result;
    for (const FieldKind field : ChannelAddress::kFields) {
        const std::optional<QByteArray>& text = texts.of(field);
        if (!text) {
            continue;
        }
        // Set before anything is sent, so that an early return tells which field failed; it is
        // reset once all the fields are through.
        result.field = field;
        try {
            if (field == FieldKind::PrintUnit) {
                transfer_.SendPrintUnit(addresses.of(field), printUnitData(*text));
            } else {
                SendFieldCells(transfer_, field, model, addresses.of(field), *text,
                               ClassifyCellText(*text));
            }
        } catch (const RunAborted& aborted) {
            // Nothing is stored for the field that was cut short, though some of its frames may
            // have reached the meter.
            result.outcome = outcomeOf(aborted.reason());
            if (result.outcome == RunOutcome::GlyphFailed) {
                result.detail = transfer_.lastGlyphFault();
            }
            return result;
        }
        // No meter holds the text after a dry run, so the table must not say that one does.
        if (delivery == Delivery::DryRun) {
            continue;
        }
        // The meter the field's last frame went to.
        const WrittenTo to{toInteger(trimControl(device.deviceNumberText())), model};
        if (field == FieldKind::PrintUnit) {
            table_.storePrintUnit(channel, *text, to);
            continue;
        }
        // The name and the unit go into the table through trimControl(), although the meter was
        // sent the text as given; the print unit above is stored as given.
        const int changed = field == FieldKind::Name
                                ? table_.StoreDisplayName(channel, trimControl(*text), to)
                                : table_.StoreDisplayUnit(channel, trimControl(*text), to);
        // The flag worked out below assumes the order name, unit, print unit. With a name and a
        // print unit given and the row gone after the name, it is true, and the message says that
        // later fields were not sent.
        if (changed <= 0) {
            // The meter shows the field; the table that records it has lost the
            // channel. Nothing more is sent.
            const bool after = texts.printUnit || (field == FieldKind::Name && texts.unit);
            result.outcome = RunOutcome::NotStored;
            result.detail = notStoredMessage(channel, field, table_.tablePath(), after);
            return result;
        }
    }
    result.field.reset();
    return result;
}

QString ChannelWrite::notStoredMessage(const QString& channel, FieldKind field,
                                       const QString& table, bool fieldsAfter) {
    // All four values go in through one arg() call, so that a marker such as %1 inside the table's
    // path is not itself replaced.
    return QCoreApplication::translate(
               "ChannelWrite",
               "通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，"
               "请检查通道设置数据库!\nChannel %1: the display %2 was sent to the "
               "meter, but storing it changed no row of the channel table %3: another "
               "program deleted the channel's row or changed its channel number "
               "during the run.%4")
        .arg(channel, FieldCheck::fieldName(field), table,
             fieldsAfter ? QCoreApplication::translate("ChannelWrite",
                                                       " The fields after it were not sent.")
                         : QString());
}

} // namespace kiv
