#include "venuebook/dialogs/PreferencesDialog.h"

#include "venuebook/formparts/OkCancelButtons.h"

#include "suite/profile/ProfileResult.h"
#include "suite/profile/VenuebookProfile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace venuebook::dialogs {

PreferencesDialog::PreferencesDialog(suite::profile::VenuebookProfile &profile, platform::Prompter &prompter,
                                     QWidget *parent)
    : QDialog(parent), m_profile(profile), m_prompter(prompter)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    setModal(true);

    auto *scheduling = new QGroupBox(QStringLiteral("Scheduling"), this);
    m_saveSchedule = new QCheckBox(QStringLiteral("Save run times for recently added messages"), scheduling);
    m_saveSchedule->setObjectName(QStringLiteral("saveSchedule"));
    m_saveSchedule->setChecked(profile.read().saveSchedule());
    (new QVBoxLayout(scheduling))->addWidget(m_saveSchedule);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scheduling);
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PreferencesDialog::accept()
{
    const suite::profile::ProfileResult result = m_profile.setSaveSchedule(m_saveSchedule->isChecked());
    if (!result.isDone()) {
        suite::profile::tellProfileResult(m_prompter, result, QGuiApplication::applicationDisplayName());
        return;
    }
    QDialog::accept();
}

} // namespace venuebook::dialogs
