#pragma once

#include "platform/SocketAddress.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

class QSocketNotifier;

namespace platform {
class Prompter;
}

namespace diagnostics {

// The program's socket object: one TCP or UDP socket, IPv4 or IPv6, whose readiness is
// turned into events for its owner. Every event is a signal raised synchronously on the
// owner's thread, also from inside a member (a handler runs nested in the caller and may
// call the object's members); connect handlers directly.
//
// Refused calls throw DevIzudError (a platform::RunTimeError) with the number, the member
// as source ("DevIzud.RemotePort") and the table's description. Failures of the network
// layer are reported through StatusChange(9) followed by Error.
class DevIzud : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 BytesReceived READ BytesReceived)
    Q_PROPERTY(qint32 LineChange READ LineChange WRITE setLineChange)
    Q_PROPERTY(QString LocalHostname READ LocalHostname)
    Q_PROPERTY(QString LocalIP READ LocalIP)
    Q_PROPERTY(qint32 LocalPort READ LocalPort WRITE setLocalPort)
    Q_PROPERTY(qint32 Mode READ Mode WRITE setMode)
    Q_PROPERTY(qint32 Protocol READ Protocol WRITE setProtocol)
    Q_PROPERTY(QString RemoteHost READ RemoteHost WRITE setRemoteHost)
    Q_PROPERTY(QString RemoteHostIP READ RemoteHostIP)
    Q_PROPERTY(qint32 RemoteIP READ RemoteIP)
    Q_PROPERTY(qint32 RemotePort READ RemotePort WRITE setRemotePort)
    Q_PROPERTY(QString RequestHost READ RequestHost)
    Q_PROPERTY(QString RequestIP READ RequestIP)
    Q_PROPERTY(qint32 RequestPort READ RequestPort)
    Q_PROPERTY(qint32 SocketHandle READ SocketHandle)
    Q_PROPERTY(qint32 State READ State)

public:
    // Values of State.
    static constexpr qint32 StateClosed = 0;
    static constexpr qint32 StateOpen = 1; // bound; a UDP object sends and receives, a listening one accepts
    static constexpr qint32 StateConnecting = 6;
    static constexpr qint32 StateConnected = 7;
    static constexpr qint32 StateClosing = 8;
    static constexpr qint32 StateError = 9; // reported by StatusChange, never held

    // Values of Protocol (any value but 0 means UDP).
    static constexpr qint32 ProtocolTcp = 0;
    static constexpr qint32 ProtocolUdp = 1;

    // The most received bytes the object holds untaken. While it holds that many it reads no
    // more (a TCP peer is held back, nothing is lost) and goes on once bytes are taken.
    static constexpr qint32 ReceiveLimit = 4 * 1024 * 1024;

    explicit DevIzud(QObject *parent = nullptr);
    // Closes the socket without raising events.
    ~DevIzud() override;

    // Where the warning box goes when an Error handler clears its cancel-display flag;
    // without one no box is shown.
    void setPrompter(platform::Prompter *prompter) { m_prompter = prompter; }

    // The number that names this object to Accept (carried by ConnectionRequest); unique
    // among the objects of the process and never 0.
    qint32 requestId() const { return m_requestId; }

    // Takes over the connection that the listening object named by `requestID` holds while
    // its ConnectionRequest handler runs. Raises 40020 outside state 0 or for ID 0, 40014
    // when no live object has the ID. False (and nothing changes) when that object holds
    // no connection.
    bool Accept(qint32 requestID);
    // Binds to the "any" address at `localPort` (outside 1..65535: LocalPort, 0 meaning a
    // port the system chooses). The local address is accepted and not used.
    bool Bind(qint32 localPort = 0, const QString &localAddress = QString());
    // TCP: bytes held and not yet taken; UDP: bytes waiting at the network layer.
    qint32 BytesReceived() const;
    // Something has come to the socket that no event has reported yet: bytes, or a TCP peer's
    // close. It looks without taking anything.
    bool InputWaiting() const;
    // UDP: the last datagram came from the address and port the object last sent a datagram
    // to (RemoteHost and RemotePort as they were then). False before one came and one went.
    bool LastDatagramFromRemote() const;
    // Any state but 0: StatusChange 8, the socket closed, buffers emptied, StatusChange 0.
    // True when a socket was closed without error; false in state 0.
    bool CloseSocket();
    // An empty host and port 0 keep RemoteHost and RemotePort. TCP: starts connecting
    // (StatusChange 6; later StatusChange 7 and the Connect signal, or an Error from
    // "DevIzud.WndProc"). UDP: binds. Host names are resolved synchronously.
    bool Connect(const QString &remoteHost, qint32 remotePort);
    // Takes received bytes as a value of `valueType` (replaced by the type `destination`
    // already holds, unless it is empty) into `destination`: at most `maxLength` bytes, all
    // held bytes when it is 0 or less or larger than what is held. False when nothing is
    // held. UDP in state 1: the last datagram as text, whatever the type and length.
    // Raises 40006 unless TCP, connected and in binary mode; 40018 for a type it cannot give.
    bool GetData(QVariant &destination, qint32 &valueType, qint32 maxLength = 0);
    // As GetData, leaving the bytes in place.
    bool PeekData(QVariant &destination, qint32 &valueType, qint32 maxLength = 0);
    // UDP: the bytes of the last datagram, which GetData gives as text.
    const QByteArray &LastDatagram() const { return m_lastDatagram; }
    // Queues a value's bytes and sends what the network takes; the rest follows on later
    // write readiness (SendProgress, then SendComplete). UDP: binds first when not open.
    // Raises 40006 for TCP outside state 7, 40018 for a type it cannot send.
    bool SendData(const QVariant &value);
    // Queues a text followed by the line end: format 0 UTF-8; 1 the text's 16-bit units
    // (low byte first) and the line end as single bytes; any other value all in 16-bit units.
    bool SendText(const QString &text, qint32 format);
    // Listens (backlog 5), binding at LocalPort first when not open yet. Raises 40020 in a
    // state other than 0 or 1, and the system's error when it refuses to listen.
    bool Listen();

    // 1 CR LF, 2 LF, 3 CR, 0 NUL: the line end of SendText and of joined string arrays.
    qint32 LineChange() const;
    void setLineChange(qint32 value); // outside 0..3: 40014
    QString LocalHostname();
    QString LocalIP();
    qint32 LocalPort() const;
    void setLocalPort(qint32 value); // outside state 0: 40020; outside 0..65535: 40014
    // 0 binary mode (DataArrival), any other value line mode (TextArrival).
    qint32 Mode() const { return m_mode; }
    void setMode(qint32 value) { m_mode = value; }
    qint32 Protocol() const { return m_protocol; }
    void setProtocol(qint32 value); // outside state 0: 40020
    QString RemoteHost() const { return m_remoteHost; }
    void setRemoteHost(const QString &value); // TCP outside state 0: 40020
    // The remote address as text, ":port" behind it once connected; "?" when there is none.
    QString RemoteHostIP() const;
    // An IPv4 remote address as one number, the first octet in the lowest byte; else -1.
    qint32 RemoteIP() const;
    qint32 RemotePort() const { return m_remotePort; }
    void setRemotePort(qint32 value); // TCP outside state 0: 40020; outside 0..65535: 40014
    // The connection waiting in a ConnectionRequest handler: its peer's host name, address
    // text and port (empty texts and 0 when none waits).
    QString RequestHost();
    QString RequestIP() const;
    qint32 RequestPort() const;
    qint32 SocketHandle() const { return m_socket; }
    qint32 State() const { return m_state; }

