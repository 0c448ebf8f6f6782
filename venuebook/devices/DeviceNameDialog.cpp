#include "venuebook/devices/DeviceNameDialog.h"

#include "venuebook/formparts/FormMessages.h"
#include "venuebook/formparts/OkCancelButtons.h"

#include "suite/profile/DeviceName.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace venuebook::devices {

DeviceNameDialog::DeviceNameDialog(QStringList listed, platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_listed(std::move(listed)), m_prompter(prompter)
{
    setObjectName(QStringLiteral("DeviceNameDialog"));
    setWindowTitle(QStringLiteral("Custom/Rename Connection Device"));
    setModal(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("deviceName"));
    auto *label = new QLabel(QStringLiteral("Connection Device Name:"), this);
    label->setBuddy(m_name);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

QString DeviceNameDialog::name() const
{
    return m_name->text();
}

void DeviceNameDialog::accept()
{
    if (const auto refusal = suite::profile::DeviceName::refusalOfNew(name(), m_listed)) {
        formparts::tell(m_prompter, *refusal);
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    QDialog::accept();
}

} // namespace venuebook::devices
