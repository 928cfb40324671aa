/*
 * Shows messages and asks questions on the terminal. Each first calls endLine(), so that its text
 * does not run into an unfinished progress line. Questions go to stderr, which keeps them out of
 * redirected standard output, and they are not asked when standard input is no terminal.
 */
#include "TerminalDialogs.h"

#include "TerminalLine.h"

#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace kiv {

void TerminalDialogs::endLine() {
    if (line_ != nullptr) {
        line_->end();
    }
}

void TerminalDialogs::message(const QString& text, const QString& caption, MessageIcon icon) {
    // The texts stand as they are; the captions only name the program.
    Q_UNUSED(caption);
    endLine();
    QTextStream out(icon == MessageIcon::Information ? stdout : stderr);
    out << text << Qt::endl;
}

std::optional<QString> TerminalDialogs::prompt(const QString& caption, const QString& label,
                                               const QString& preset, int maxLength) {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    endLine();
    QTextStream out(stderr);
    out << caption << ": " << label << "[" << preset << "] " << Qt::flush;
    QTextStream in(stdin);
    QString line;
    // End of input counts as no answer, whereas an empty line accepts the preset. The limit below
    // cuts the preset as well.
    if (!in.readLineInto(&line)) {
        return std::nullopt;
    }
    if (line.isEmpty()) {
        line = preset;
    }
    return line.left(maxLength);
}

bool TerminalDialogs::confirm(const QString& text, const QString& caption) {
    endLine();
    QTextStream out(stderr);
    out << caption << ": " << text << Qt::endl;
    if (isatty(STDIN_FILENO) == 0) {
        out << "(no terminal to answer on: taken as no)" << Qt::endl;
        return false;
    }
    out << "[y/N] " << Qt::flush;
    QTextStream in(stdin);
    QString line;
    // An empty answer, end of input or a word not starting with y in either case means no.
    return in.readLineInto(&line) && line.trimmed().toLower().startsWith(u'y');
}

} // namespace kiv
