#include "venuebook/siteforms/SiteInfoPage.h"

#include "venuebook/siteforms/Named.h"
#include "venuebook/sites/CompatibilityRows.h"
#include "venuebook/sites/FieldStates.h"
#include "venuebook/sites/GroupLists.h"
#include "venuebook/sites/SiteChecks.h"
#include "venuebook/sites/SiteTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace venuebook::siteforms {

using namespace sites;

SiteInfoPage::SiteInfoPage(const SiteInfoValues &values, suite::profile::VenuebookReading profile,
                           std::optional<QList<document::SiteListEntry>> siteEntries, platform::Prompter &prompter,
                           QWidget *parent)
    : SitePage(prompter, parent), m_profile(std::move(profile)), m_siteEntries(std::move(siteEntries)),
      m_openedName(values.siteName), m_openedDevice(values.deviceName)
{
    setObjectName(QStringLiteral("siteInfoPage"));
    m_name = named(new QLineEdit(values.siteName, this), "siteName");
    m_level = named(new QComboBox(this), "compatibility");
    m_level->addItems(CompatibilityRows::captions());
    m_level->setCurrentIndex(values.level >= 0 && values.level < CompatibilityRows::LevelCount ? values.level : 0);
    m_fullColour = named(new QCheckBox(SiteTexts::FullColour, this), "fullColour");
    m_fullColour->setChecked(values.fullColour);
    m_editorTransmit = named(new QCheckBox(SiteTexts::EditorTransmit, this), "editorTransmit");
    m_editorTransmit->setChecked(values.editorTransmit);
    m_device = named(new QComboBox(this), "device");
    QStringList devices = m_profile.devices();
    sortByName(devices);
    m_device->addItems(devices);
    m_device->setCurrentIndex(m_device->findText(values.deviceName));
    m_phoneLabel = named(new QLabel(this), "phoneLabel");
    m_phone = named(new QLineEdit(values.phoneNumber, this), "phoneNumber");
    m_capCodeLabel = named(new QLabel(SiteTexts::CapCodeLabel, this), "capCodeLabel");
    m_capCode = named(new QLineEdit(values.capCode, this), "capCode");
    m_errorCheck = named(new QCheckBox(SiteTexts::ErrorCheck, this), "errorCheck");
    m_errorCheck->setChecked(values.errorCheck);

    auto *layout = new QFormLayout(this);
    layout->addRow(SiteTexts::SiteNameLabel, m_name);
    layout->addRow(SiteTexts::CompatibilityLabel, m_level);
    layout->addRow(m_fullColour);
    layout->addRow(m_editorTransmit);
    layout->addRow(SiteTexts::DeviceLabel, m_device);
    layout->addRow(m_phoneLabel, m_phone);
    layout->addRow(m_capCodeLabel, m_capCode);
    layout->addRow(m_errorCheck);

    m_kind = DeviceKind::of(m_profile.device(values.deviceName));
    applyDeviceStates();
    levelChosen();

    connect(m_device, &QComboBox::activated, this, &SiteInfoPage::deviceChosen);
    connect(m_level, &QComboBox::activated, this, &SiteInfoPage::levelChosen);
}

SiteInfoValues SiteInfoPage::values() const
{
    SiteInfoValues values;
    values.siteName = m_name->text();
    values.level = level();
    values.fullColour = m_fullColour->isChecked();
    values.editorTransmit = m_editorTransmit->isChecked();
    // A device the profile no longer lists stays the site's until another is chosen.
    values.deviceName = m_device->currentIndex() >= 0 ? m_device->currentText() : m_openedDevice;
    values.phoneNumber = m_phone->text();
    values.capCode = m_capCode->text();
    values.errorCheck = m_errorCheck->isChecked();
    return values;
}

int SiteInfoPage::level() const
{
    return m_level->currentIndex();
}

bool SiteInfoPage::leave()
{
    if (const auto refusal = SiteChecks::siteInfoRefusal(values(), m_kind, m_siteEntries, m_openedName))
        return refuse(*refusal);
    return true;
}

void SiteInfoPage::applyDeviceStates()
{
    const FieldStates states = fieldStates(level(), m_kind);
    m_capCodeLabel->setEnabled(states.capCode);
    m_capCode->setEnabled(states.capCode);
    m_errorCheck->setEnabled(states.errorCheck);
    m_phoneLabel->setText(states.phoneCaption);
    m_phoneLabel->setEnabled(states.phone);
    m_phone->setEnabled(states.phone);
}

void SiteInfoPage::deviceChosen()
{
    m_kind = DeviceKind::of(m_profile.device(m_device->currentText()));
    const FieldStates states = fieldStates(level(), m_kind);
    if (!m_kind.wireless)
        m_capCode->clear();
    if (!states.errorCheck)
        m_errorCheck->setChecked(false);
    if (!states.phone)
        m_phone->clear();
    applyDeviceStates();
}

void SiteInfoPage::levelChosen()
{
    const bool fullColour = fieldStates(level(), m_kind).fullColour;
    m_fullColour->setEnabled(fullColour);
    if (!fullColour)
        m_fullColour->setChecked(false);
}

} // namespace venuebook::siteforms
