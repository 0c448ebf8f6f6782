#pragma once

#include "diagnostics/link/SerialPortListing.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// "Serial Settings": the port, baud rate and data format of the direct serial line. OK puts
// them into effect and stores them; Cancel stores nothing. Auto Detect searches the
// machine's serial ports for the settings at which a sign answers.
class frmSerialSettings : public QDialog {
    Q_OBJECT
public:
    // Without a listing the ports are those of the main window's serial control.
    explicit frmSerialSettings(DiagnosticsContext &context, QWidget *parent = nullptr, PortListing ports = {});

private:
    void Form_Load();
    void cmdAutoDetect_Click();
    void cmdOK_Click();
    void showSettings(const QString &port, const QString &baudRate, const QString &dataFormat);

    DiagnosticsContext &m_context;
    PortListing m_ports;

    QComboBox *cboComPort;
    QComboBox *cboBaudRate;
    QComboBox *cboDataFormat;
    QPushButton *cmdAutoDetect;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace diagnostics::forms
