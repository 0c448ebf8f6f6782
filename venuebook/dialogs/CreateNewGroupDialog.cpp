#include "venuebook/dialogs/CreateNewGroupDialog.h"

#include "venuebook/groups/GroupNames.h"

#include "venuebook/formparts/OkCancelButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace venuebook::dialogs {

CreateNewGroupDialog::CreateNewGroupDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CreateNewGroupDialog"));
    setWindowTitle(QStringLiteral("Create New Group"));
    setModal(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("newGroupName"));
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    auto *label = new QLabel(QStringLiteral("New Group Name:"), this);
    label->setBuddy(m_name);
    m_join = new QCheckBox(QStringLiteral("Join this group"), this);
    m_join->setObjectName(QStringLiteral("joinGroup"));
    m_join->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addWidget(m_join);
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CreateNewGroupDialog::name() const
{
    return groups::GroupNames::cleaned(m_name->text());
}

bool CreateNewGroupDialog::joins() const
{
    return m_join->isChecked();
}

} // namespace venuebook::dialogs
