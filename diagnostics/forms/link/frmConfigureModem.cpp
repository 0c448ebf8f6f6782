#include "diagnostics/forms/link/frmConfigureModem.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/ReplacementModem.h"
#include "diagnostics/link/SerialPortListing.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/forms/link/ModemLineChoices.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

using platform::Prompter;

const QString Title = QStringLiteral("Diagnostics");

void tell(Prompter &prompter, const QString &text, Prompter::Icon icon)
{
    prompter.message(text, Prompter::Buttons::Ok, icon, Title);
}

} // namespace

frmConfigureModem::frmConfigureModem(DiagnosticsContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmConfigureModem"));
    setWindowTitle(QStringLiteral("Configure Replacement Modem"));

    cboComPort = new QComboBox(this);
    cboComPort->setObjectName(QStringLiteral("cboComPort"));
    cboBaudRate = new QComboBox(this);
    cboBaudRate->setObjectName(QStringLiteral("cboBaudRate"));
    cboBaudRate->addItems(ModemLineChoices::baudRates());
    cboBaudRate->setCurrentIndex(-1);
    cboDataFormat = new QComboBox(this);
    cboDataFormat->setObjectName(QStringLiteral("cboDataFormat"));
    cboDataFormat->addItems(ModemLineChoices::dataFormatItems());
    cboDataFormat->setCurrentIndex(-1);
    txtConfigString = new QLineEdit(QStringLiteral("AT&H0&R1&B1&N6&Y0&W0"), this);
    txtConfigString->setObjectName(QStringLiteral("txtConfigString"));
    cmdConfigureModem = new QPushButton(QStringLiteral("Configure &Modem"), this);
    cmdConfigureModem->setObjectName(QStringLiteral("cmdConfigureModem"));
    cmdConfigureModem->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("Com Port:"), this), cboComPort);
    fields->addRow(new QLabel(QStringLiteral("Baud Rate:"), this), cboBaudRate);
    fields->addRow(new QLabel(QStringLiteral("Data Format:"), this), cboDataFormat);
    fields->addRow(new QLabel(QStringLiteral("Configuration String:"), this), txtConfigString);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConfigureModem);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(cmdConfigureModem, &QPushButton::clicked, this, &frmConfigureModem::cmdConfigureModem_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void frmConfigureModem::done(int result)
{
    if (m_configuring)
        return;
    QDialog::done(result);
    m_context.EnableMainButtons();
}

void frmConfigureModem::Form_Load()
{
    cboComPort->clear();
    cboComPort->addItems(SerialPortsLastFirst(PortsOf(m_context.link.SaxComm1())));
    cboComPort->setCurrentIndex(-1);
}

bool frmConfigureModem::fieldsFilledIn()
{
    const struct {
        QWidget *field;
        bool empty;
        QString message;
    } checks[] = {
        {cboComPort, cboComPort->currentText().isEmpty(),
         QStringLiteral("You must select the Com Port you have the modem to be configured connected to.")},
        {cboBaudRate, cboBaudRate->currentText().isEmpty(),
         QStringLiteral("You must select the Baud Rate for the com port you have the modem to be configured "
                        "connected to.")},
        {cboDataFormat, cboDataFormat->currentText().isEmpty(),
         QStringLiteral("You must select the Data Format for the com port you have the modem to be configured "
                        "connected to.")},
        {txtConfigString, txtConfigString->text().isEmpty(),
         QStringLiteral("You must enter the Configuration String you want sent to the modem to be configured "
                        "connected to.")},
    };
    for (const auto &check : checks) {
        if (check.empty) {
            tell(m_context.prompter, check.message, Prompter::Icon::Information);
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

void frmConfigureModem::cmdConfigureModem_Click()
{
    if (!fieldsFilledIn())
        return;
    RunGuard run(m_context, {.running = &m_configuring, .clearFlags = false});
    run.atEnd([this] { setControlsEnabled(true); });
    setControlsEnabled(false);
    try {
        const ReplacementModemSetup setup{cboComPort->currentText(), cboBaudRate->currentText(),
                                          ModemLineChoices::dataFormatAt(cboDataFormat->currentIndex()),
                                          txtConfigString->text()};
        const ReplacementModemResult result = ConfigureReplacementModem(m_context, setup);
        switch (result.outcome) {
        case ReplacementModemResult::Outcome::Configured:
            tell(m_context.prompter, QStringLiteral("Modem configured properly."), Prompter::Icon::Information);
            break;
        case ReplacementModemResult::Outcome::NoAnswer:
            tell(m_context.prompter, QStringLiteral("Modem failed to configure."), Prompter::Icon::Critical);
            break;
        case ReplacementModemResult::Outcome::PortNotOpened:
            tell(m_context.prompter, QStringLiteral("Could not open the port.\r\n") + result.portError,
                 Prompter::Icon::Critical);
            break;
        }
    } catch (const platform::RunTimeError &error) {
        tell(m_context.prompter,
             ErrorBoxText(error, {QStringLiteral("frmConfigureModem"), QStringLiteral("cmdConfigureModem_Click")}),
             Prompter::Icon::Critical);
    }
}

void frmConfigureModem::setControlsEnabled(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(cmdConfigureModem), static_cast<QWidget *>(cmdClose),
                             static_cast<QWidget *>(cboComPort), static_cast<QWidget *>(cboBaudRate),
                             static_cast<QWidget *>(cboDataFormat)})
        control->setEnabled(enabled);
}

} // namespace diagnostics::forms
