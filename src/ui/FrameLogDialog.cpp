#include "FrameLogDialog.h"

#include "CommFramePort.h"
#include "FrameTrace.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kiv {

FrameLogDialog::FrameLogDialog(const CommFramePort& port, QWidget* parent)
    : QDialog(parent), port_(port), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("帧记录"));
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    resize(760, 420);
    refresh();
}

void FrameLogDialog::refresh() {
    QStringList lines;
    for (const FrameExchange& e : port_.log()) {
        lines << frameTraceLines(e);
    }
    if (lines.isEmpty()) {
        lines << QStringLiteral("(no frame sent yet)");
    }
    text_->setPlainText(lines.join(u'\n'));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace kiv
