#include "diagnostics/forms/link/frmModemSettings.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/SerialPortListing.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/forms/link/ModemLineChoices.h"

#include "platform/SerialPortNames.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

namespace store = diagnostics::settings;

void setTextIfStored(platform::SettingsStore &settings, QLineEdit *box, const QString &key)
{
    if (const QString value = store::ReadCommunication(settings, key); !value.isEmpty())
        box->setText(value);
}

} // namespace

frmModemSettings::frmModemSettings(DiagnosticsContext &context, std::function<void()> resetConnectButtons,
                                   QWidget *parent)
    : QDialog(parent), m_context(context), m_resetConnectButtons(std::move(resetConnectButtons))
{
    setObjectName(QStringLiteral("frmModemSettings"));
    setWindowTitle(QStringLiteral("Transmitting Modem Setup"));

    // A device may be typed in as well as chosen.
    cboComPort = new QComboBox(this);
    cboComPort->setObjectName(QStringLiteral("cboComPort"));
    cboComPort->setEditable(true);
    cboComPort->setInsertPolicy(QComboBox::NoInsert);
    cboBaudRate = new QComboBox(this);
    cboBaudRate->setObjectName(QStringLiteral("cboBaudRate"));
    cboBaudRate->addItems(ModemLineChoices::baudRates());
    cboDataFormat = new QComboBox(this);
    cboDataFormat->setObjectName(QStringLiteral("cboDataFormat"));
    cboDataFormat->addItems(ModemLineChoices::dataFormatItems());
    txtDialingPrefix = new QLineEdit(this);
    txtDialingPrefix->setObjectName(QStringLiteral("txtDialingPrefix"));
    txtInitString = new QLineEdit(this);
    txtInitString->setObjectName(QStringLiteral("txtInitString"));
    txtPhoneNumber = new QLineEdit(this);
    txtPhoneNumber->setObjectName(QStringLiteral("txtPhoneNumber"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("Modem Device:"), this), cboComPort);
    fields->addRow(new QLabel(QStringLiteral("Baud Rate:"), this), cboBaudRate);
    fields->addRow(new QLabel(QStringLiteral("Data Format:"), this), cboDataFormat);
    fields->addRow(new QLabel(QStringLiteral("Dialing Prefix:"), this), txtDialingPrefix);
    fields->addRow(new QLabel(QStringLiteral("Initialization String:"), this), txtInitString);
    fields->addRow(new QLabel(QStringLiteral("Number to Dial:"), this), txtPhoneNumber);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(cmdOK, &QPushButton::clicked, this, &frmModemSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void frmModemSettings::Form_Load()
{
    cboComPort->clear();
    for (const ListedPort &port : PortsOf(m_context.link.SaxComm1())) {
        if (port.kind == platform::SerialPortNames::ModemKind)
            cboComPort->addItem(port.name);
    }

    setTextIfStored(m_context.settings, txtPhoneNumber, store::key::PhoneNumber);
    setTextIfStored(m_context.settings, txtInitString, store::key::InitString);
    setTextIfStored(m_context.settings, txtDialingPrefix, store::key::DialPrefix);

    if (const QString device = store::ReadCommunication(m_context.settings, store::key::ModemComPort);
        !device.isEmpty()) {
        const int listed = cboComPort->findText(device);
        if (listed >= 0)
            cboComPort->setCurrentIndex(listed);
        else
            cboComPort->setEditText(device);
    } else if (cboComPort->count() > 0) {
        cboComPort->setCurrentIndex(0);
    }

    // A rate the list does not offer leaves the box without a choice.
    const QString baudRate = store::ReadCommunication(m_context.settings, store::key::ModemBaudRate);
    cboBaudRate->setCurrentIndex(cboBaudRate->findText(baudRate.isEmpty() ? ModemLineChoices::DefaultBaudRate : baudRate));

    const QString dataFormat = store::ReadCommunication(m_context.settings, store::key::ModemDataFormat);
    cboDataFormat->setCurrentIndex(ModemLineChoices::positionOf(dataFormat.isEmpty() ? QStringLiteral("N,8,1")
                                                                                     : dataFormat));
}

void frmModemSettings::cmdOK_Click()
{
    if (SignLink &link = m_context.link; !link.SaxComm1().portOpen()) {
        // What DisconnectModem does to a line that is not open.
        m_context.globals.gModemConnected = false;
        link.setModemStatus(SignLink::ModemDisconnected);
        if (m_resetConnectButtons)
            m_resetConnectButtons();
    }

    m_context.globals.gPhoneNumber = txtPhoneNumber->text();
    m_context.globals.gInitString = txtInitString->text();
    m_context.globals.gDialPrefix = txtDialingPrefix->text();
    m_context.globals.gModemComPort = cboComPort->currentText();
    m_context.globals.gBaudRate = cboBaudRate->currentText();
    m_context.globals.gDataFormat = ModemLineChoices::dataFormatAt(cboDataFormat->currentIndex());

    store::WriteCommunication(m_context.settings, store::key::PhoneNumber, m_context.globals.gPhoneNumber);
    store::WriteCommunication(m_context.settings, store::key::InitString, m_context.globals.gInitString);
    store::WriteCommunication(m_context.settings, store::key::DialPrefix, m_context.globals.gDialPrefix);
    store::WriteCommunication(m_context.settings, store::key::ModemComPort, m_context.globals.gModemComPort);
    store::WriteCommunication(m_context.settings, store::key::ModemBaudRate, m_context.globals.gBaudRate);
    store::WriteCommunication(m_context.settings, store::key::ModemDataFormat, m_context.globals.gDataFormat);
    accept();
}

} // namespace diagnostics::forms
