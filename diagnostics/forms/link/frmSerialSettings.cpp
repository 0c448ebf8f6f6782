#include "diagnostics/forms/link/frmSerialSettings.h"
#include "diagnostics/forms/link/frmAutoDetectResults.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/SerialSettingsChoices.h"

#include "platform/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

namespace store = diagnostics::settings;

QComboBox *dropDownList(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

frmSerialSettings::frmSerialSettings(DiagnosticsContext &context, QWidget *parent, PortListing ports)
    : QDialog(parent), m_context(context), m_ports(ports ? std::move(ports) : SignLinkPorts(context.link))
{
    setObjectName(QStringLiteral("frmSerialSettings"));
    setWindowTitle(QStringLiteral("Serial Settings"));

    cboComPort = dropDownList(QStringLiteral("cboComPort"), this);
    cboBaudRate = dropDownList(QStringLiteral("cboBaudRate"), this);
    cboBaudRate->addItems(serialchoices::BaudRates);
    cboDataFormat = dropDownList(QStringLiteral("cboDataFormat"), this);
    for (const serialchoices::DataFormatChoice &format : serialchoices::DataFormats())
        cboDataFormat->addItem(format.shown);
    cmdAutoDetect = button(QStringLiteral("cmdAutoDetect"), QStringLiteral("&Auto Detect"), this);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"), this);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), this);

    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("Com Port:"), this), cboComPort);
    fields->addRow(new QLabel(QStringLiteral("Baud Rate:"), this), cboBaudRate);
    fields->addRow(new QLabel(QStringLiteral("Data Format:"), this), cboDataFormat);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAutoDetect);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    connect(cmdAutoDetect, &QPushButton::clicked, this, &frmSerialSettings::cmdAutoDetect_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSerialSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void frmSerialSettings::Form_Load()
{
    cboComPort->clear();
    cboComPort->addItems(SerialPortsLastFirst(m_ports()));

    // A stored port the machine does not have leaves the box without a choice.
    const QString port = store::ReadCommunication(m_context.settings, store::key::SerialComPort);
    if (!port.isEmpty())
        cboComPort->setCurrentIndex(cboComPort->findText(port));
    else if (cboComPort->count() > 0)
        cboComPort->setCurrentIndex(0);

    const QString baudRate = store::ReadCommunication(m_context.settings, store::key::SerialBaudRate);
    cboBaudRate->setCurrentIndex(cboBaudRate->findText(baudRate.isEmpty() ? store::fallback::BaudRate : baudRate));

    const QString dataFormat = store::ReadCommunication(m_context.settings, store::key::SerialDataFormat);
    cboDataFormat->setCurrentIndex(
        serialchoices::DataFormatPosition(dataFormat.isEmpty() ? store::fallback::DataFormat : dataFormat));
}

void frmSerialSettings::cmdAutoDetect_Click()
{
    frmAutoDetectResults results(m_context, cboComPort->currentText(), m_ports, this);
    connect(&results, &frmAutoDetectResults::settingsFound, this, &frmSerialSettings::showSettings);
    results.exec();
}

void frmSerialSettings::showSettings(const QString &port, const QString &baudRate, const QString &dataFormat)
{
    if (cboComPort->currentText() != port)
        cboComPort->setCurrentIndex(cboComPort->findText(port));
    cboBaudRate->setCurrentIndex(cboBaudRate->findText(baudRate));
    cboDataFormat->setCurrentIndex(serialchoices::DataFormatPosition(dataFormat));
}

void frmSerialSettings::cmdOK_Click()
{
    m_context.globals.gBaudRate = cboBaudRate->currentText();
    m_context.globals.gSerialComPort = cboComPort->currentText();
    const int position = cboDataFormat->currentIndex();
    m_context.globals.gDataFormat = serialchoices::DataFormatAt(position);
    if (m_context.globals.gDataFormat.isEmpty()) {
        m_context.prompter.message(QStringLiteral("Unknown value in cboDataFormat.ListIndex, ")
                                         + QString::number(position),
                                     platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Critical,
                                     QStringLiteral("frmSerialSettings::cmdOK_Click"));
        m_context.globals.gDataFormat = store::fallback::DataFormat;
    }
    store::WriteCommunication(m_context.settings, store::key::SerialComPort, m_context.globals.gSerialComPort);
    store::WriteCommunication(m_context.settings, store::key::SerialBaudRate, m_context.globals.gBaudRate);
    store::WriteCommunication(m_context.settings, store::key::SerialDataFormat, m_context.globals.gDataFormat);
    accept();
}

} // namespace diagnostics::forms
