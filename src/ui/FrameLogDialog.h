#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kiv {

class CommFramePort;

// The frames and replies of the last run, in hex and as text; opened on
// request (Ctrl+L in the window), refreshed after every frame while open.
class FrameLogDialog : public QDialog {
    Q_OBJECT

public:
    FrameLogDialog(const CommFramePort& port, QWidget* parent = nullptr);

    // Wide enough for every line of a frame, whole.
    QSize sizeHint() const override { return preferred_; }

public Q_SLOTS:
    void refresh();

private:
    const CommFramePort& port_;
    QPlainTextEdit* text_;
    QSize preferred_;
};

} // namespace kiv
