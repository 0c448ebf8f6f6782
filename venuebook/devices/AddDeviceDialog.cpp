#include "venuebook/devices/AddDeviceDialog.h"

#include "venuebook/formparts/OkCancelButtons.h"

#include "suite/profile/DeviceName.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace venuebook::devices {

AddDeviceDialog::AddDeviceDialog(const QStringList &predefined, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddDeviceDialog"));
    setWindowTitle(QStringLiteral("Add Connection Device"));
    setModal(true);

    auto *prompt = new QLabel(QStringLiteral("Select one or more connection devices from the list\n"
                                             "and choose OK to add them."),
                              this);
    prompt->setObjectName(QStringLiteral("prompt"));
    m_devices = new QListWidget(this);
    m_devices->setObjectName(QStringLiteral("predefinedDevices"));
    m_devices->setSelectionMode(QAbstractItemView::MultiSelection);
    m_devices->addItems(suite::profile::DeviceName::sorted(predefined));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_devices);
    layout->addWidget(formparts::okCancelButtons(*this));
}

QStringList AddDeviceDialog::selected() const
{
    QStringList chosen;
    for (int row = 0; row < m_devices->count(); ++row) {
        if (m_devices->item(row)->isSelected())
            chosen.append(m_devices->item(row)->text());
    }
    return chosen;
}

} // namespace venuebook::devices
