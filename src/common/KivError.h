#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace kiv {

// Base of every error this program raises on purpose; carries the text the
// operator is shown.
class KivError : public std::exception {
public:
    explicit KivError(QString message);

    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that should have been a whole number.
class ConversionError : public KivError {
public:
    using KivError::KivError;
};

} // namespace kiv
