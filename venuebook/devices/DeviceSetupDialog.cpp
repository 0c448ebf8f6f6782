#include "venuebook/devices/DeviceSetupDialog.h"

#include "venuebook/formparts/FormMessages.h"
#include "venuebook/formparts/OkCancelButtons.h"

#include "suite/profile/DeviceChoices.h"
#include "suite/profile/DeviceSetupCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace venuebook::devices {

using suite::profile::ConnectionDevice;
namespace DeviceChoices = suite::profile::DeviceChoices;

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *list = named(new QComboBox(parent), name);
    list->addItems(entries);
    return list;
}

// A number field that takes any int, as the profile stores whatever number it is given.
QSpinBox *integerField(QWidget *parent, const char *name)
{
    auto *field = named(new QSpinBox(parent), name);
    field->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

void select(QComboBox *list, const QString &entry)
{
    list->setCurrentIndex(entry.isEmpty() ? -1 : list->findText(entry));
}

} // namespace

DeviceSetupDialog::DeviceSetupDialog(const QString &deviceName, const ConnectionDevice &values,
                                     platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("DeviceSetupDialog"));
    setWindowTitle(deviceName);
    setModal(true);

    auto *general = named(new QGroupBox(QStringLiteral("General Settings"), this), "generalSettings");
    m_port = choiceList(general, "portList", DeviceChoices::ports());
    m_dataFormat = choiceList(general, "dataFormatList", DeviceChoices::dataFormats());
    m_baudRate = choiceList(general, "baudRateList", DeviceChoices::baudRates());
    m_ipPort = integerField(general, "ipPort");
    m_modem = named(new QCheckBox(QStringLiteral("Modem"), general), "modemBox");
    m_wireless = named(new QCheckBox(QStringLiteral("Wireless"), general), "wirelessBox");
    m_tcpip = named(new QCheckBox(QStringLiteral("TCP/IP"), general), "tcpipBox");
    auto *generalFields = new QFormLayout;
    generalFields->addRow(QStringLiteral("COM Port:"), m_port);
    generalFields->addRow(QStringLiteral("Data Format:"), m_dataFormat);
    generalFields->addRow(QStringLiteral("Baud Rate:"), m_baudRate);
    generalFields->addRow(QStringLiteral("IP Port:"), m_ipPort);
    auto *kinds = new QVBoxLayout;
    kinds->addWidget(m_modem);
    kinds->addWidget(m_wireless);
    kinds->addWidget(m_tcpip);
    kinds->addStretch();
    auto *generalLayout = new QHBoxLayout(general);
    generalLayout->addLayout(generalFields);
    generalLayout->addLayout(kinds);

    auto *modemGroup = named(new QGroupBox(QStringLiteral("Modem Settings"), this), "modemSettings");
    m_dialPrefix = named(new QLineEdit(modemGroup), "dialPrefix");
    m_modemInitString = named(new QLineEdit(modemGroup), "modemInitString");
    auto *modemFields = new QFormLayout(modemGroup);
    modemFields->addRow(QStringLiteral("Dialing Prefix:"), m_dialPrefix);
    modemFields->addRow(QStringLiteral("Modem Init String:"), m_modemInitString);

    auto *wirelessGroup = named(new QGroupBox(QStringLiteral("Wireless Settings"), this), "wirelessSettings");
    m_pagerHeader = named(new QLineEdit(wirelessGroup), "pagerHeader");
    m_pagerTrailer = named(new QLineEdit(wirelessGroup), "pagerTrailer");
    m_carrierPhoneLabel = named(new QLabel(QStringLiteral("Carrier Phone #:"), wirelessGroup), "carrierPhoneLabel");
    m_carrierPhoneNumber = named(new QLineEdit(wirelessGroup), "carrierPhoneNumber");
    m_packetSize = integerField(wirelessGroup, "packetSize");
    m_packetDelay = integerField(wirelessGroup, "packetDelay");
    // A grid rather than a form, so that hiding the carrier phone row leaves no gap to explain.
    auto *wirelessFields = new QGridLayout(wirelessGroup);
    const auto addRow = [&](const QString &label, QWidget *field, QLabel *shown = nullptr) {
        const int row = wirelessFields->rowCount();
        wirelessFields->addWidget(shown ? shown : new QLabel(label, wirelessGroup), row, 0);
        wirelessFields->addWidget(field, row, 1);
    };
    addRow(QStringLiteral("Pager Header:"), m_pagerHeader);
    addRow(QStringLiteral("Pager Trailer:"), m_pagerTrailer);
    addRow(QString(), m_carrierPhoneNumber, m_carrierPhoneLabel);
    addRow(QStringLiteral("Packet Size:"), m_packetSize);
    addRow(QStringLiteral("Packet Delay:"), m_packetDelay);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(modemGroup);
    layout->addWidget(wirelessGroup);
    layout->addWidget(formparts::okCancelButtons(*this));

    for (QCheckBox *kind : {m_modem, m_wireless, m_tcpip})
        connect(kind, &QCheckBox::clicked, this, &DeviceSetupDialog::applyEnablingRule);

    showValues(values);
    applyEnablingRule();
}

