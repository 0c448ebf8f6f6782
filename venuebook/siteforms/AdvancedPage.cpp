#include "venuebook/siteforms/AdvancedPage.h"

#include "venuebook/siteforms/Named.h"
#include "venuebook/sites/AdvancedRows.h"
#include "venuebook/sites/FieldStates.h"
#include "venuebook/sites/SiteChecks.h"
#include "venuebook/sites/SiteTexts.h"

#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace venuebook::siteforms {

using namespace sites;
using platform::Cp1252::fromUnicode;
using platform::Cp1252::toUnicode;

namespace {

QComboBox *rowList(QWidget *parent, const char *name, const QStringList &rows, int current)
{
    auto *list = named(new QComboBox(parent), name);
    list->addItems(rows);
    list->setCurrentIndex(current >= 0 && current < rows.size() ? current : -1);
    return list;
}

} // namespace

AdvancedPage::AdvancedPage(const AdvancedValues &values, std::function<int()> level, platform::Prompter &prompter,
                           QWidget *parent)
    : SitePage(prompter, parent), m_level(std::move(level)),
      m_choice(MemoryConfigChoice::recognise(fromUnicode(values.memoryConfig),
                                             integerOf(values.keyboardFileSize).value_or(10), values.tickerSite))
{
    setObjectName(QStringLiteral("advancedPage"));
    m_timeZone = rowList(this, "timeZone", AdvancedRows::timeZones(), values.timeZone);
    m_temperature = rowList(this, "temperature", AdvancedRows::temperatures(),
                            AdvancedRows::temperatures().indexOf(values.temperature));
    if (m_temperature->currentIndex() < 0)
        m_temperature->setCurrentIndex(0);
    m_useSendTimes = named(new QCheckBox(SiteTexts::UseSendTimes, this), "useSendTimes");
    m_useSendTimes->setChecked(values.useSendTimes);
    m_sendAfter = rowList(this, "sendAfter", AdvancedRows::hours(), values.sendAfter);
    m_sendBefore = rowList(this, "sendBefore", AdvancedRows::hours(), values.sendBefore);
    m_photocell = named(new QCheckBox(SiteTexts::Photocell, this), "photocell");
    m_photocell->setChecked(values.photocell);
    m_brightnessLabel = named(new QLabel(SiteTexts::BrightnessLabel, this), "brightnessLabel");
    m_brightness = rowList(this, "brightness", AdvancedRows::brightness(), values.brightness);
    m_dimOnLabel = named(new QLabel(SiteTexts::DimOnLabel, this), "dimOnLabel");
    m_dimOn = rowList(this, "dimOnTime", AdvancedRows::dimTimes(), values.dimOnTime);
    m_dimOffLabel = named(new QLabel(SiteTexts::DimOffLabel, this), "dimOffLabel");
    m_dimOff = rowList(this, "dimOffTime", AdvancedRows::dimTimes(), values.dimOffTime);
    m_fixedPartitions = named(new QCheckBox(SiteTexts::FixedPartitions, this), "fixedPartitions");
    m_stringBoxes[MemoryConfiguration::UpperCase] = named(new QCheckBox(SiteTexts::StringsUpper, this), "stringsUpper");
    m_stringBoxes[MemoryConfiguration::LowerCase] = named(new QCheckBox(SiteTexts::StringsLower, this), "stringsLower");
    m_stringBoxes[MemoryConfiguration::Digits] = named(new QCheckBox(SiteTexts::StringsDigits, this), "stringsDigits");
    m_keyboardFileSizeLabel = new QLabel(SiteTexts::KeyboardFileSizeLabel, this);
    m_keyboardFileSize = named(new QLineEdit(values.keyboardFileSize, this), "keyboardFileSize");
    m_configurationLabel = new QLabel(SiteTexts::ConfigurationLabel, this);
    m_configuration = named(new QLineEdit(this), "memoryConfig");
    m_tickerSite = named(new QCheckBox(SiteTexts::TickerSite, this), "tickerSite");

    auto *layout = new QFormLayout(this);
    layout->addRow(SiteTexts::TimeZoneLabel, m_timeZone);
    layout->addRow(SiteTexts::TemperatureLabel, m_temperature);
    layout->addRow(m_useSendTimes);
    layout->addRow(SiteTexts::AfterLabel, m_sendAfter);
    layout->addRow(SiteTexts::BeforeLabel, m_sendBefore);
    layout->addRow(m_photocell);
    layout->addRow(m_brightnessLabel, m_brightness);
    layout->addRow(m_dimOnLabel, m_dimOn);
    layout->addRow(m_dimOffLabel, m_dimOff);
    layout->addRow(m_fixedPartitions);
    for (QCheckBox *box : m_stringBoxes)
        layout->addRow(box);
    layout->addRow(m_keyboardFileSizeLabel, m_keyboardFileSize);
    layout->addRow(m_configurationLabel, m_configuration);
    layout->addRow(m_tickerSite);

    showChoice();
    applySendTimes();
    applyLevel();

    connect(m_useSendTimes, &QCheckBox::clicked, this, &AdvancedPage::applySendTimes);
    connect(m_dimOn, &QComboBox::activated, this, &AdvancedPage::applyDimOff);
    connect(m_fixedPartitions, &QCheckBox::clicked, this, [this](bool checked) {
        m_choice.clickFixedPartitions(checked, shownConfiguration());
        showChoice();
        if (checked) {
            m_keyboardFileSize->setFocus();
            m_keyboardFileSize->selectAll();
        }
    });
    for (int box = 0; box < MemoryConfiguration::StringBoxCount; ++box) {
        connect(m_stringBoxes[box], &QCheckBox::clicked, this, [this, box](bool checked) {
            m_choice.clickStringBox(MemoryConfiguration::StringBox(box), checked, shownConfiguration());
            showChoice();
        });
    }
    connect(m_tickerSite, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_keyboardFileSize->setText(QStringLiteral("10"));
        m_choice.setTickerSite(checked, shownConfiguration());
        showChoice();
    });
}

