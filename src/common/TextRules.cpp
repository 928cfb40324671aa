/*
 * Trims, converts and completes texts by fixed character codes, independent of locale.
 */
#include "TextRules.h"

#include "KivError.h"

#include <QCoreApplication>

namespace kiv {

QByteArray trimControl(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Without the cast, a byte of 0x80 or above would be negative where char is signed, and would
    // be trimmed.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString trimControl(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32) {
        ++begin;
    }
    while (end > begin && text[end - 1].unicode() <= 32) {
        --end;
    }
    return text.mid(begin, end - begin);
}

int toInteger(const QString& text) {
    bool ok = false;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    // An empty text or a lone sign has no digits and is refused here; toInt by itself would also
    // accept blanks around a number.
    bool digits = i < text.size();
    for (qsizetype k = i; k < text.size(); ++k) {
        digits = digits && text[k] >= u'0' && text[k] <= u'9';
    }
    // toInt clears ok when the value leaves int's range, as 2147483648 does.
    const int value = digits ? text.toInt(&ok, 10) : 0;
    if (!ok) {
        throw ConversionError(
            QCoreApplication::translate("TextRules", "'%1' is not a valid integer value")
                .arg(text));
    }
    return value;
}

QString errorReportText(const QString& text, const QString& detail) {
    QString report = text;
    // "Failed" gains a full stop, "Failed!" does not, because "!" lies below "." in code order.
    if (!report.isEmpty() && report.back() > u'.') {
        report += u'.';
    }
    if (!detail.isEmpty()) {
        report += u'\n' + detail;
    }
    return report;
}

} // namespace kiv
