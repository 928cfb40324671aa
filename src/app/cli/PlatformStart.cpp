#include "PlatformStart.h"

#include "DesktopCheck.h"
#include "ExitStatus.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kiv {

PlatformStart* PlatformStart::active_ = nullptr;

PlatformStart::PlatformStart() {
    active_ = this;
    previous_ = qInstallMessageHandler(&PlatformStart::handle);
}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    for (const Held& m : held_) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        previous_(m.type, context, m.text);
    }
}

void PlatformStart::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        active_->held_.append({type, QByteArray(context.category), QByteArray(context.file),
                               QByteArray(context.function), context.line, text});
        return;
    }
    // Qt's warnings say what failed (no display at that address, say); of its
    // fatal text the first sentence, not the advice to reinstall.
    QStringList detail;
    for (const Held& m : active_->held_) {
        detail << (m.category.isEmpty() || m.category == "default"
                       ? m.text
                       : QStringLiteral("%1: %2").arg(QString::fromUtf8(m.category), m.text));
    }
    detail << text.section(QStringLiteral(". "), 0, 0).trimmed() + u'.';
    const QByteArray out = DesktopCheck::message(detail.join(u'\n')).toUtf8() + '\n';
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stderr);
    std::fflush(stderr);
    // Nothing Qt has begun can be finished or undone safely from inside its
    // platform start.
    std::_Exit(kExitFailed);
}

} // namespace kiv
