#pragma once

#include "TranslatableText.h"

#include <QByteArray>
#include <QString>

namespace kiv {

// The application title; the caption of the standard error report.
inline constexpr TranslatableText kApplicationTitle{
    "TextRules", QT_TRANSLATE_NOOP("TextRules", "KIV仪表通讯软件")};
// The caption of the program's own messages.
inline constexpr TranslatableText kMessageCaption{
    "TextRules", QT_TRANSLATE_NOOP("TextRules", "Kiv_仪表显示设置程序")};

// Removes bytes 0 to 32 from both ends. Bytes of GB2312 characters are all
// 160 or above, so they are never removed.
QByteArray trimControl(const QByteArray& text);
QString trimControl(const QString& text);

// A whole decimal number with an optional sign, nothing else: no blanks, no
// hex, and within int's range. Anything else raises ConversionError:
// "'12a' is not a valid integer value".
int toInteger(const QString& text);

// The text of the standard error report: a full stop is added when the text
// ends in a character above "." in code order; a detail follows on a line of
// its own.
QString errorReportText(const QString& text, const QString& detail = {});

} // namespace kiv
