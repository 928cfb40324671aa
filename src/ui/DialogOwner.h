#pragma once

class QWidget;

namespace kiv {

// The window a dialog of the program belongs to: the one the operator works
// in when that is the given window or one of the windows it opened (the
// channel table), else the given window. A dialog is modal to its owner and
// centred on it, so a message about the table window blocks and covers that
// window, not the main one behind it.
QWidget* dialogOwner(QWidget* window);

// Starts following which window the operator works in, for dialogOwner: while
// the focus passes from a dialog just closed to the next window, Qt names no
// active window at all. The dialogs call it when they are made.
void followActiveWindow();

} // namespace kiv
