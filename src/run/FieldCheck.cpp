#include "FieldCheck.h"

#include "FieldSequences.h"
#include "common/Gb2312.h"
#include "common/ShownText.h"
#include "glyph/frame/HexText.h"

#include <QRegularExpression>

namespace kiv {
namespace {

constexpr int kFieldBytes = 4;
// A name or unit covers 64 addresses from its start, a print unit 4.
constexpr int kGlyphFieldSpan = 64;
constexpr int kPrintUnitSpan = 4;

} // namespace

QString FieldCheck::fieldName(FieldKind field) {
    switch (field) {
    case FieldKind::Name:
        return QStringLiteral("name");
    case FieldKind::Unit:
        return QStringLiteral("unit");
    case FieldKind::PrintUnit:
        break;
    }
    return QStringLiteral("print unit");
}

std::optional<FieldCheck::TextFault> FieldCheck::textFault(FieldKind field,
                                                           const QByteArray& text) {
    using Kind = TextFault::Kind;
    if (text.isEmpty()) {
        return TextFault{Kind::Empty, QStringLiteral("the %1 is empty").arg(fieldName(field))};
    }
    // Before the classes: a code outside the table would otherwise reach the
    // font file and be blamed on it.
    if (const auto code = Gb2312::firstInvalidCode(text)) {
        return TextFault{Kind::NotGb2312,
                         QStringLiteral("%1 is no GB2312 character").arg(QLatin1String(*code))};
    }
    if (text.size() > kFieldBytes) {
        return TextFault{Kind::TooLong,
                         QStringLiteral("%1 bytes in GB2312; a field takes at most %2 (two "
                                        "Chinese characters, four ASCII characters or a mix)")
                             .arg(text.size())
                             .arg(kFieldBytes)};
    }
    const CellClass cellClass = ClassifyCellText(text);
    const bool taken = field == FieldKind::PrintUnit ? cellClass == CellClass::FourSingle
                                                     : isGlyphFieldClass(cellClass);
    if (!taken) {
        return TextFault{Kind::Refused,
                         field == FieldKind::PrintUnit
                             ? QStringLiteral("the print unit takes single-byte characters only")
                             : QStringLiteral("a Chinese character is cut by the four-byte "
                                              "limit")};
    }
    return std::nullopt;
}

QString FieldCheck::runMessage(FieldKind field, const TextFault& fault) {
    if (fault.kind == TextFault::Kind::Empty) {
        // An empty field is told by the one text, whichever of the three it is.
        return QStringLiteral("显示名称不能为空!");
    }
    QString message;
    switch (field) {
    case FieldKind::Name:
        message = QStringLiteral("您输入的显示名称不合法!请重新输入!");
        break;
    case FieldKind::Unit:
        message = QStringLiteral("您输入的显示单位不合法!请重新输入!");
        break;
    case FieldKind::PrintUnit:
        message = QStringLiteral("您输入的打印单位不合法!请重新输入!");
        break;
    }
    // A plain refusal of the class says all there is to say.
    if (fault.kind == TextFault::Kind::Refused) {
        return message;
    }
    return message + u'\n' + fault.detail;
}

std::optional<QString> FieldCheck::addressFault(FieldKind field, const QByteArray& address) {
    static const QRegularExpression kForm(QStringLiteral("^[0-9A-F]{4}H?$"));
    const QString text = QString::fromLatin1(address);
    if (!kForm.match(text).hasMatch()) {
        return QStringLiteral("the %1 address %2 is not an address (four upper-case "
                              "hexadecimal digits, optionally followed by H)")
            .arg(fieldName(field), ShownText::bytes(address));
    }
    // The meter wraps a write past FFFF into 0000, over another field.
    const int start = addressValue(address);
    const int span = field == FieldKind::PrintUnit ? kPrintUnitSpan : kGlyphFieldSpan;
    if (start + span - 1 > 0xFFFF) {
        return QStringLiteral("the %1 address %2 leaves no room for the field's %3 bytes below "
                              "FFFF (the write would wrap past FFFF into 0000, over another "
                              "field; the last start it takes is %4)")
            .arg(fieldName(field), text.left(4))
            .arg(span)
            .arg(QStringLiteral("%1").arg(0x10000 - span, 4, 16).toUpper());
    }
    return std::nullopt;
}

} // namespace kiv
