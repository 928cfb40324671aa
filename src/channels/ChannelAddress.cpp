/*
 * Checks the meter addresses at which a channel's texts are written, and names the fields for
 * messages. start reads the address, span gives the bytes a field takes, and fault joins the two
 * into a message for the user, or nullopt when the address can be used.
 */
#include "ChannelAddress.h"

#include "common/ShownText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kiv {

int ChannelAddress::span(FieldKind field) {
    return field == FieldKind::PrintUnit ? 4 : 64;
}

std::optional<int> ChannelAddress::start(const QByteArray& address) {
    static const QRegularExpression kForm(QStringLiteral("^[0-9A-F]{4}H?$"));
    const QString text = QString::fromLatin1(address);
    if (!kForm.match(text).hasMatch()) {
        return std::nullopt;
    }
    // The pattern has already proved four hexadecimal digits, so the conversion needs no check and
    // the result is at most FFFF. "1A40H" drops its H and gives 6720.
    return text.left(4).toInt(nullptr, 16);
}

std::optional<QString> ChannelAddress::fault(FieldKind field, const QByteArray& address) {
    const std::optional<int> first = start(address);
    if (!first) {
        return QCoreApplication::translate("ChannelAddress",
                                           "the %1 address %2 is not an address (four upper-case "
                                           "hexadecimal digits, optionally followed by H)")
            .arg(fieldName(field), ShownText::bytes(address));
    }
    const int room = span(field);
    // The last byte written is the start plus the length less one. A name of 64 bytes at FFC0 ends
    // exactly at FFFF and passes, while FFC1 would end at 10000 and is refused. For the 4 bytes of
    // a print unit the last start is FFFC.
    if (*first + room - 1 > 0xFFFF) {
        return QCoreApplication::translate(
                   "ChannelAddress",
                   "the %1 address %2 leaves no room for the field's %3 bytes below "
                   "FFFF (the write would wrap past FFFF into 0000, over another "
                   "field; the last start it takes is %4)")
            .arg(fieldName(field), QString::fromLatin1(address.left(4)))
            .arg(room)
            .arg(QStringLiteral("%1").arg(0x10000 - room, 4, 16).toUpper());
    }
    return std::nullopt;
}

QString ChannelAddress::fieldName(FieldKind field) {
    // The switch has no default, so a compiler can warn when a new kind lacks a case. Until it
    // gets one, it would be called a print unit.
    switch (field) {
    case FieldKind::Name:
        return QCoreApplication::translate("ChannelAddress", "name");
    case FieldKind::Unit:
        return QCoreApplication::translate("ChannelAddress", "unit");
    case FieldKind::PrintUnit:
        break;
    }
    return QCoreApplication::translate("ChannelAddress", "print unit");
}

QString ChannelAddress::caption(FieldKind field) {
    switch (field) {
    case FieldKind::Name:
        return QCoreApplication::translate("ChannelAddress", "显示名称");
    case FieldKind::Unit:
        return QCoreApplication::translate("ChannelAddress", "显示单位");
    case FieldKind::PrintUnit:
        break;
    }
    return QCoreApplication::translate("ChannelAddress", "打印单位");
}

} // namespace kiv
