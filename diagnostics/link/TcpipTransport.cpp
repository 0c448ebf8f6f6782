#include "diagnostics/link/TcpipTransport.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/TransportFailure.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <cmath>
#include <limits>

namespace diagnostics {

using platform::Prompter;
using platform::RunTimeError;

namespace {

// A whole number from a port text: rounded, halves to even; a text that is no number
// ("nan" and "inf" included) is a type mismatch.
qint32 wholeNumberOf(const QString &text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        platform::raise(RunTimeError::TypeMismatch);
    const double rounded = platform::roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        platform::raise(RunTimeError::Overflow);
    return qint32(rounded);
}

void restart(platform::ClockTimer &timer, qint64 interval)
{
    timer.stop();
    timer.start(interval);
}

} // namespace

TcpipTransport::TcpipTransport(DiagnosticsContext &context, SignLink &link)
    : m_context(context), m_link(link), m_winsock1(std::make_unique<DevIzud>())
{
    connect(m_winsock1.get(), &DevIzud::DataArrival, this, &TcpipTransport::Winsock1_DataArrival);
    connect(m_winsock1.get(), &DevIzud::Error, this,
            [this](qint16 number, QString &description, qint32, const QString &, const QString &, qint32,
                   bool &cancelDisplay) {
                cancelDisplay = true;
                Winsock1_Error(number, description);
            });
}

TcpipTransport::~TcpipTransport() = default;

bool TcpipTransport::IsEtherConnected() const
{
    const qint32 state = m_winsock1->State();
    return state == DevIzud::StateConnected || state == DevIzud::StateOpen;
}

LinkCheck TcpipTransport::check()
{
    // A connection is looked at again once what has come to it is taken in: a peer's close
    // among it is no link, so the test sees the state the send will find. (A bound UDP
    // socket has no peer that could close it.)
    if (m_winsock1->State() == DevIzud::StateConnected && m_winsock1->InputWaiting())
        platform::pumpPendingEvents();
    return IsEtherConnected() ? LinkCheck::Ready : LinkCheck::NoTcpipConnection;
}

void TcpipTransport::MakeTcpipConnection()
{
    Globals &g = m_context.globals;
    platform::ClockTimer &connectTimer = m_link.ConnectTimer();
    try {
        g.gConnectTimedOut = false;
        if (!IsEtherConnected()) {
            // A link that is up already is not shown as being made: its status would be
            // gone again before the window could show it.
            m_link.setStatus(QStringLiteral("Status: trying to make TCPIP connection"));
            m_winsock1->CloseSocket();
            connectTimer.stop();
            m_winsock1->setRemoteHost(g.gIPAddress);
            m_winsock1->setRemotePort(wholeNumberOf(g.gPort));
            if (g.gUseUDP) {
                m_winsock1->setProtocol(DevIzud::ProtocolUdp);
                m_winsock1->Bind(0, QString());
            } else {
                m_winsock1->setProtocol(DevIzud::ProtocolTcp);
                m_winsock1->Connect(QString(), 0);
            }
            connectTimer.start(10000);
            platform::pumpEventsUntil([this, &g] { return IsEtherConnected() || g.gConnectTimedOut; });
        }
        if (g.gConnectTimedOut && !IsEtherConnected()) {
            m_context.prompter.message(QStringLiteral("A TCPIP connection could not be made."), Prompter::Buttons::Ok,
                                       Prompter::Icon::Information, QStringLiteral("Diagnostics"));
            connectTimer.stop();
            m_link.setStatus(QString());
            m_winsock1->CloseSocket();
            m_link.setTcpipStatus(SignLink::TcpipDisconnected);
            return;
        }
        if (IsEtherConnected()) {
            connectTimer.stop();
            m_link.setTcpipStatus(SignLink::TcpipConnected);
            m_link.setConnectTcpipCaption(SignLink::DisconnectTcpip);
        }
        m_link.setStatus(QString());
    } catch (const RunTimeError &error) {
        connectTimer.stop();
        m_link.setStatus(QString());
        // An information box, not a warning: the action that asked for the link goes on.
        ShowInformation(m_context.prompter,
                        ErrorBoxText(error, {QStringLiteral("frmDiagnostics"), QStringLiteral("MakeTcpipConnection")}));
        try {
            m_winsock1->CloseSocket();
        } catch (const RunTimeError &) { }
    }
}

LinkReply TcpipTransport::SendReceiveWithTCPIP(QByteArray &packet, qint16 timeoutMs)
{
    Globals &g = m_context.globals;
    platform::ClockTimer &timer1 = m_link.Timer1();
    try {
        packet = WrapPacket(packet);
        // The events run before the connection is looked at, not between that and the send:
        // a close they bring is a connection to make again, never a send on a closed socket.
        platform::pumpPendingEvents();
        MakeTcpipConnection();
        m_winsock1->SendData(packet);
        // Nothing runs between the send and these resets, so no piece of the reply is lost:
        // pieces that arrived meanwhile are still waiting for the next pass of events.
        timer1.stop();
        g.gReplyTimedOut = false;
        m_replyComplete = false;
        m_replyTooLong = false;
        timer1.start(ReplyTimeoutOf(timeoutMs));
        m_reply.clear();
        qsizetype lastLength = 0;
        while (!m_replyComplete && !m_replyTooLong && !g.gReplyTimedOut && !g.gCancelFlag) {
            platform::waitForEvents();
            // A reply that has come whole needs no more time.
            if (m_reply.size() != lastLength && !m_replyComplete) {
                lastLength = m_reply.size();
                restart(timer1, ReplyTimeoutOf(timeoutMs));
            }
        }
        if (m_replyTooLong)
            RaiseReplyTooLong();
        return {m_reply, false};
    } catch (const RunTimeError &error) {
        return SendReceiveFailed(m_context, error, QStringLiteral("SendReceiveWithTCPIP"),
                                 {.any = "error occurred while sending with TCPIP.",
                                  .replyTooLong = "error occurred while sending with TCPIP - reply too long."});
    }
}

bool TcpipTransport::SendWithTCPIP(QByteArray &packet)
{
    try {
        packet = WrapPacket(packet);
        MakeTcpipConnection();
        m_winsock1->SendData(packet);
        platform::pumpPendingEvents();
        return true;
    } catch (const RunTimeError &error) {
        return SendFailed(m_context, error, QStringLiteral("SendWithTCPIP"),
                          "Error occurred while sending with TCPIP.");
    }
}

void TcpipTransport::Winsock1_DataArrival(qint32)
{
    try {
        // A datagram is the sign's only when it comes from where the packets go.
        if (m_winsock1->Protocol() != DevIzud::ProtocolTcp && !m_winsock1->LastDatagramFromRemote())
            return;
        QByteArray piece;
        if (m_winsock1->Protocol() != DevIzud::ProtocolTcp && m_winsock1->State() == DevIzud::StateOpen) {
            // The datagram's bytes, which GetData would give as text of one character each.
            piece = m_winsock1->LastDatagram();
        } else {
            QVariant data = QByteArray();
            qint32 type = QMetaType::QByteArray;
            if (!m_winsock1->GetData(data, type))
                return;
            piece = data.toByteArray();
        }
        // Taken all the same, so that the socket does not hold it for the next reply.
        if (m_replyTooLong || piece.size() > MaxReplyBytes - m_reply.size()) {
            m_replyTooLong = true;
            return;
        }
        m_reply += piece;
        // The end mark is looked for in each piece alone, as the sign's replies arrive whole.
        if (piece.contains('\x06') || piece.contains('\x04') || piece.contains("]$"))
            m_replyComplete = true;
    } catch (const RunTimeError &) {
    }
}

void TcpipTransport::Winsock1_Error(qint16 number, QString &description)
{
    if (ResultsBox *box = m_context.mainResults)
        box->append("!! Ethernet Error> " + QByteArray::number(number) + " '" + description.toLatin1() + "'\r\n");
}

} // namespace diagnostics
