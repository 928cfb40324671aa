/*
 * Shows a short note inside the window, next to the field it concerns, and hides it when a
 * single-shot timer runs out. showAt sets the text and wrapping first, because placeFor measures
 * the label to choose a rectangle. The timer, restarted by each showAt, gives a newer note its
 * full time even when an older one is still up.
 */
#include "FieldHint.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

namespace kiv {
namespace {

QString firstWideCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80) {
            // A character beyond the 16-bit range takes two QString units; both are returned, so
            // the note never quotes half a pair.
            const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            return text.mid(i, len);
        }
    }
    return {};
}

} // namespace

FieldHint::FieldHint(QWidget* window) : QLabel(window) {
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    // Clicks pass through to whatever lies under the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void FieldHint::showAt(QWidget* field, const QString& text) {
    field_ = field;
    setText(text);
    // One line where the window is wide enough for it.
    setWordWrap(false);
    // The width compared here is that of the unwrapped text, hence the reset just before.
    setWordWrap(sizeHint().width() > parentWidget()->width());
    setGeometry(placeFor(field));
    raise();
    show();
    timer_.start(kShownMs);
}

QString FieldHint::printUnitNote(const QString& text) {
    const QString wide = firstWideCharacter(text);
    return wide.isEmpty() ? QString()
                          : QCoreApplication::translate(
                                "FieldHint", "打印单位只能用字母、数字或符号，“%1”不能打印")
                                .arg(wide);
}

QRect FieldHint::placeFor(const QWidget* field) const {
    const QWidget* window = parentWidget();
    const QRect inside = window->rect();
    const int width = std::min(sizeHint().width(), inside.width());
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const QRect at(field->mapTo(window, QPoint(0, 0)), field->size());
    // Keeps the note's right edge inside: in a window 300 wide, a note 120 wide starts at 180 at
    // most. The width was capped above, so the upper bound cannot fall below the lower one.
    const int left = std::clamp(at.left(), inside.left(), inside.right() + 1 - width);

    QList<QRect> others;
    const auto addOthers = [&](const auto& widgets) {
        for (const QWidget* w : widgets) {
            // The field itself, its parents and its children do not count as obstacles; an
            // editable combo box, for one, contains a line edit.
            if (w != field && w->isVisibleTo(window) && !field->isAncestorOf(w) &&
                !w->isAncestorOf(field)) {
                others << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            }
        }
    };
    addOthers(window->findChildren<QLineEdit*>());
    addOthers(window->findChildren<QComboBox*>());
    addOthers(window->findChildren<QAbstractButton*>());

    const QRect candidates[] = {
        QRect(left, at.bottom() + 1, width, height),
        QRect(left, at.top() - height, width, height),
        QRect(left, inside.bottom() + 1 - height, width, height),
    };
    for (const QRect& place : candidates) {
        const bool free = std::none_of(others.begin(), others.end(),
                                       [&](const QRect& o) { return o.intersects(place); });
        if (inside.contains(place) && free) {
            return place;
        }
    }
    // With no free place left, the bottom edge is used even if the note covers something there.
    return candidates[2];
}

} // namespace kiv
