/*
 * Renders the record of one try of a frame as lines of text. frameTraceLines() follows the course
 * of the try: what was dropped beforehand, the frame itself, what came back, what came too late or
 * after the reply, and last the verdict. hexAndText() shows the bytes in each of these lines. Both
 * work only from their arguments and leave the record as it is.
 */
#include "FrameTrace.h"

#include "CommFramePort.h"

#include <QCoreApplication>

namespace kiv {

// Gives the bytes twice, as hex and as readable text: the three bytes of OK and a CR become 4F 4B
// 0D followed by "OK<CR>".
QString hexAndText(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) {
        if (c == '\r') {
            text += QStringLiteral("<CR>");
        } else if (c >= 0x20 && c < 0x7F) {
            // Printable ASCII only. A byte from 80 up fails one of the two comparisons whether
            // char is signed or not, and is shown as its code, such as <B0>.
            text += QLatin1Char(c);
        } else {
            // Without the cast a signed B0 would be widened as a negative number and print more
            // than two digits.
            text += QStringLiteral("<%1>")
                        .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'))
                        .toUpper();
        }
    }
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QStringLiteral("  \"") + text + u'"';
}

QStringList frameTraceLines(const FrameExchange& e) {
    // Padded to seven places, so the times line up under each other.
    const auto at = [](qint64 ms) { return QStringLiteral("%1 ms").arg(ms, 7); };
    const QString pace =
        e.pace == Pace::Reply
            ? QCoreApplication::translate("FrameTrace", "reply pace, at most %1 ms")
                  .arg(e.frameWaitMs)
            : QCoreApplication::translate("FrameTrace", "fixed pace, %1 ms").arg(e.frameWaitMs);
    QStringList lines;
    for (const ReplyPiece& piece : e.dropped) {
        // The strings go into one arg() call, which fills all places in one pass. In chained calls
        // a %1 among the received bytes would itself be taken for a place to fill.
        lines << QCoreApplication::translate("FrameTrace", "%1  < %2  (%3, dropped)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes),
                          e.attempt > 1
                              ? QCoreApplication::translate("FrameTrace", "late for try %1")
                                    .arg(e.attempt - 1)
                              : QCoreApplication::translate("FrameTrace",
                                                            "on the line before the frame"));
    }
    // The quiet time is told only for a repeat, where it explains why the frame went out again.
    if (e.attempt > 1) {
        lines << QCoreApplication::translate("FrameTrace",
                                             "%1    the line quiet for %2 ms: the frame goes again")
                     .arg(at(e.quietAtMs))
                     .arg(e.quietGapMs);
    }
    // Brings its own leading comma, so that a frame with a single try leaves no gap after the
    // pace.
    const QString tryText = e.tries > 1
                                ? QCoreApplication::translate("FrameTrace", ", try %1 of %2")
                                      .arg(e.attempt)
                                      .arg(e.tries)
                                : QString();
    lines << QStringLiteral("%1  > %2  (%3%4)")
                 .arg(at(e.writtenAtMs), hexAndText(e.sent), pace, tryText);
    // Has no value if the port closed before the frame was seen to leave; the line is then left
    // out.
    if (e.leftPortAtMs) {
        lines << QCoreApplication::translate("FrameTrace", "%1    left the port")
                     .arg(at(*e.leftPortAtMs));
    }
    for (const ReplyPiece& piece : e.pieces) {
        lines << QStringLiteral("%1  < %2").arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    const qsizetype n = e.reply.size();
    // How the wait ended, in words. It is worked out apart from the verdict because two of the
    // verdict's forms use it.
    const QString why = [&] {
        switch (e.ended) {
        case ReplyEnd::FixedWait:
            return QCoreApplication::translate("FrameTrace", "after the whole wait");
        case ReplyEnd::Carriage:
            return QCoreApplication::translate("FrameTrace", "complete at its CR");
        case ReplyEnd::Tail:
            return QCoreApplication::translate(
                "FrameTrace", "complete at its CR after the wait, under way at its end");
        case ReplyEnd::Late:
            return QCoreApplication::translate("FrameTrace", "a reply came only after the wait");
        case ReplyEnd::Ceiling:
            return QCoreApplication::translate("FrameTrace", "at the ceiling");
        case ReplyEnd::LineGone:
            return QCoreApplication::translate("FrameTrace", "the port closed");
        }
        return QString();
    }();
    const QString verdict = [&] {
        // A lost line is looked at before answered, since it voids even a whole reply. Seven bytes
        // ending in a CR then read as not counted, with "complete at its CR" in brackets.
        if (e.lineLost && n > 0) {
            // The reply is shown above; the frame still does not count.
            const QString came =
                (n == 1 ? QCoreApplication::translate(
                              "FrameTrace", "not counted: the port closed after %1 byte came")
                        : QCoreApplication::translate(
                              "FrameTrace", "not counted: the port closed after %1 bytes came"))
                    .arg(n);
            // With LineGone the reason would only say a second time that the port closed.
            return e.ended == ReplyEnd::LineGone
                       ? came
                       : QCoreApplication::translate("FrameTrace", "%1 (%2)").arg(came, why);
        }
        // No bytes came in this case, as the branch above took the others.
        if (e.lineLost) {
            return QCoreApplication::translate("FrameTrace",
                                               "no answer (nothing came), the port closed");
        }
        return QCoreApplication::translate("FrameTrace", "%1, %2")
            .arg(e.answered
                     ? QCoreApplication::translate("FrameTrace", "answered (%1 bytes)").arg(n)
                 : n == 0
                     ? QCoreApplication::translate("FrameTrace", "no answer (nothing came)")
                     : QCoreApplication::translate("FrameTrace", "no answer (%1 byte, too short)")
                           .arg(n),
                 why);
    }();
    for (const ReplyPiece& piece : e.late) {
        lines << QCoreApplication::translate(
                     "FrameTrace", "%1  < %2  (after the wait: later than the frame wait)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    for (const ReplyPiece& piece : e.after) {
        lines << QCoreApplication::translate("FrameTrace", "%1  < %2  (after the reply, dropped)")
                     .arg(at(piece.atMs), hexAndText(piece.bytes));
    }
    // Built before the late and dropped pieces are listed, but added after them, so that the
    // verdict closes the record.
    lines << QStringLiteral("%1    %2").arg(at(e.checkedAtMs), verdict);
    return lines;
}

} // namespace kiv
