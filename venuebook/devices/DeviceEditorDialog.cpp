#include "venuebook/devices/DeviceEditorDialog.h"

#include "venuebook/devices/AddDeviceDialog.h"
#include "venuebook/devices/DeviceNameDialog.h"
#include "venuebook/devices/DeviceSetupDialog.h"
#include "venuebook/formparts/FormMessages.h"
#include "venuebook/formparts/WaitCursor.h"

#include "suite/profile/DeviceName.h"
#include "suite/profile/DriversFile.h"
#include "suite/profile/VenuebookProfile.h"

#include "platform/Prompter.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::devices {

using platform::Prompter;
using suite::profile::ProfileResult;
using suite::profile::VenuebookProfile;

DeviceEditorDialog::DeviceEditorDialog(VenuebookProfile &profile, suite::profile::DeviceUsers &users,
                                       Prompter &prompter, const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_profile(profile), m_users(users), m_prompter(prompter), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("DeviceEditorDialog"));
    setWindowTitle(QStringLiteral("Connection Device Editor"));
    setModal(true);

    auto *defaultGroup = new QGroupBox(QStringLiteral("Default Connection Device"), this);
    defaultGroup->setObjectName(QStringLiteral("defaultGroup"));
    m_default = new QLabel(defaultGroup);
    m_default->setObjectName(QStringLiteral("defaultDevice"));
    m_default->setTextFormat(Qt::PlainText);
    auto *defaultLayout = new QVBoxLayout(defaultGroup);
    defaultLayout->addWidget(m_default);

    auto *listLabel = new QLabel(QStringLiteral("Available Connection Devices:"), this);
    m_devices = new QListWidget(this);
    m_devices->setObjectName(QStringLiteral("deviceList"));
    m_devices->setSelectionMode(QAbstractItemView::SingleSelection);
    listLabel->setBuddy(m_devices);

    auto *buttons = new QVBoxLayout;
    const auto addButton = [&](const QString &text, const char *name, void (DeviceEditorDialog::*clicked)()) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, clicked);
        buttons->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("Add"), "addButton", &DeviceEditorDialog::add);
    addButton(QStringLiteral("Edit"), "editButton", &DeviceEditorDialog::edit);
    addButton(QStringLiteral("Remove"), "removeButton", &DeviceEditorDialog::remove);
    addButton(QStringLiteral("Rename"), "renameButton", &DeviceEditorDialog::rename);
    addButton(QStringLiteral("Make Default"), "makeDefaultButton", &DeviceEditorDialog::makeDefault);
    addButton(QStringLiteral("Custom"), "customButton", &DeviceEditorDialog::custom);
    buttons->addStretch();
    QPushButton *ok = addButton(QStringLiteral("OK"), "okButton", &DeviceEditorDialog::accept);
    ok->setDefault(true);

    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(defaultGroup);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(m_devices);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(listColumn);
    layout->addLayout(buttons);

    connect(m_devices, &QListWidget::itemDoubleClicked, this, &DeviceEditorDialog::edit);

    refresh();
}

DeviceEditorDialog::~DeviceEditorDialog() = default;

void DeviceEditorDialog::done(int result)
{
    const ProfileResult checked = m_profile.checkDefaultOnClose();
    formparts::tellEach(m_prompter, checked.messages());
    refresh(m_devices->currentItem() ? m_devices->currentItem()->text() : QString());
    // A profile that cannot be written does not keep the user in here: the default is asked
    // for again where it is needed.
    if (checked.outcome() == ProfileResult::Outcome::Refused)
        return;
    QDialog::done(result);
}

void DeviceEditorDialog::add()
{
    const suite::profile::DriversFile drivers = suite::profile::DriversFile::read(m_programFolder);
    if (const auto &error = drivers.error()) {
        formparts::tell(m_prompter,
                        QStringLiteral("%1 could not be read: %2")
                            .arg(QDir::toNativeSeparators(suite::profile::DriversFile::path(m_programFolder)),
                                 error->description()));
        return;
    }
    AddDeviceDialog dialog(drivers.devices(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    tellResult(m_profile.addPredefined(dialog.selected(), drivers));
    refresh();
}

void DeviceEditorDialog::edit()
{
    const QString name = selectedOrTell();
    if (!name.isEmpty())
        setUp(name);
}

void DeviceEditorDialog::setUp(const QString &name)
{
    DeviceSetupDialog dialog(name, m_profile.read().setupValues(name), m_prompter, this);
    if (dialog.exec() == QDialog::Accepted)
        tellResult(m_profile.rewriteDevice(name, dialog.values()));
    refresh(name);
}

void DeviceEditorDialog::remove()
{
    const QString name = selectedOrTell();
    if (name.isEmpty() || !confirm(QStringLiteral("Are you sure you wish to remove %1?").arg(name)))
        return;
    const bool removed = tellResult(m_profile.removeDevice(name, m_users));
    refresh(removed ? QString() : name);
}

void DeviceEditorDialog::rename()
{
    const QString name = selectedOrTell();
    if (name.isEmpty())
        return;
    DeviceNameDialog dialog(m_profile.read().devices(), m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.name();
    const ProfileResult renamed = [&] {
        const formparts::WaitCursor waiting;
        return m_profile.renameDevice(name, newName, m_users);
    }();
    refresh(tellResult(renamed) ? newName : name);
}

void DeviceEditorDialog::makeDefault()
{
    const QString name = selectedOrTell();
    if (name.isEmpty() || !confirm(QStringLiteral("Make %1 the new default connection device?").arg(name)))
        return;
    tellResult(m_profile.makeDefault(name));
    refresh(name);
}

void DeviceEditorDialog::custom()
{
    DeviceNameDialog dialog(m_profile.read().devices(), m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.name();
    if (!tellResult(m_profile.addCustomDevice(name))) {
        refresh();
        return;
    }
    refresh(name);
    setUp(name);
}

QString DeviceEditorDialog::selectedOrTell()
{
    const QList<QListWidgetItem *> selected = m_devices->selectedItems();
    if (selected.isEmpty()) {
        formparts::tell(m_prompter, VenuebookProfile::noSelection());
        return {};
    }
    return selected.first()->text();
}

bool DeviceEditorDialog::confirm(const QString &question)
{
    return formparts::tell(m_prompter, question, Prompter::Buttons::YesNo, Prompter::Icon::Question) == Prompter::Answer::Yes;
}

bool DeviceEditorDialog::tellResult(const ProfileResult &result)
{
    formparts::tellEach(m_prompter, result.messages());
    return result.isDone();
}

void DeviceEditorDialog::refresh(const QString &selected)
{
    const suite::profile::VenuebookReading now = m_profile.read();
    m_default->setText(now.defaultDevice());
    m_devices->clear();
    m_devices->addItems(suite::profile::DeviceName::sorted(now.devices()));
    for (int row = 0; row < m_devices->count(); ++row) {
        if (!selected.isEmpty() && m_devices->item(row)->text().compare(selected, Qt::CaseInsensitive) == 0)
            m_devices->setCurrentRow(row);
    }
}

} // namespace venuebook::devices
