#pragma once

#include <QDialog>
#include <QStringList>

namespace venuebook::dialogs {

// "Remove Sites", "Remove Groups" or "Remove Messages": the confirmation a pane asks before it
// deletes the items, of the plural `kind` ("Sites", "Groups", "Messages"), named `items`.
// The caller deletes them only when it ends with OK.
class RemoveDialog : public QDialog {
    Q_OBJECT
public:
    RemoveDialog(const QString &kind, const QStringList &items, QWidget *parent = nullptr);
};

} // namespace venuebook::dialogs
