#pragma once

#include "run/FrameExchange.h"

#include <QDialog>
#include <QList>

class QPlainTextEdit;

namespace kiv {

// The frames and replies of the last run, in hex and as text; opened on
// request (Ctrl+L in the window), refreshed after every frame while open.
class FrameLogDialog : public QDialog {
    Q_OBJECT

public:
    // log: the session's, which outlives the dialog.
    FrameLogDialog(const QList<FrameExchange>& log, QWidget* parent = nullptr);

    // Wide enough for every line of a frame, whole.
    QSize sizeHint() const override { return preferred_; }

public Q_SLOTS:
    void refresh();

private:
    const QList<FrameExchange>& log_;
    QPlainTextEdit* text_;
    QSize preferred_;
};

} // namespace kiv
