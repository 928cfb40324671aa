#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace kiv {

// A short note at a field about what it refused or will not send, looking
// like a tooltip but drawn inside the window: below the field, else above it,
// else along the window's bottom edge, wherever it covers no other field and
// no button. It goes by itself after a few seconds.
class FieldHint : public QLabel {
    Q_OBJECT

public:
    static constexpr int kShownMs = 5000;

    explicit FieldHint(QWidget* window);

    void showAt(QWidget* field, const QString& text);
    // The hint for a print unit as typed: a character the printer cannot
    // print (the run refuses it); empty when there is none.
    static QString printUnitNote(const QString& text);
    const QWidget* field() const { return field_; }

private:
    QRect placeFor(const QWidget* field) const;

    QPointer<QWidget> field_;
    QTimer timer_;
};

} // namespace kiv
