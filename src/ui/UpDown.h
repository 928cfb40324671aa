#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kiv {

// A pair of arrows bound to an edit: they step a position between two limits,
// without wrap-around, and write it into the edit as decimal text. The Up and
// Down keys on the focused edit do the same. The arrows take no focus.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    // The edit that shows the position; its text is set at once.
    void setBuddy(QLineEdit* edit);
    QLineEdit* buddy() const { return buddy_; }

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setIncrement(int increment) { increment_ = increment; }
    int increment() const { return increment_; }

    int position() const { return position_; }
    void setPosition(int position);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

public Q_SLOTS:
    void stepUp() { setPosition(position_ + increment_); }
    void stepDown() { setPosition(position_ - increment_); }

Q_SIGNALS:
    void positionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPosition();

    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* buddy_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
    int position_ = 0;
};

} // namespace kiv
