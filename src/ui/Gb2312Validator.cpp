#include "Gb2312Validator.h"

#include "Gb2312.h"

namespace kiv {

Gb2312Validator::Gb2312Validator(int maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

namespace {

// The first character, whole (both halves of a surrogate pair), that GB2312 cannot hold.
QString firstUnencodableCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, len);
        if (!Gb2312::encode(character)) {
            return character;
        }
        i += len - 1;
    }
    return {};
}

} // namespace

QString Gb2312Validator::refusal(const QString& input) const {
    const std::optional<QByteArray> bytes = Gb2312::encode(input);
    if (!bytes) {
        return QStringLiteral("“%1”不是GB2312字符，不能输入").arg(firstUnencodableCharacter(input));
    }
    if (bytes->size() > maxBytes_) {
        return QStringLiteral("最多%1个字节：两个汉字、四个字母或一个汉字加两个字母")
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
