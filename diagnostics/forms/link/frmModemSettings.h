#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// "Transmitting Modem Setup": the modem device through which the signs are dialled, its line
// settings, the dialling prefix, the initialisation string and the number to dial. OK stores
// them for the next dial; Cancel stores nothing.
class frmModemSettings : public QDialog {
    Q_OBJECT
public:
    // `resetConnectButtons` is the main window's: on OK with no modem line open it gives
    // cmdConnectModem the caption "Connect to &Modem" and enables it, and disables
    // cmdConnectTCPIP.
    explicit frmModemSettings(DiagnosticsContext &context, std::function<void()> resetConnectButtons = {},
                              QWidget *parent = nullptr);

private:
    void Form_Load();
    void cmdOK_Click();

    DiagnosticsContext &m_context;
    std::function<void()> m_resetConnectButtons;

    QComboBox *cboComPort;
    QComboBox *cboBaudRate;
    QComboBox *cboDataFormat;
    QLineEdit *txtDialingPrefix;
    QLineEdit *txtInitString;
    QLineEdit *txtPhoneNumber;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace diagnostics::forms
