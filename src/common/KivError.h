#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace kiv {

// Base of every error this program raises on purpose; carries the text the
// operator is shown. An error of the system's own (the serial port's, say)
// keeps its text as the system gives it, and what this program knows more
// (the device, the reason) goes in the detail.
class KivError : public std::exception {
public:
    explicit KivError(QString message, QString detail = {});

    const QString& message() const noexcept { return message_; }
    // Empty when the message says it all.
    const QString& detail() const noexcept { return detail_; }
    // The message and its detail on one line.
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString detail_;
    QByteArray utf8_;
};

// A text that should have been a whole number.
class ConversionError : public KivError {
public:
    using KivError::KivError;
};

} // namespace kiv
