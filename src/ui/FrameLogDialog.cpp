#include "FrameLogDialog.h"

#include "CommFramePort.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kiv {
namespace {

QString printable(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) {
        if (c == '\r') {
            text += QStringLiteral("<CR>");
        } else if (c >= 0x20 && c < 0x7F) {
            text += QLatin1Char(c);
        } else {
            text += QStringLiteral("<%1>")
                        .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'))
                        .toUpper();
        }
    }
    return text;
}

} // namespace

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
        lines << QStringLiteral("%1 ms  > %2  %3")
                     .arg(e.sentAtMs, 7)
                     .arg(QString::fromLatin1(e.sent.toHex(' ').toUpper()), printable(e.sent));
        lines << QStringLiteral("%1 ms  < %2")
                     .arg(e.checkedAtMs, 7)
                     .arg(e.reply.isEmpty()
                              ? QStringLiteral("(nothing)")
                              : QString::fromLatin1(e.reply.toHex(' ').toUpper()) +
                                    QStringLiteral("  ") + printable(e.reply) +
                                    (e.answered ? QString() : QStringLiteral("  (too short)")));
    }
    if (lines.isEmpty()) {
        lines << QStringLiteral("(no frame sent yet)");
    }
    text_->setPlainText(lines.join(u'\n'));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace kiv
