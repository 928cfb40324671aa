#pragma once

#include "common/Dialogs.h"

namespace kiv {

class TerminalLine;

// Dialogs on a terminal: the texts of errors and warnings to stderr, of
// notices to stdout; a prompt or question reads one line from stdin when it is
// a terminal and is cancelled otherwise.
class TerminalDialogs : public Dialogs {
public:
    TerminalDialogs() = default;
    // Each message, prompt and question first ends the line drawn in place
    // (a run's progress bar), so that it stands on a line of its own.
    explicit TerminalDialogs(TerminalLine& line) : line_(&line) {}
    void message(const QString& text, const QString& caption, MessageIcon icon) override;
    std::optional<QString> prompt(const QString& caption, const QString& label,
                                  const QString& preset, int maxLength) override;
    bool confirm(const QString& text, const QString& caption) override;

private:
    void endLine();

    TerminalLine* line_ = nullptr;
};

} // namespace kiv
