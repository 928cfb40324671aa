/*
 * Encodes the whole input at each check and turns a failure into a hint; an empty hint means the
 * text is accepted. There is no Intermediate state, so the edit never holds a text that breaks the
 * rule while typing goes on.
 */
#include "Gb2312Validator.h"

#include "common/Gb2312.h"

#include <QCoreApplication>

namespace kiv {

Gb2312Validator::Gb2312Validator(int maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QString Gb2312Validator::refusal(const QString& input) const {
    const std::optional<QByteArray> bytes = Gb2312::encode(input);
    if (!bytes) {
        const QString character = Gb2312::firstUnencodable(input).value_or(QString());
        return QCoreApplication::translate("Gb2312Validator", "“%1”不是GB2312字符，不能输入（%2）")
            .arg(character, Gb2312::codePoint(character));
    }
    // Encoded bytes count, not characters: with a limit of 4, one hanzi and three letters make 5
    // and are refused.
    if (bytes->size() > maxBytes_) {
        return QCoreApplication::translate("Gb2312Validator",
                                           "最多%1个字节：两个汉字、四个字母或一个汉字加两个字母")
            .arg(maxBytes_);
    }
    return {};
}

QValidator::State Gb2312Validator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    const QString hint = refusal(input);
    if (hint.isEmpty()) {
        return Acceptable;
    }
    Q_EMIT refused(hint);
    return Invalid;
}

} // namespace kiv
