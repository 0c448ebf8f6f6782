#include "diagnostics/forms/link/frmSerialSettings.h"
#include "diagnostics/forms/link/frmAutoDetectResults.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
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

QString stored(const QString &key)
{
    return store::Read(store::section::Communication, key);
}

void storeKey(const QString &key, const QString &value)
{
    store::Write(store::section::Communication, key, value);
}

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

frmSerialSettings::frmSerialSettings(QWidget *parent, PortListing ports)
    : QDialog(parent), m_ports(ports ? std::move(ports) : SignLinkPorts())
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
    const QString port = stored(store::key::SerialComPort);
    if (!port.isEmpty())
        cboComPort->setCurrentIndex(cboComPort->findText(port));
    else if (cboComPort->count() > 0)
        cboComPort->setCurrentIndex(0);

    const QString baudRate = stored(store::key::SerialBaudRate);
    cboBaudRate->setCurrentIndex(cboBaudRate->findText(baudRate.isEmpty() ? store::fallback::BaudRate : baudRate));

    const QString dataFormat = stored(store::key::SerialDataFormat);
    cboDataFormat->setCurrentIndex(
        serialchoices::DataFormatPosition(dataFormat.isEmpty() ? store::fallback::DataFormat : dataFormat));
}

void frmSerialSettings::cmdAutoDetect_Click()
{
    frmAutoDetectResults results(cboComPort->currentText(), m_ports, this);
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
    gBaudRate = cboBaudRate->currentText();
    gSerialComPort = cboComPort->currentText();
    const int position = cboDataFormat->currentIndex();
    gDataFormat = serialchoices::DataFormatAt(position);
    if (gDataFormat.isEmpty()) {
        services().prompter->message(QStringLiteral("Unknown value in cboDataFormat.ListIndex, ")
                                         + QString::number(position),
                                     platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Critical,
                                     QStringLiteral("frmSerialSettings::cmdOK_Click"));
        gDataFormat = store::fallback::DataFormat;
    }
    storeKey(store::key::SerialComPort, gSerialComPort);
    storeKey(store::key::SerialBaudRate, gBaudRate);
    storeKey(store::key::SerialDataFormat, gDataFormat);
    accept();
}

} // namespace diagnostics::forms