AdvancedValues AdvancedPage::values() const
{
    AdvancedValues values;
    values.timeZone = m_timeZone->currentIndex();
    values.temperature = m_temperature->currentText();
    values.useSendTimes = m_useSendTimes->isChecked();
    values.sendAfter = m_sendAfter->currentIndex();
    values.sendBefore = m_sendBefore->currentIndex();
    values.photocell = m_photocell->isChecked();
    values.brightness = m_brightness->currentIndex();
    values.dimOnTime = m_dimOn->currentIndex();
    values.dimOffTime = m_dimOff->currentIndex();
    values.keyboardFileSize = m_keyboardFileSize->text();
    values.memoryConfig = m_configuration->text();
    values.memoryConfigInUse = m_choice.inUse();
    values.tickerSite = m_tickerSite->isChecked();
    return values;
}

void AdvancedPage::activate()
{
    applyLevel();
}

bool AdvancedPage::leave()
{
    if (const auto refusal = SiteChecks::advancedRefusal(values(), m_level()))
        return refuse(*refusal);
    return true;
}

void AdvancedPage::applyLevel()
{
    const bool dimming = hasSignFiles(m_level());
    for (QWidget *control : std::initializer_list<QWidget *>{m_photocell, m_brightnessLabel, m_brightness, m_dimOnLabel,
                                                             m_dimOn})
        control->setEnabled(dimming);
    applyDimOff();
}

void AdvancedPage::applySendTimes()
{
    m_sendAfter->setEnabled(m_useSendTimes->isChecked());
    m_sendBefore->setEnabled(m_useSendTimes->isChecked());
}

void AdvancedPage::applyDimOff()
{
    const bool enabled = dimOffEnabled(m_level(), m_dimOn->currentIndex());
    m_dimOffLabel->setEnabled(enabled);
    m_dimOff->setEnabled(enabled);
}

void AdvancedPage::showChoice()
{
    m_fixedPartitions->setChecked(m_choice.fixedPartitions());
    m_fixedPartitions->setEnabled(m_choice.optionsEnabled());
    for (int box = 0; box < MemoryConfiguration::StringBoxCount; ++box) {
        m_stringBoxes[box]->setChecked(m_choice.stringBoxes()[box]);
        m_stringBoxes[box]->setEnabled(m_choice.optionsEnabled());
    }
    m_tickerSite->setChecked(m_choice.tickerSite());
    m_configuration->setText(toUnicode(m_choice.configuration()));
    for (QWidget *field : std::initializer_list<QWidget *>{m_keyboardFileSizeLabel, m_keyboardFileSize,
                                                           m_configurationLabel, m_configuration})
        field->setEnabled(m_choice.fieldsEnabled());
}

QByteArray AdvancedPage::shownConfiguration() const
{
    return fromUnicode(m_configuration->text());
}

} // namespace venuebook::siteforms
