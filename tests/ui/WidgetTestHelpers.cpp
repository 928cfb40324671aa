/*
 * Sets up, types into and measures widgets for the window tests, and answers modal dialogs that
 * would otherwise block them. The helpers work through the application's events and painting, so a
 * QApplication must exist before they are called.
 */
#include "WidgetTestHelpers.h"

#include <QComboBox>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace kiv::test {

void chooseWorkingLine(const QWidget& form) {
    for (const auto& [name, index] : {std::pair{"cmbb1", 0},
                                      {"cmbb2", 6},
                                      {"cmbb3", 3},
                                      {"cmbb4", 0},
                                      {"cmbb5", 0},
                                      {"showmodeccb", 0}}) {
        control<QComboBox>(form, name)->setCurrentIndex(index);
    }
}

// Compares how far the cursor moves with the width of the text. If the empty field has it at 3 and
// the text is 50 wide, it must end at 53, give or take 1; in a field that scrolled it stops short,
// say at 40. The field is left holding text.
bool showsWhole(QLineEdit* edit, const QString& text) {
    const auto cursorX = [edit] {
        edit->grab(); // the edit scrolls its text as it paints
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    edit->clear();
    const int start = cursorX();
    edit->setText(text);
    edit->end(false);
    const int advance = QFontMetrics(edit->font()).horizontalAdvance(text);
    return std::abs(cursorX() - start - advance) <= 1;
}

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For "a😀" the steps are 1 and 2 units long, so the pair arrives as one key. A high
        // surrogate at the very end goes alone.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, len);
        i += len - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

void onNextModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because the action may open an event loop of its
            // own, in which the timer would fire again.
            timer->deleteLater();
            timer->stop();
            action(modal);
        } else if (deadline->hasExpired()) {
            timer->deleteLater();
            timer->stop();
            // Nothing modal came within 5 seconds: closing the dialogs still visible lets a call
            // waiting on one of them return.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
                    dialog->reject();
                }
            }
        }
    });
    timer->start(5);
}

} // namespace kiv::test
