#pragma once

#include "channels/TableDialogs.h"

#include <QPointer>
#include <QWidget>

namespace kiv {

// The channel table's dialogs in the window: the first start's choice as a
// message box with four buttons, Qt's own file dialogs (the same on every
// desktop), and the rows in a table before they are written. They belong to
// the parent, as QtDialogs do.
class QtTableDialogs : public TableDialogs {
public:
    explicit QtTableDialogs(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { parent_ = parent; }

    StartChoice chooseStart(const QString& folder) override;
    std::optional<QString> openFile(TableFile kind) override;
    std::optional<QString> saveFile(const QString& suggestedName) override;
    bool confirmRows(const QString& text, const QList<ChannelRow>& rows,
                     const QStringList& warnings) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace kiv
