#pragma once

#include "common/FieldKind.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// The rules every text and start address of a run meets before its first
// frame. The run, `send`, `restore` and the preview all check with these, so
// a text typed in the window, given as an option or stored in the table is
// held to the same rules.
class FieldCheck {
public:
    // What a field takes: two Chinese characters, four ASCII characters or a
    // mix. The window's fields and the table window's cells hold to it too.
    static constexpr int kFieldBytes = 4;

    // Why a text cannot be sent in its field.
    struct TextFault {
        enum class Kind {
            Empty,     // nothing to send
            NotGb2312, // a byte or pair that is no GB2312 character
            TooLong,   // more than the field's four bytes
            Refused,   // GB2312, but not of a class the field takes
        };
        Kind kind;
        // What is wrong, for the operator: "A1A0 is no GB2312 character".
        QString detail;
    };

    static std::optional<TextFault> textFault(FieldKind field, const QByteArray& text);
    // The run's message: the field's own refusal, the detail on a line after it.
    static QString runMessage(FieldKind field, const TextFault& fault);

    // Why a start address read from the table (trimmed) is no address the
    // field's frames can go to: not four hex digits with an optional "H", or
    // a field that would run past FFFF.
    static std::optional<QString> addressFault(FieldKind field, const QByteArray& address);

    // "name", "unit", "print unit".
    static QString fieldName(FieldKind field);
};

} // namespace kiv
