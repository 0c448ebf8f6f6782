#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// "Configure Replacement Modem": sends a configuration string to a modem on one of the PC's
// serial ports and waits for its "OK". Stores nothing. While a configuration runs the dialog
// cannot be closed; closing it runs EnableMainButtons.
class frmConfigureModem : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigureModem(DiagnosticsContext &context, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void Form_Load();
    void cmdConfigureModem_Click();
    bool fieldsFilledIn();
    void setControlsEnabled(bool enabled);

    DiagnosticsContext &m_context;
    bool m_configuring = false;

    QComboBox *cboComPort;
    QComboBox *cboBaudRate;
    QComboBox *cboDataFormat;
    QLineEdit *txtConfigString;
    QPushButton *cmdConfigureModem;
    QPushButton *cmdClose;
};

} // namespace diagnostics::forms
