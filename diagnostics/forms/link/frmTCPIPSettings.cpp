#include "diagnostics/forms/link/frmTCPIPSettings.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/forms/widgets/KeyFilter.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

namespace store = diagnostics::settings;

bool isAddressCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u':' || (c >= u'A' && c <= u'F')
           || (c >= u'a' && c <= u'f');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

frmTCPIPSettings::frmTCPIPSettings(DiagnosticsContext &context, QWidget *parent)
    : frmTCPIPSettings(context, *context.icmpSockets, parent)
{
}

frmTCPIPSettings::frmTCPIPSettings(DiagnosticsContext &context, IcmpSocketFactory &sockets, QWidget *parent)
    : QDialog(parent), m_context(context), m_pinger(context.clock, sockets)
{
    setObjectName(QStringLiteral("frmTCPIPSettings"));
    setWindowTitle(QStringLiteral("TCP/IP Setup"));

    txtIPAddress = new QLineEdit(this);
    txtIPAddress->setObjectName(QStringLiteral("txtIPAddress"));
    KeyFilter::install(txtIPAddress, isAddressCharacter);
    txtPort = new QLineEdit(this);
    txtPort->setObjectName(QStringLiteral("txtPort"));
    KeyFilter::install(txtPort, isDigit);
    chkUdp = new QCheckBox(QStringLiteral("Use UDP?"), this);
    chkUdp->setObjectName(QStringLiteral("chkUdp"));
    cmdPingIPAddress = new QPushButton(QStringLiteral("&Ping IP Address"), this);
    cmdPingIPAddress->setObjectName(QStringLiteral("cmdPingIPAddress"));
    cmdPingIPAddress->setAutoDefault(false);
    rtbPingReply = new ResultsBoxView(m_pingReply, this);
    rtbPingReply->setObjectName(QStringLiteral("rtbPingReply"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("IP Address:"), this), txtIPAddress);
    fields->addRow(new QLabel(QStringLiteral("Port:"), this), txtPort);
    fields->addRow(QString(), chkUdp);
    auto *ping = new QHBoxLayout;
    ping->addWidget(cmdPingIPAddress);
    ping->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ping);
    layout->addWidget(rtbPingReply);
    layout->addLayout(buttons);
    resize(420, 340);

    connect(cmdOK, &QPushButton::clicked, this, &frmTCPIPSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPingIPAddress, &QPushButton::clicked, this, &frmTCPIPSettings::cmdPingIPAddress_Click);

    Form_Load();
}

void frmTCPIPSettings::done(int result)
{
    if (m_pinger.isRunning())
        return;
    QDialog::done(result);
}

void frmTCPIPSettings::Form_Load()
{
    if (const QString address = store::ReadCommunication(m_context.settings, store::key::IPAddress); !address.isEmpty())
        txtIPAddress->setText(address);
    if (const QString port = store::ReadCommunication(m_context.settings, store::key::Port); !port.isEmpty())
        txtPort->setText(port);
    const QString useUdp = store::ReadCommunication(m_context.settings, store::key::UseUDP);
    chkUdp->setChecked(!useUdp.isEmpty() && store::UseUdpOf(useUdp));
}

void frmTCPIPSettings::cmdOK_Click()
{
    m_context.globals.gIPAddress = txtIPAddress->text();
    m_context.globals.gPort = txtPort->text();
    m_context.globals.gUseUDP = chkUdp->isChecked();
    store::WriteCommunication(m_context.settings, store::key::IPAddress, m_context.globals.gIPAddress);
    store::WriteCommunication(m_context.settings, store::key::Port, m_context.globals.gPort);
    store::WriteCommunication(m_context.settings, store::key::UseUDP,
                              m_context.globals.gUseUDP ? QStringLiteral("1") : QStringLiteral("0"));
    if (SignLink &link = m_context.link; link.IsEtherConnected()) {
        link.Winsock1().CloseSocket();
        link.setTcpipStatus(SignLink::TcpipDisconnected);
    }
    accept();
}

void frmTCPIPSettings::cmdPingIPAddress_Click()
{
    setFieldsEnabled(false);
    m_pinger.run(txtIPAddress->text(), m_pingReply);
    setFieldsEnabled(true);
}

void frmTCPIPSettings::setFieldsEnabled(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(cmdPingIPAddress), static_cast<QWidget *>(txtIPAddress),
                             static_cast<QWidget *>(txtPort), static_cast<QWidget *>(cmdOK),
                             static_cast<QWidget *>(cmdCancel)})
        control->setEnabled(enabled);
}

} // namespace diagnostics::forms
