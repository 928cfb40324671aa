#pragma once

#include "WindowPlacement.h"

#include <QShowEvent>

namespace kiv {

// A dialog that opens centred on the window it belongs to. Qt places a dialog
// by a guessed frame (a title bar of 40 px where it finds none it trusts),
// which put every box 20 px above the window's centre under a window manager;
// this one goes by the window's own frame. The place is set once the dialog
// has sized itself for its text, before the window system shows it.
template <class Dialog> class CentredDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        // Shown again by the window system (restored, say), it stays where it is.
        const QWidget* parent = this->parentWidget();
        if (parent != nullptr && !event->spontaneous()) {
            const WindowPlacement placement(*parent->window());
            placement.place(*this, placement.centred(this->size()));
        }
    }
};

} // namespace kiv
