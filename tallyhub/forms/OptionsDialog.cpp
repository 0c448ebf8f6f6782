#include "tallyhub/forms/OptionsDialog.h"
#include "tallyhub/forms/DialogUnits.h"

#include "platform/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace tallyhub::forms {

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// What the platform's integer field takes: blanks around an optionally signed decimal number
// that fits.
std::optional<int> integerOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

OptionsDialog::OptionsDialog(platform::SettingsStore &store, platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_store(store), m_prompter(prompter), m_opened(TallyhubOptions::load(store))
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    const int editWidth = DialogUnits::horizontal(fontMetrics(), 24);

    auto *logGroup = named(new QGroupBox(QStringLiteral("Log Options"), this), "logOptions");
    m_logEnabled = named(new QCheckBox(QStringLiteral("Log Enabled"), logGroup), "logEnabled");
    m_limitLog = named(new QCheckBox(QStringLiteral("Limit Log to"), logGroup), "limitLog");
    m_days = named(new QLineEdit(logGroup), "daysToTrack");
    m_days->setFixedWidth(editWidth);
    m_daysLabel = named(new QLabel(QStringLiteral("Days."), logGroup), "daysLabel");
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(m_limitLog);
    limitRow->addWidget(m_days);
    limitRow->addWidget(m_daysLabel);
    limitRow->addStretch();
    auto *logLayout = new QVBoxLayout(logGroup);
    logLayout->addWidget(m_logEnabled);
    logLayout->addLayout(limitRow);

    auto *clockGroup = named(new QGroupBox(QStringLiteral("Time Format"), this), "timeFormat");
    m_clock24Hour = named(new QCheckBox(QStringLiteral("Enable 24-hour clock"), clockGroup), "clock24Hour");
    auto *clockLayout = new QVBoxLayout(clockGroup);
    clockLayout->addWidget(m_clock24Hour);

    auto *delayGroup = named(new QGroupBox(QStringLiteral("Serial Tx Delay"), this), "serialTxDelay");
    m_txDelay = named(new QCheckBox(QStringLiteral("Enable"), delayGroup), "txDelay");
    m_txDelaySecs = named(new QLineEdit(delayGroup), "txDelaySecs");
    m_txDelaySecs->setFixedWidth(editWidth);
    // A field for digits only, as the platform's number field is.
    m_txDelaySecs->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_txDelaySecs));
    auto *delayLayout = new QHBoxLayout(delayGroup);
    delayLayout->addWidget(m_txDelay);
    delayLayout->addWidget(m_txDelaySecs);
    delayLayout->addWidget(new QLabel(QStringLiteral("Sec."), delayGroup));
    delayLayout->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    auto *ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "okButton");
    named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "cancelButton");
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(logGroup);
    layout->addWidget(clockGroup);
    layout->addWidget(delayGroup);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_logEnabled, &QCheckBox::clicked, this, &OptionsDialog::logEnabledClicked);
    connect(m_txDelay, &QCheckBox::clicked, this, &OptionsDialog::txDelayClicked);

    showValues(optionsDialogValues(m_opened));
    logEnabledClicked();
    txDelayClicked();
}

void OptionsDialog::showValues(const OptionsDialogValues &values)
{
    m_logEnabled->setChecked(values.logEnabled);
    m_limitLog->setChecked(values.limitLog);
    m_days->setText(values.daysText);
    m_clock24Hour->setChecked(values.clock24Hour);
    m_txDelay->setChecked(values.txDelay);
    m_txDelaySecs->setText(QString::number(values.txDelaySecs));
}

void OptionsDialog::logEnabledClicked()
{
    const bool enabled = m_logEnabled->isChecked();
    m_days->setEnabled(enabled);
    m_limitLog->setEnabled(enabled);
    m_daysLabel->setEnabled(enabled);
}

void OptionsDialog::txDelayClicked()
{
    m_txDelaySecs->setEnabled(m_txDelay->isChecked());
}

void OptionsDialog::accept()
{
    const std::optional<int> seconds = integerOf(m_txDelaySecs->text());
    if (!seconds) {
        m_prompter.message(QStringLiteral("Please enter an integer."), platform::Prompter::Buttons::Ok,
                           platform::Prompter::Icon::Exclamation, QString::fromLatin1(TallyhubOptions::Application));
        m_txDelaySecs->setFocus();
        m_txDelaySecs->selectAll();
        return;
    }
    OptionsDialogValues values;
    values.logEnabled = m_logEnabled->isChecked();
    values.limitLog = m_limitLog->isChecked();
    values.daysText = m_days->text();
    values.clock24Hour = m_clock24Hour->isChecked();
    values.txDelay = m_txDelay->isChecked();
    values.txDelaySecs = *seconds;
    optionsFromDialog(values, m_opened).save(m_store);
    QDialog::accept();
}

} // namespace tallyhub::forms
