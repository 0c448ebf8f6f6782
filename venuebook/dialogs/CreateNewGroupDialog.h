#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace venuebook::dialogs {

// "Create New Group", which the site editor's Group Info page runs: the name of a new group
// and whether the site joins it. The page checks the name (groups::GroupNames::checkNewGroup).
class CreateNewGroupDialog : public QDialog {
    Q_OBJECT
public:
    explicit CreateNewGroupDialog(QWidget *parent = nullptr);

    // Without the blanks around it.
    QString name() const;
    bool joins() const;

private:
    QLineEdit *m_name;
    QCheckBox *m_join;
};

} // namespace venuebook::dialogs
