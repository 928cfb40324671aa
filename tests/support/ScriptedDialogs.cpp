/*
 * Stands in for the user: each question is recorded first and then answered from the front of a
 * queue, so a test can check both what was asked and how the code took the answer.
 */
#include "ScriptedDialogs.h"

namespace kiv::test {

void ScriptedDialogs::message(const QString& text, const QString& caption, MessageIcon icon) {
    messages.append({text, caption, icon});
    // The message is already recorded when the hook runs, so the hook finds it in messages.
    if (hook_) {
        hook_(messages.back());
    }
}

std::optional<QString> ScriptedDialogs::prompt(const QString& caption, const QString& label,
                                               const QString& preset, int maxLength) {
    prompts.append({caption, label, preset, maxLength});
    if (answers_.isEmpty()) {
        return std::nullopt;
    }
    return answers_.takeFirst();
}

bool ScriptedDialogs::confirm(const QString& text, const QString& caption) {
    Q_UNUSED(caption);
    questions << text;
    yesPresets << true;
    return !confirmAnswers_.isEmpty() && confirmAnswers_.takeFirst();
}

bool ScriptedDialogs::confirmNo(const QString& text, const QString& caption) {
    const bool yes = confirm(text, caption);
    // confirm has just appended true; correcting that entry keeps questions and yesPresets the
    // same length.
    yesPresets.back() = false;
    return yes;
}

QStringList ScriptedDialogs::texts() const {
    QStringList list;
    for (const Message& m : messages) {
        list << m.text;
    }
    return list;
}

} // namespace kiv::test
