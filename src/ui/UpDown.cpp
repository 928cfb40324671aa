/*
 * Arrow clicks, their auto-repeat and the buddy's Up and Down keys all lead to setPosition, which
 * clamps, stores, writes the text and signals. Text typed into the edit is not read back here, so
 * the next step starts from the stored position.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kiv {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    setFocusPolicy(Qt::NoFocus);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setBuddy(QLineEdit* edit) {
    if (buddy_ != nullptr) {
        buddy_->removeEventFilter(this);
    }
    buddy_ = edit;
    if (buddy_ != nullptr) {
        buddy_->installEventFilter(this);
        showPosition();
    }
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // std::clamp needs ordered limits, so a maximum below the minimum is raised to it: setRange(5,
    // 3) gives 5 to 5.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position) {
    const int bounded = std::clamp(position, minimum_, maximum_);
    // A step at a limit ends here without text or signal: at 100 of 0 to 100, stepUp asks for 101
    // and gets 100.
    if (bounded == position_) {
        return;
    }
    position_ = bounded;
    showPosition();
    Q_EMIT positionChanged(position_);
}

void UpDown::showPosition() {
    if (buddy_ != nullptr) {
        buddy_->setText(QString::number(position_));
    }
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            stepUp();
            // Consumes the key, so the edit does not handle it too.
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: height 21 splits into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace kiv
