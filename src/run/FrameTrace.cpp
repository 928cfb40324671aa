#include "FrameTrace.h"

#include "CommFramePort.h"

namespace kiv {

QString hexAndText(const QByteArray& bytes) {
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
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QStringLiteral("  \"") + text + u'"';
}

QStringList frameTraceLines(const FrameExchange& e) {
    const auto at = [](qint64 ms) { return QStringLiteral("%1 ms").arg(ms, 7); };
    const QString pace = e.pace == Pace::Reply
                             ? QStringLiteral("reply pace, at most %1 ms").arg(e.frameWaitMs)
                             : QStringLiteral("fixed pace, %1 ms").arg(e.frameWaitMs);
    QStringList lines;
    for (const ReplyPiece& piece : e.dropped) {
        lines << QStringLiteral("%1  < %2  (%3, dropped)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes),
                          e.attempt > 1 ? QStringLiteral("late for try %1").arg(e.attempt - 1)
                                        : QStringLiteral("on the line before the frame"));
    }
    if (e.attempt > 1) {
        lines << QStringLiteral("%1    the line quiet for %2 ms: the frame goes again")
                     .arg(at(e.quietAtMs))
                     .arg(e.quietGapMs);
    }
    const QString tryText =
        e.tries > 1 ? QStringLiteral(", try %1 of %2").arg(e.attempt).arg(e.tries) : QString();
    lines << QStringLiteral("%1  > %2  (%3%4)")
                 .arg(at(e.writtenAtMs), hexAndText(e.sent), pace, tryText);
    if (e.leftPortAtMs) {
        lines << QStringLiteral("%1    left the port").arg(at(*e.leftPortAtMs));
    }
    for (const ReplyPiece& piece : e.pieces) {
        lines << QStringLiteral("%1  < %2").arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    const qsizetype n = e.reply.size();
    const QString why = [&] {
        switch (e.ended) {
        case ReplyEnd::FixedWait:
            return QStringLiteral("after the whole wait");
        case ReplyEnd::Carriage:
            return QStringLiteral("complete at its CR");
        case ReplyEnd::Tail:
            return QStringLiteral("complete at its CR after the wait, under way at its end");
        case ReplyEnd::Late:
            return QStringLiteral("a reply came only after the wait");
        case ReplyEnd::Ceiling:
            return QStringLiteral("at the ceiling");
        case ReplyEnd::LineGone:
            return QStringLiteral("the port closed");
        }
        return QString();
    }();
    const QString verdict = [&] {
        if (e.lineLost && n > 0) {
            // The reply is shown above; the frame still does not count.
            const QString came =
                QStringLiteral("not counted: the port closed after %1 %2 came")
                    .arg(n)
                    .arg(n == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
            return e.ended == ReplyEnd::LineGone ? came : came + QStringLiteral(" (%1)").arg(why);
        }
        if (e.lineLost) {
            return QStringLiteral("no answer (nothing came), the port closed");
        }
        return QStringLiteral("%1, %2").arg(
            e.answered ? QStringLiteral("answered (%1 bytes)").arg(n)
            : n == 0   ? QStringLiteral("no answer (nothing came)")
                       : QStringLiteral("no answer (%1 byte, too short)").arg(n),
            why);
    }();
    for (const ReplyPiece& piece : e.late) {
        lines << QStringLiteral("%1  < %2  (after the wait: later than the frame wait)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    for (const ReplyPiece& piece : e.after) {
        lines << QStringLiteral("%1  < %2  (after the reply, dropped)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    lines << QStringLiteral("%1    %2").arg(at(e.checkedAtMs), verdict);
    return lines;
}

} // namespace kiv