void DeviceSetupDialog::showValues(const ConnectionDevice &values)
{
    select(m_port, values.port);
    select(m_dataFormat, values.dataFormat);
    select(m_baudRate, values.baudRate);
    m_modem->setChecked(values.modem);
    m_wireless->setChecked(values.wireless);
    m_tcpip->setChecked(values.tcpip);
    m_dialPrefix->setText(values.dialPrefix);
    m_modemInitString->setText(values.modemInitString);
    m_pagerHeader->setText(values.pagerHeader);
    m_pagerTrailer->setText(values.pagerTrailer);
    m_carrierPhoneNumber->setText(values.carrierPhoneNumber);
    m_packetSize->setValue(values.packetSize);
    m_packetDelay->setValue(values.packetDelay);
    m_ipPort->setValue(values.ipPort);
}

void DeviceSetupDialog::applyEnablingRule()
{
    const bool modem = m_modem->isChecked();
    const bool wireless = m_wireless->isChecked();
    const bool tcpip = m_tcpip->isChecked();

    for (QWidget *widget : std::initializer_list<QWidget *>{m_port, m_dataFormat, m_baudRate, m_modem, m_wireless,
                                                            m_tcpip})
        widget->setEnabled(true);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pagerHeader, m_pagerTrailer, m_modemInitString,
                                                            m_dialPrefix, m_packetSize, m_packetDelay, m_ipPort,
                                                            m_carrierPhoneNumber})
        widget->setEnabled(false);
    m_carrierPhoneNumber->hide();
    m_carrierPhoneLabel->hide();

    if (modem) {
        m_wireless->setEnabled(false);
        m_tcpip->setEnabled(false);
        m_modemInitString->setEnabled(true);
        m_dialPrefix->setEnabled(true);
        if (wireless) {
            m_carrierPhoneLabel->show();
            m_carrierPhoneNumber->show();
            m_carrierPhoneNumber->setEnabled(true);
        }
    }
    if (wireless) {
        m_modem->setEnabled(false);
        m_tcpip->setEnabled(false);
        for (QWidget *widget : std::initializer_list<QWidget *>{m_pagerHeader, m_pagerTrailer, m_packetSize,
                                                                m_packetDelay})
            widget->setEnabled(true);
    }
    if (tcpip) {
        m_modem->setEnabled(false);
        m_wireless->setEnabled(false);
        m_ipPort->setEnabled(true);
        for (QWidget *widget : std::initializer_list<QWidget *>{m_port, m_dataFormat, m_baudRate})
            widget->setEnabled(false);
    }
}

ConnectionDevice DeviceSetupDialog::values() const
{
    ConnectionDevice device;
    device.port = m_port->currentText();
    device.dataFormat = m_dataFormat->currentText();
    device.baudRate = m_baudRate->currentText();
    device.modem = m_modem->isChecked();
    device.wireless = m_wireless->isChecked();
    device.tcpip = m_tcpip->isChecked();
    device.dialPrefix = m_dialPrefix->text();
    device.modemInitString = m_modemInitString->text();
    device.pagerHeader = m_pagerHeader->text();
    device.pagerTrailer = m_pagerTrailer->text();
    device.carrierPhoneNumber = m_carrierPhoneNumber->text();
    device.packetSize = m_packetSize->value();
    device.packetDelay = m_packetDelay->value();
    device.ipPort = m_ipPort->value();
    return device;
}

void DeviceSetupDialog::accept()
{
    const ConnectionDevice device = values();
    if (const auto refusal = suite::profile::DeviceSetupCheck::refusal(device)) {
        formparts::tell(m_prompter, *refusal);
        m_carrierPhoneNumber->setFocus();
        return;
    }
    if (const auto warning = suite::profile::DeviceSetupCheck::warning(device))
        formparts::tell(m_prompter, *warning);
    QDialog::accept();
}

} // namespace venuebook::devices
