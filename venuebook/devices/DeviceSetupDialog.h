#pragma once

#include "suite/profile/ConnectionDevice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace platform {
class Prompter;
}

namespace venuebook::devices {

// "Connection Device Setup", captioned with the device's name: the port, line settings and
// the modem, wireless or TCP/IP keys of one device. Each kind, once ticked, locks out the
// other two until it is cleared. OK refuses a modem, wireless device without a carrier phone
// number, and warns (and still closes) when a pager's header and trailer lack the CAP code.
class DeviceSetupDialog : public QDialog {
    Q_OBJECT
public:
    // `values` as the dialog starts out with them (VenuebookReading::setupValues): a list
    // value that is not one of its entries selects nothing.
    DeviceSetupDialog(const QString &deviceName, const suite::profile::ConnectionDevice &values,
                      platform::Prompter &prompter, QWidget *parent = nullptr);

    // What the dialog shows; an unselected list gives an empty value.
    suite::profile::ConnectionDevice values() const;

    void accept() override;

private:
    void showValues(const suite::profile::ConnectionDevice &values);
    void applyEnablingRule();

    platform::Prompter &m_prompter;

    QComboBox *m_port;
    QComboBox *m_dataFormat;
    QComboBox *m_baudRate;
    QSpinBox *m_ipPort;
    QCheckBox *m_modem;
    QCheckBox *m_wireless;
    QCheckBox *m_tcpip;
    QLineEdit *m_dialPrefix;
    QLineEdit *m_modemInitString;
    QLineEdit *m_pagerHeader;
    QLineEdit *m_pagerTrailer;
    QLabel *m_carrierPhoneLabel;
    QLineEdit *m_carrierPhoneNumber;
    QSpinBox *m_packetSize;
    QSpinBox *m_packetDelay;
};

} // namespace venuebook::devices
