#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace kiv::test {

// A child of root by its object name; nullptr when there is none.
template <class W> W* control(const QWidget& root, const char* name) {
    return root.findChild<W*>(QString::fromLatin1(name));
}

// Chooses in the window a line the simulated meter takes (COM1, 9600 8N1, no
// parity) and the horizontal VFD.
void chooseWorkingLine(const QWidget& form);

// Whether the field shows the whole text: with the cursor after its end, the
// text has not scrolled away to the left.
bool showsWhole(QLineEdit* edit, const QString& text);

// Types text into the focused-or-not widget as key presses, one character
// (or surrogate pair) per key, the way a keyboard or an input method delivers it.
void typeText(QWidget* widget, const QString& text);

// Runs action on the next modal dialog once it is shown, from inside its
// event loop. Returns at once; the dialog is rejected if none appears in time.
void onNextModal(std::function<void(QWidget*)> action);

} // namespace kiv::test
