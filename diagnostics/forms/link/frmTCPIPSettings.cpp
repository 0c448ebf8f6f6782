#include "diagnostics/forms/link/frmTCPIPSettings.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/Globals.h"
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

QString stored(const QString &key)
{
    return store::Read(store::section::Communication, key);
}

} // namespace

frmTCPIPSettings::frmTCPIPSettings(QWidget *parent) : frmTCPIPSettings(systemIcmpSockets(), parent) {}

frmTCPIPSettings::frmTCPIPSettings(IcmpSocketFactory &sockets, QWidget *parent)
    : QDialog(parent), m_pinger(sockets)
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
    if (const QString address = stored(store::key::IPAddress); !address.isEmpty())
        txtIPAddress->setText(address);
    if (const QString port = stored(store::key::Port); !port.isEmpty())
        txtPort->setText(port);
    const QString useUdp = stored(store::key::UseUDP);
    chkUdp->setChecked(!useUdp.isEmpty() && store::UseUdpOf(useUdp));
}

void frmTCPIPSettings::cmdOK_Click()
{
    gIPAddress = txtIPAddress->text();
    gPort = txtPort->text();
    gUseUDP = chkUdp->isChecked();
    store::Write(store::section::Communication, store::key::IPAddress, gIPAddress);
    store::Write(store::section::Communication, store::key::Port, gPort);
    store::Write(store::section::Communication, store::key::UseUDP,
                 gUseUDP ? QStringLiteral("1") : QStringLiteral("0"));
    if (SignLink *link = signLink(); link && link->IsEtherConnected()) {
        link->Winsock1().CloseSocket();
        link->setTcpipStatus(SignLink::TcpipDisconnected);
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
