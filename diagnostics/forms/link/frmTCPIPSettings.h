#pragma once

#include "diagnostics/link/Ping.h"
#include "diagnostics/link/ResultsBox.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

class ResultsBoxView;

// "TCP/IP Setup": the address and port of the signs on the network and the choice of UDP,
// stored on OK (which drops an open connection, so the next one uses them), and a ping of
// the address. While a ping runs the dialog cannot be closed and its fields cannot change.
class frmTCPIPSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmTCPIPSettings(DiagnosticsContext &context, QWidget *parent = nullptr);
    // Pings through the ICMP sockets given.
    frmTCPIPSettings(DiagnosticsContext &context, IcmpSocketFactory &sockets, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdPingIPAddress_Click();
    void setFieldsEnabled(bool enabled);

    DiagnosticsContext &m_context;
    Pinger m_pinger;
    ResultsBox m_pingReply;

    QLineEdit *txtIPAddress;
    QLineEdit *txtPort;
    QCheckBox *chkUdp;
    QPushButton *cmdPingIPAddress;
    ResultsBoxView *rtbPingReply;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace diagnostics::forms
