#include "venuebook/siteforms/SignInfoPage.h"

#include "venuebook/siteforms/Named.h"
#include "venuebook/sites/FieldStates.h"
#include "venuebook/sites/SiteChecks.h"
#include "venuebook/sites/SiteTexts.h"

#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace venuebook::siteforms {

using namespace sites;
namespace NoneFile = schedules::NoneFileChoice;

namespace {

QLineEdit *fileField(QWidget *parent, const char *name, const QString &path)
{
    auto *field = named(new QLineEdit(path, parent), name);
    field->setReadOnly(true);
    return field;
}

} // namespace

SignInfoPage::SignInfoPage(const SignInfoValues &values, std::function<int()> level,
                           std::function<FileChoice(const NoneFile::Kind &)> chooseFile, platform::Prompter &prompter,
                           QWidget *parent)
    : SitePage(prompter, parent), m_level(std::move(level)), m_chooseFile(std::move(chooseFile))
{
    setObjectName(QStringLiteral("signInfoPage"));
    m_addressList = named(new QLineEdit(values.addressList, this), "addressList");
    m_counterButton = named(new QPushButton(SiteTexts::CounterFileButton, this), "counterFileButton");
    m_counterFile = fileField(this, "counterFile", values.counterFile);
    m_automodeButton = named(new QPushButton(SiteTexts::AutomodeFileButton, this), "automodeFileButton");
    m_automodeFile = fileField(this, "automodeFile", values.automodeFile);
    m_tuneButton = named(new QPushButton(SiteTexts::TuneFileButton, this), "tuneFileButton");
    m_tuneFile = fileField(this, "tuneFile", values.tuneFile);

    auto *toneBox = new QGroupBox(this);
    m_tone = new QButtonGroup(this);
    const std::pair<const QString *, const char *> tones[] = {{&SiteTexts::ToneNone, "toneNone"},
                                                              {&SiteTexts::ToneSingleBeep, "toneSingleBeep"},
                                                              {&SiteTexts::ToneThreeBeeps, "toneThreeBeeps"},
                                                              {&SiteTexts::ToneTuneFile, "toneTuneFile"},
                                                              {&SiteTexts::ToneCustom, "toneCustom"}};
    auto *toneLayout = new QVBoxLayout(toneBox);
    for (int type = 0; type < 5; ++type) {
        auto *button = named(new QRadioButton(*tones[type].first, toneBox), tones[type].second);
        m_tone->addButton(button, type);
        toneLayout->addWidget(button);
    }
    if (QAbstractButton *chosen = m_tone->button(values.toneType))
        chosen->setChecked(true);
    m_duration = named(new QLineEdit(values.toneDuration, this), "toneDuration");
    m_repeat = named(new QLineEdit(values.toneRepeat, this), "toneRepeat");
    auto *customFields = new QFormLayout;
    customFields->addRow(SiteTexts::DurationLabel, m_duration);
    customFields->addRow(SiteTexts::RepeatLabel, m_repeat);
    toneLayout->addLayout(customFields);
    m_extendedMemory = named(new QCheckBox(SiteTexts::ExtendedMemory, this), "extendedMemory");
    m_extendedMemory->setChecked(values.extendedMemory);

    auto *layout = new QGridLayout(this);
    auto *addressFields = new QFormLayout;
    addressFields->addRow(SiteTexts::AddressListLabel, m_addressList);
    layout->addLayout(addressFields, 0, 0, 1, 2);
    layout->addWidget(m_counterButton, 1, 0);
    layout->addWidget(m_counterFile, 1, 1);
    layout->addWidget(m_automodeButton, 2, 0);
    layout->addWidget(m_automodeFile, 2, 1);
    layout->addWidget(m_tuneButton, 3, 0);
    layout->addWidget(m_tuneFile, 3, 1);
    layout->addWidget(toneBox, 4, 0, 1, 2);
    layout->addWidget(m_extendedMemory, 5, 0, 1, 2);

    connect(m_counterButton, &QPushButton::clicked, this, [this] { chooseInto(m_counterFile, NoneFile::Counter); });
    connect(m_automodeButton, &QPushButton::clicked, this, [this] { chooseInto(m_automodeFile, NoneFile::Automode); });
    connect(m_tuneButton, &QPushButton::clicked, this, [this] { chooseInto(m_tuneFile, NoneFile::Tune); });
    connect(m_tone, &QButtonGroup::idClicked, this, &SignInfoPage::toneChosen);
    applyStates();
}

SignInfoValues SignInfoPage::values() const
{
    SignInfoValues values;
    values.addressList = m_addressList->text();
    values.counterFile = m_counterFile->text();
    values.automodeFile = m_automodeFile->text();
    values.tuneFile = m_tuneFile->text();
    values.toneType = m_tone->checkedId() >= 0 ? m_tone->checkedId() : 0;
    values.toneDuration = m_duration->text();
    values.toneRepeat = m_repeat->text();
    values.extendedMemory = m_extendedMemory->isChecked();
    return values;
}

void SignInfoPage::activate()
{
    const int level = m_level();
    if (!m_opened && !hasSignFiles(level))
        m_automodeFile->setText(QString::fromLatin1(NoneFile::NoFile));
    m_opened = true;
    if (!hasSignFiles(level) && m_tone->checkedId() == ToneTuneFile) {
        m_tone->button(0)->setChecked(true);
        m_tuneFile->setText(QString::fromLatin1(NoneFile::NoFile));
    }
    applyStates();
}

bool SignInfoPage::leave()
{
    if (m_addressList->text().isEmpty()) {
        // The operator is shown that an empty list means the sign at address 00.
        m_addressList->setText(QStringLiteral("00"));
        m_addressList->setFocus();
        return refuse(SiteTexts::InvalidAddressList);
    }
    if (const auto refusal = SiteChecks::signInfoRefusal(values())) {
        m_addressList->setFocus();
        return refuse(*refusal);
    }
    return true;
}

void SignInfoPage::applyStates()
{
    const int level = m_level();
    const int toneType = m_tone->checkedId();
    m_automodeButton->setEnabled(hasSignFiles(level));
    m_tone->button(ToneTuneFile)->setEnabled(hasSignFiles(level));
    m_tuneButton->setEnabled(tuneFileEnabled(level, toneType));
    m_duration->setEnabled(customToneEnabled(toneType));
    m_repeat->setEnabled(customToneEnabled(toneType));
}

void SignInfoPage::toneChosen(int toneType)
{
    if (toneType != ToneTuneFile)
        m_tuneFile->setText(QString::fromLatin1(NoneFile::NoFile));
    applyStates();
}

void SignInfoPage::chooseInto(QLineEdit *field, const NoneFile::Kind &kind)
{
    if (!m_chooseFile)
        return;
    const FileChoice choice = m_chooseFile(kind);
    if (const std::optional<QByteArray> path = NoneFile::fieldAfter(choice.outcome, choice.path))
        field->setText(platform::Cp1252::toUnicode(*path));
}

} // namespace venuebook::siteforms
