#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kiv::test {

// Records every message and prompt; prompts are answered from a script.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString caption;
        MessageIcon icon;
    };
    struct Prompt {
        QString caption;
        QString label;
        QString preset;
        int maxLength;
    };

    ScriptedDialogs() = default;

    void message(const QString& text, const QString& caption, MessageIcon icon) override;
    std::optional<QString> prompt(const QString& caption, const QString& label,
                                  const QString& preset, int maxLength) override;
    bool confirm(const QString& text, const QString& caption) override;
    bool confirmNo(const QString& text, const QString& caption) override;

    // Answers for the next prompts, in order; nullopt stands for Cancel. When the
    // script runs out, prompts are cancelled.
    void answerPrompts(QList<std::optional<QString>> answers) { answers_ = std::move(answers); }
    // Called inside every message, while it "is shown".
    void onMessage(std::function<void(const Message&)> hook) { hook_ = std::move(hook); }

    // Answers for the next questions, in order; when they run out, the answer is no.
    void answerConfirms(QList<bool> answers) { confirmAnswers_ = std::move(answers); }

    QList<Message> messages;
    QStringList questions;
    // For each question, whether Enter would have answered it yes.
    QList<bool> yesPresets;
    QList<Prompt> prompts;

    QStringList texts() const;

private:
    QList<std::optional<QString>> answers_;
    QList<bool> confirmAnswers_;
    std::function<void(const Message&)> hook_;
};

} // namespace kiv::test
