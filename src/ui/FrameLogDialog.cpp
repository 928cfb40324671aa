#include "FrameLogDialog.h"

#include "run/FrameExchange.h"
#include "run/FrameTrace.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {
namespace {

constexpr int kHeight = 420;

// The widest lines the log holds for a frame: a whole write frame at the
// longest times and pace.
QStringList widestExchange() {
    FrameExchange e;
    e.pace = Pace::Reply;
    e.ended = ReplyEnd::Carriage;
    e.frameWaitMs = 60000;
    e.writtenAtMs = e.checkedAtMs = 9999999;
    e.leftPortAtMs = e.checkedAtMs;
    e.sent = QByteArray("@FFW4FFFFFFFFFFFFFF\r");
    e.reply = e.sent;
    e.pieces = {{e.checkedAtMs, e.reply}};
    e.answered = true;
    return frameTraceLines(e);
}

} // namespace

FrameLogDialog::FrameLogDialog(const QList<FrameExchange>& log, QWidget* parent)
    : QDialog(parent), log_(log), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QCoreApplication::translate("FrameLogDialog", "帧记录"));
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Every line is read whole: a frame's lines fit the width, and a longer
    // reply (a noisy line) wraps instead of running off to the right.
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);

    int widest = 0;
    const QFontMetrics metrics(text_->font());
    for (const QString& line : widestExchange()) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Around the text: the layout's margins, the edit's frame, its scroll bar,
    // the document's margins and the cursor.
    const QMargins margins = layout->contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * text_->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_) +
                       2 * static_cast<int>(text_->document()->documentMargin()) +
                       text_->cursorWidth() + 1;
    preferred_ = QSize(widest + chrome, kHeight);
    resize(preferred_);
    refresh();
}

void FrameLogDialog::refresh() {
    QStringList lines;
    for (const FrameExchange& e : log_) {
        lines << frameTraceLines(e);
    }
    if (lines.isEmpty()) {
        lines << QCoreApplication::translate("FrameLogDialog", "(no frame sent yet)");
    }
    text_->setPlainText(lines.join(u'\n'));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace kiv
