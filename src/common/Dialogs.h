#pragma once

#include <QString>
#include <optional>

namespace kiv {

enum class MessageIcon { Error, Information, Warning };

// Modal dialogs as the logic sees them. The window shows real message boxes,
// the command line writes to the terminal, tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with one OK button; returns when the operator has closed it.
    virtual void message(const QString& text, const QString& caption, MessageIcon icon) = 0;

    // A modal text prompt with OK and Cancel. Returns the entry as typed on OK and
    // nothing on Cancel or when the prompt is closed.
    virtual std::optional<QString> prompt(const QString& caption, const QString& label,
                                          const QString& preset, int maxLength) = 0;

    // A modal yes/no question; true for yes.
    virtual bool confirm(const QString& text, const QString& caption) = 0;
    // The same, with no as the answer that Enter gives: before a change that
    // takes data away. Where no key has a preset answer, it is confirm.
    virtual bool confirmNo(const QString& text, const QString& caption) {
        return confirm(text, caption);
    }
};

} // namespace kiv
