/*
 * Judges a field's text and start address before anything is sent, and words the refusal.
 * textFault() runs its tests in a fixed order and returns the first fault, and later tests count
 * on the earlier ones having passed. runMessage() turns such a fault into the text for the
 * operator. Field names and address rules come from ChannelAddress, and nothing is kept between
 * calls.
 */
#include "FieldCheck.h"

#include "FieldSequences.h"
#include "channels/ChannelAddress.h"
#include "common/Gb2312.h"

#include <QCoreApplication>

namespace kiv {

QString FieldCheck::fieldName(FieldKind field) {
    return ChannelAddress::fieldName(field);
}

std::optional<FieldCheck::TextFault> FieldCheck::textFault(FieldKind field,
                                                           const QByteArray& text) {
    using Kind = TextFault::Kind;
    // Has to come first: an empty print unit would otherwise fail the class test below and be told
    // that it takes single-byte characters only.
    if (text.isEmpty()) {
        return TextFault{
            Kind::Empty,
            QCoreApplication::translate("FieldCheck", "the %1 is empty").arg(fieldName(field))};
    }
    // Before the classes: a code outside the table would otherwise reach the
    // font file and be blamed on it.
    if (const auto code = Gb2312::firstInvalidCode(text)) {
        return TextFault{Kind::NotGb2312,
                         QCoreApplication::translate("FieldCheck", "%1 is no GB2312 character")
                             .arg(QLatin1String(*code))};
    }
    // Tested before the class, because ClassifyCellText() looks at the first four bytes only and
    // would not notice a fifth.
    if (text.size() > kFieldBytes) {
        return TextFault{Kind::TooLong,
                         QCoreApplication::translate(
                             "FieldCheck", "%1 bytes in GB2312; a field takes at most %2 (two "
                                           "Chinese characters, four ASCII characters or a mix)")
                             .arg(text.size())
                             .arg(kFieldBytes)};
    }
    const CellClass cellClass = ClassifyCellText(text);
    // A print unit needs four low bytes, with missing ones counted as 0: "kg" passes as
    // FourSingle, while the bytes B0 A1 give HanziTwoSingle and are refused.
    const bool taken = field == FieldKind::PrintUnit ? cellClass == CellClass::FourSingle
                                                     : isGlyphFieldClass(cellClass);
    if (!taken) {
        return TextFault{Kind::Refused,
                         field == FieldKind::PrintUnit
                             ? QCoreApplication::translate(
                                   "FieldCheck", "the print unit takes single-byte characters only")
                             : QCoreApplication::translate(
                                   "FieldCheck", "a Chinese character is cut by the four-byte "
                                                 "limit")};
    }
    return std::nullopt;
}

QString FieldCheck::runMessage(FieldKind field, const TextFault& fault) {
    if (fault.kind == TextFault::Kind::Empty) {
        // An empty field is told by the one text, whichever of the three it is.
        return QCoreApplication::translate("FieldCheck", "显示名称不能为空!");
    }
    QString message;
    // There is no default, so a new field kind needs its own case here, or its message would begin
    // empty.
    switch (field) {
    case FieldKind::Name:
        message = QCoreApplication::translate("FieldCheck", "您输入的显示名称不合法!请重新输入!");
        break;
    case FieldKind::Unit:
        message = QCoreApplication::translate("FieldCheck", "您输入的显示单位不合法!请重新输入!");
        break;
    case FieldKind::PrintUnit:
        message = QCoreApplication::translate("FieldCheck", "您输入的打印单位不合法!请重新输入!");
        break;
    }
    // A plain refusal of the class says all there is to say.
    if (fault.kind == TextFault::Kind::Refused) {
        return message;
    }
    // Reached for NotGb2312 and TooLong, whose detail names the bad code or the length.
    return message + u'\n' + fault.detail;
}

std::optional<QString> FieldCheck::addressFault(FieldKind field, const QByteArray& address) {
    return ChannelAddress::fault(field, address);
}

} // namespace kiv
