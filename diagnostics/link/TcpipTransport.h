#pragma once

#include "diagnostics/link/DevIzud.h"
#include "diagnostics/link/Transport.h"

#include <QObject>
#include <memory>

namespace diagnostics {

class DiagnosticsContext;
class SignLink;

// The network link: the socket object Winsock1, connected over TCP or bound over UDP to
// gIPAddress and gPort. A reply is collected from the socket's arrivals until a piece holds
// ACK, EOT or "]$"; over UDP only datagrams from the sign's address and port count. A reply
// that runs past MaxReplyBytes is a failure.
class TcpipTransport final : public QObject, public Transport {
    Q_OBJECT
public:
    TcpipTransport(DiagnosticsContext &context, SignLink &link);
    ~TcpipTransport() override;

    DevIzud &Winsock1() { return *m_winsock1; }

    // The socket is connected (state 7) or open (state 1: a bound UDP socket).
    bool IsEtherConnected() const;
    // Makes sure the network link is up, waiting up to 10 s; callers test IsEtherConnected.
    void MakeTcpipConnection();

    // The terminator is not used: the sign's replies end with ACK or EOT.
    LinkReply SendReceiveWithTCPIP(QByteArray &packet, qint16 timeoutMs = 0);
    bool SendWithTCPIP(QByteArray &packet);

    // The reply collected so far (at most MaxReplyBytes), and whether its end has come.
    const QByteArray &reply() const { return m_reply; }
    bool replyComplete() const { return m_replyComplete; }

    // Whether the link is up; one that is, once what has come to its socket (a peer's close
    // among it) has been taken in.
    LinkCheck check() override;
    LinkReply sendReceive(QByteArray &packet, qint16 timeoutMs, const QByteArray &) override
    {
        return SendReceiveWithTCPIP(packet, timeoutMs);
    }
    bool send(QByteArray &packet) override { return SendWithTCPIP(packet); }

private:
    void Winsock1_DataArrival(qint32 bytesTotal);
    void Winsock1_Error(qint16 number, QString &description);

    DiagnosticsContext &m_context;
    SignLink &m_link;
    std::unique_ptr<DevIzud> m_winsock1;
    QByteArray m_reply;
    bool m_replyComplete = false;
    // More came than a reply may hold; what came then is not kept.
    bool m_replyTooLong = false;
};

} // namespace diagnostics
