#include "diagnostics/link/SignLink.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <limits>

namespace diagnostics {

using platform::Prompter;

namespace {

SignLink *currentLink = nullptr;

// A whole number from a port text: rounded, halves to
// even; a text that is no number is a type mismatch.
qint32 wholeNumberOf(const QString &text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber)
        platform::raise(platform::RunTimeError::TypeMismatch);
    const double rounded = platform::roundHalfEven(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        platform::raise(platform::RunTimeError::Overflow);
    return qint32(rounded);
}

} // namespace

SignLink *signLink()
{
    return currentLink;
}

void setSignLink(SignLink *link)
{
    currentLink = link;
}

SignLink::SignLink(platform::Clock &clock, QObject *parent)
    : QObject(parent),
      m_clock(clock),
      m_saxComm1(&clock),
      m_winsock1(std::make_unique<DevIzud>()),
      m_timer1(clock.createTimer()),
      m_connectTimer(clock.createTimer())
{
    connect(m_timer1.get(), &platform::ClockTimer::timeout, this, &SignLink::Timer1_Timer);
    connect(m_connectTimer.get(), &platform::ClockTimer::timeout, this, &SignLink::ConnectTimer_Timer);
    connect(m_winsock1.get(), &DevIzud::DataArrival, this, &SignLink::Winsock1_DataArrival);
    connect(m_winsock1.get(), &DevIzud::Error, this,
            [this](qint16 number, QString &description, qint32, const QString &, const QString &, qint32,
                   bool &cancelDisplay) {
                cancelDisplay = true;
                Winsock1_Error(number, description);
            });
}

SignLink::~SignLink()
{
    if (currentLink == this)
        currentLink = nullptr;
}

void SignLink::choose(bool serial, bool modem, bool tcpip)
{
    m_optSerial = serial;
    m_optModem = modem;
    m_optTCPIP = tcpip;
    emit transportChanged();
}

void SignLink::setTcpipStatus(const QString &text)
{
    m_tcpipStatus = text;
    emit statusChanged();
}

void SignLink::setStatus(const QString &text)
{
    m_status = text;
    emit statusChanged();
}

void SignLink::setModemStatus(const QString &text)
{
    m_modemStatus = text;
    emit statusChanged();
}

void SignLink::setConnectTcpipCaption(const QString &text)
{
    m_connectTcpipCaption = text;
    emit statusChanged();
}

bool SignLink::IsEtherConnected() const
{
    const qint32 state = m_winsock1->State();
    return state == DevIzud::StateConnected || state == DevIzud::StateOpen;
}

void SignLink::MakeTcpipConnection()
{
    try {
        gConnectTimedOut = false;
        setStatus(QStringLiteral("Status: trying to make TCPIP connection"));
        if (!IsEtherConnected()) {
            m_winsock1->CloseSocket();
            m_connectTimer->stop();
            m_winsock1->setRemoteHost(gIPAddress);
            m_winsock1->setRemotePort(wholeNumberOf(gPort));
            if (gUseUDP) {
                m_winsock1->setProtocol(DevIzud::ProtocolUdp);
                m_winsock1->Bind(0, QString());
            } else {
                m_winsock1->setProtocol(DevIzud::ProtocolTcp);
                m_winsock1->Connect(QString(), 0);
            }
            m_connectTimer->start(10000);
            platform::pumpEventsUntil([this] { return IsEtherConnected() || gConnectTimedOut; });
        }
        if (gConnectTimedOut && !IsEtherConnected()) {
            services().prompter->message(QStringLiteral("A TCPIP connection could not be made."),
                                         Prompter::Buttons::Ok, Prompter::Icon::Information,
                                         QStringLiteral("Diagnostics"));
            m_connectTimer->stop();
            setStatus(QString());
            m_winsock1->CloseSocket();
            setTcpipStatus(TcpipDisconnected);
            return;
        }
        if (IsEtherConnected()) {
            m_connectTimer->stop();
            setTcpipStatus(TcpipConnected);
            setConnectTcpipCaption(DisconnectTcpip);
        }
        setStatus(QString());
    } catch (const platform::RunTimeError &error) {
        m_connectTimer->stop();
        setStatus(QString());
        ShowErrorBox(error, {QStringLiteral("frmDiagnostics"), QStringLiteral("MakeTcpipConnection")});
        try {
            m_winsock1->CloseSocket();
        } catch (const platform::RunTimeError &) {
        }
    }
}

void SignLink::Timer1_Timer()
{
    gReplyTimedOut = true;
    m_timer1->stop();
}

void SignLink::ConnectTimer_Timer()
{
    gConnectTimedOut = true;
}

void SignLink::Winsock1_DataArrival(qint32)
{
    try {
        QVariant data = QByteArray();
        qint32 type = QMetaType::QByteArray;
        if (!m_winsock1->GetData(data, type))
            return;
        // A UDP datagram comes as text, one character per byte.
        const QByteArray piece = data.typeId() == QMetaType::QString ? platform::Cp1252::fromUnicode(data.toString())
                                                                      : data.toByteArray();
        gTcpReply += piece;
        // The end mark is looked for in each piece alone, as the sign's replies arrive whole.
        if (piece.contains('\x06') || piece.contains('\x04') || piece.contains("]$"))
            gTcpReplyComplete = true;
    } catch (const platform::RunTimeError &) {
    }
}

void SignLink::Winsock1_Error(qint16 number, QString &description)
{
    if (ResultsBox *box = services().mainResults)
        box->append("!! Ethernet Error> " + QByteArray::number(number) + " '" + description.toLatin1() + "'\r\n");
}

} // namespace diagnostics
