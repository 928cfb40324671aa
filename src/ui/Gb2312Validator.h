#pragma once

#include <QValidator>

namespace kiv {

// Admits a text only when it is GB2312 and its encoding fits the byte limit.
// A refused input is left out whole (the edit keeps its text); nothing is
// ever replaced by another character. Each refusal says why through refused().
class Gb2312Validator : public QValidator {
    Q_OBJECT

public:
    explicit Gb2312Validator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return maxBytes_; }
    State validate(QString& input, int& pos) const override;

    // The operator's hint for a text that validate() refuses; empty when it is accepted.
    QString refusal(const QString& input) const;

Q_SIGNALS:
    void refused(const QString& hint) const;

private:
    int maxBytes_;
};

} // namespace kiv