signals:
    // The peer closed the connection; CloseSocket runs right after.
    void Closing();
    // The connection is established. (Connect with qOverload<>(&DevIzud::Connect).)
    void Connect();
    // A listening object holds a connection; call Accept(requestID) on a closed object
    // before returning to take it, else it is closed.
    void ConnectionRequest(qint32 requestID);
    // Binary mode: bytes were received (the number of this receive, not the total held).
    // UDP: a datagram of that many bytes arrived.
    void DataArrival(qint32 bytesTotal);
    // A failure of the network layer. `source` is "DevIzud." and the member; clearing
    // `cancelDisplay` asks for a warning box with the (possibly changed) description.
    void Error(qint16 number, QString &description, qint32 scode, const QString &source,
               const QString &helpFile, qint32 helpContext, bool &cancelDisplay);
    void SendComplete();
    void SendProgress(qint32 bytesSent, qint32 bytesRemaining);
    void StatusChange(qint32 state);
    // Line mode: one received line and its line end (1 CR LF, 2 LF, 3 CR). With `raw` set
    // the text holds the line's bytes, one character per byte (toLatin1() gives them back).
    void TextArrival(QString &text, qint32 lineEnd, bool raw);

private:
    enum class ReadRole { None, Accept, Stream, Datagram };

    void ReportState(qint32 state, const QString &source = QString(), qint32 error = 0,
                     QString description = QString());
    [[noreturn]] void raiseError(qint32 number, const char *member) const;

    qint32 createSocket();
    void attachSocket(int socket);
    void discardIdleSocket();
    qint32 closeDescriptor();
    void updateNotifiers();
    bool Private_BindSimple(qint32 port);
    bool ConnectIP(const platform::SocketAddress &record);
    bool TakePendingConnection(int &socket, platform::SocketAddress &peer);
    bool RemoteIsIPv6() const;
    qint32 BoundLocalPort();
    QString hostNameOf(const platform::SocketAddress &peer, const QString &source);
    QString Private_LocalHostName();
    QString Private_LocalIP();
    void chunksFromSocket();

    // The work for one notification: 1 read, 2 write, 8 accept, 16 connect, 32 close.
    void Private_Message(qint32 event);
    void readyRead();
    void readyWrite();
    void readStream();
    void readDatagram();
    void acceptConnection();
    void connectFinished();
    void peerClosed();
    void writeStream();
    void writeDatagram();
    void deliverLines();
    bool receiveFull() const;

    const qint32 m_requestId;
    platform::Prompter *m_prompter = nullptr;

    qint32 m_state = StateClosed;
    qint32 m_protocol = ProtocolTcp;
    int m_socket = -1;
    QString m_remoteHost;
    qint32 m_remotePort = 80;
    platform::SocketAddress m_remoteAddress;
    qint32 m_localPort = 0;
    qint32 m_boundPort = 0;
    QString m_localIPText;
    qint32 m_mode = 0;
    QString m_lineEnd = QStringLiteral("\r\n");
    qint32 m_receiveChunk = 0;
    qint32 m_sendChunk = 0;
    int m_pendingSocket = -1;
    platform::SocketAddress m_pendingPeer;

    QByteArray m_receiveBuffer;
    QByteArray m_sendBuffer;
    QByteArray m_lastDatagram;
    QByteArray m_datagramBuffer; // what a datagram is received into, kept at the largest size
    platform::SocketAddress m_lastDatagramSender;
    platform::SocketAddress m_lastDestination;
    // The destination of datagrams while RemoteHost is the address text it was read from.
    QString m_destinationText;
    platform::SocketAddress m_destinationAddress;
    bool m_peeking = false;

    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    ReadRole m_readRole = ReadRole::None;
    bool m_connecting = false;
    bool m_awaitingWritable = false;
    // Changes whenever the socket is closed, so that a step whose handler closed it stops.
    quint64 m_generation = 0;
};

} // namespace diagnostics
