#pragma once

#include "common/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace kiv {

// The dialogs of the window: modal message boxes and an input dialog. With a
// parent they belong to it, or to the window of it the operator works in (see
// dialogOwner): modal to that window alone and centred on it.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, const QString& caption, MessageIcon icon) override;
    std::optional<QString> prompt(const QString& caption, const QString& label,
                                  const QString& preset, int maxLength) override;
    bool confirm(const QString& text, const QString& caption) override;
    bool confirmNo(const QString& text, const QString& caption) override;

private:
    bool ask(const QString& text, const QString& caption, bool yesPreset);

    QPointer<QWidget> parent_;
};

} // namespace kiv
