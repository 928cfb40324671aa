/*
 * Writes messages and questions as plain lines on the standard streams and reads the answers from
 * stdin. Before any text goes out, endLine closes the progress line, if one was given. Prompts and
 * questions go to stderr, so redirected stdout stays free of them. prompt and confirm both take
 * their answer from readLine, whose empty result means end of input, not an empty answer.
 */
#include "TerminalDialogs.h"

#include "TerminalEncoding.h"
#include "TerminalLine.h"

#include <QCoreApplication>
#include <QFile>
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

namespace {

// A line typed at the terminal, in its encoding; nothing at the end of input.
std::optional<QString> readLine() {
    QFile in;
    // Unbuffered, because each call opens its own QFile: a read-ahead buffer would take lines
    // typed early with it when the object goes.
    if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    QByteArray line = in.readLine();
    if (line.isEmpty()) {
        return std::nullopt;
    }
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    return TerminalEncoding::decodeArgument(line);
}

} // namespace

std::optional<QString> TerminalDialogs::prompt(const QString& caption, const QString& label,
                                               const QString& preset, int maxLength) {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    endLine();
    QTextStream out(stderr);
    out << caption << ": " << label << "[" << preset << "] " << Qt::flush;
    std::optional<QString> line = readLine();
    if (!line) {
        return std::nullopt;
    }
    // Enter alone takes the preset; it too is cut to maxLength.
    if (line->isEmpty()) {
        line = preset;
    }
    return line->left(maxLength);
}

bool TerminalDialogs::confirm(const QString& text, const QString& caption) {
    endLine();
    QTextStream out(stderr);
    out << caption << ": " << text << Qt::endl;
    if (isatty(STDIN_FILENO) == 0) {
        out << QCoreApplication::translate("TerminalDialogs",
                                           "(no terminal to answer on: taken as no)")
            << Qt::endl;
        return false;
    }
    out << "[y/N] " << Qt::flush;
    const std::optional<QString> line = readLine();
    // " Yes" and "y" agree; an empty line or end of input is a no.
    return line && line->trimmed().toLower().startsWith(u'y');
}

} // namespace kiv
