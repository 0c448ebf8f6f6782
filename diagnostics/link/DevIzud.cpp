#include "diagnostics/link/DevIzud.h"

#include "diagnostics/link/DevIzudError.h"
#include "diagnostics/link/LineCutter.h"
#include "diagnostics/link/Utf8Text.h"
#include "diagnostics/link/VariantValue.h"
#include "platform/WinsockErrorNumber.h"
#include "diagnostics/link/WinsockErrorText.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSocketNotifier>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace diagnostics {

using platform::winsockErrorOf;
using platform::winsockResolverErrorOf;

namespace {

// Chunk size when the socket's buffer size could not be read: a receive or send of 0 bytes
// would read as a close or never move on.
constexpr qint32 defaultChunk = 8192;
// The largest UDP payload over IPv4: the maximum message size of a datagram socket.
constexpr qint32 udpMaxMessage = 65507;

constexpr qint32 errorNotSocket = 10038;
constexpr qint32 errorNotConnected = 10057;
constexpr qint32 errorAddressNotAvailable = 10049;
constexpr qint32 errorWrongState = 40020;
constexpr qint32 errorOutOfRange = 40014;
constexpr qint32 errorWrongProtocolOrState = 40006;
constexpr qint32 errorUnsupportedType = 40018;

// Runs work that the event loop started. Nothing may escape into the event loop: an error
// that an event handler let through ends here. A failed allocation alone goes on out, as
// going on without the memory would only fail later.
template <typename Work>
void guarded(Work &&work)
{
    try {
        work();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        qWarning("DevIzud: an event handler let an error through: %s", e.what());
    }
}

qint32 chunkOrDefault(qint32 chunk)
{
    return chunk > 0 ? chunk : defaultChunk;
}

qint32 lastSocketError()
{
    return winsockErrorOf(errno);
}

// Receive errors after which the connection carries nothing more.
bool endsConnection(int error)
{
    switch (error) {
    case ECONNRESET: case ECONNABORTED: case ETIMEDOUT: case EPIPE:
    case ENETRESET: case EHOSTUNREACH: case ENETUNREACH: case ENOTCONN:
        return true;
    default:
        return false;
    }
}

// The live objects by request ID, so that Accept can find the listening one.
struct Registry {
    QMutex mutex;
    QHash<qint32, DevIzud *> objects;
    qint32 last = 0;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

qint32 enrol(DevIzud *object)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    do {
        r.last = r.last == std::numeric_limits<qint32>::max() ? 1 : r.last + 1;
    } while (r.objects.contains(r.last));
    r.objects.insert(r.last, object);
    return r.last;
}

void withdraw(qint32 id)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.objects.remove(id);
}

DevIzud *objectOf(qint32 id)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.objects.value(id, nullptr);
}

qint32 intOption(int socket, int level, int name, bool *ok)
{
    int value = 0;
    socklen_t length = sizeof value;
    *ok = ::getsockopt(socket, level, name, &value, &length) == 0;
    return value;
}

void setIntOption(int socket, int level, int name, int value)
{
    ::setsockopt(socket, level, name, &value, sizeof value);
}

// The same address and port; the IPv6 flow and scope are not compared.
bool sameEndpoint(const platform::SocketAddress &a, const platform::SocketAddress &b)
{
    if (a.family() != b.family() || platform::AddressPort(a) != platform::AddressPort(b))
        return false;
    const auto *left = a.data();
    const auto *right = b.data();
    if (a.isIPv4())
        return reinterpret_cast<const sockaddr_in *>(left)->sin_addr.s_addr
            == reinterpret_cast<const sockaddr_in *>(right)->sin_addr.s_addr;
    if (a.isIPv6())
        return IN6_ARE_ADDR_EQUAL(&reinterpret_cast<const sockaddr_in6 *>(left)->sin6_addr,
                                  &reinterpret_cast<const sockaddr_in6 *>(right)->sin6_addr);
    return false;
}

QByteArray sixteenBitUnits(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    return bytes;
}

} // namespace

DevIzud::DevIzud(QObject *parent) : QObject(parent), m_requestId(enrol(this)) {}

DevIzud::~DevIzud()
{
    {
        const QSignalBlocker silent(this);
        CloseSocket();
    }
    if (m_socket >= 0)
        closeDescriptor();
    if (m_pendingSocket >= 0)
        ::close(m_pendingSocket);
    withdraw(m_requestId);
}

// ---- reporting ------------------------------------------------------------------------

void DevIzud::ReportState(qint32 state, const QString &source, qint32 error, QString description)
{
    if (state != StateError)
        m_state = state;
    emit StatusChange(state);
    if (error == 0)
        return;
    if (description.isEmpty())
        description = WinsockErrorText(error);
    const QString fullSource = source.isEmpty() ? QStringLiteral("DevIzud")
                                                : QStringLiteral("DevIzud.") + source;
    bool cancelDisplay = true;
    emit Error(qint16(error), description, 0, fullSource, QString(), 0, cancelDisplay);
    if (!cancelDisplay && m_prompter)
        m_prompter->message(description, platform::Prompter::Buttons::Ok,
                            platform::Prompter::Icon::Exclamation, fullSource);
}

void DevIzud::raiseError(qint32 number, const char *member) const
{
    throw DevIzudError(number, QStringLiteral("DevIzud.") + QString::fromLatin1(member));
}

// ---- properties -----------------------------------------------------------------------

qint32 DevIzud::LineChange() const
{
    if (m_lineEnd.size() == 2)
        return 1;
    if (m_lineEnd == u"\n")
        return 2;
    if (m_lineEnd == u"\r")
        return 3;
    return 0;
}

void DevIzud::setLineChange(qint32 value)
{
    switch (value) {
    case 0: m_lineEnd = QString(QChar(0)); break;
    case 1: m_lineEnd = QStringLiteral("\r\n"); break;
    case 2: m_lineEnd = QStringLiteral("\n"); break;
    case 3: m_lineEnd = QStringLiteral("\r"); break;
    default: raiseError(errorOutOfRange, "LineChange");
    }
}

qint32 DevIzud::LocalPort() const
{
    return m_boundPort != 0 ? m_boundPort : m_localPort;
}

void DevIzud::setLocalPort(qint32 value)
{
    if (m_state != StateClosed)
        raiseError(errorWrongState, "LocalPort");
    if (value < 0 || value > 65535)
        raiseError(errorOutOfRange, "LocalPort");
    m_localPort = value;
}

void DevIzud::setProtocol(qint32 value)
{
    if (m_state != StateClosed)
        raiseError(errorWrongState, "Protocol");
    m_protocol = value;
}

void DevIzud::setRemoteHost(const QString &value)
{
    if (m_protocol == ProtocolTcp && m_state != StateClosed)
        raiseError(errorWrongState, "RemoteHost");
    m_remoteHost = value;
}

void DevIzud::setRemotePort(qint32 value)
{
    if (m_protocol == ProtocolTcp && m_state != StateClosed)
        raiseError(errorWrongState, "RemotePort");
    if (value < 0 || value > 65535)
        raiseError(errorOutOfRange, "RemotePort");
    m_remotePort = value;
}

QString DevIzud::RemoteHostIP() const
{
    return platform::AddressText(m_remoteAddress);
}

qint32 DevIzud::RemoteIP() const
{
    if (!m_remoteAddress.isIPv4())
        return -1;
    return qint32(m_remoteAddress.ipv4Bytes());
}

QString DevIzud::RequestHost()
{
    if (m_pendingSocket < 0)
        return QString();
    return hostNameOf(m_pendingPeer, QStringLiteral("RequestHost"));
}

QString DevIzud::RequestIP() const
{
    return m_pendingSocket < 0 ? QString() : platform::AddressText(m_pendingPeer);
}

qint32 DevIzud::RequestPort() const
{
    return m_pendingSocket < 0 ? 0 : platform::AddressPort(m_pendingPeer);
}

QString DevIzud::LocalHostname()
{
    return Private_LocalHostName();
}

QString DevIzud::LocalIP()
{
    if (m_state == StateOpen)
        return m_localIPText;
    return Private_LocalIP();
}

qint32 DevIzud::BytesReceived() const
{
    if (m_protocol == ProtocolTcp)
        return qint32(m_receiveBuffer.size());
    if (m_socket < 0)
        return 0;
    int waiting = 0;
    if (::ioctl(m_socket, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

bool DevIzud::InputWaiting() const
{
    if (m_socket < 0)
        return false;
    pollfd watched{m_socket, POLLIN | POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0;
}

QString DevIzud::Private_LocalHostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        ReportState(StateError, QStringLiteral("Private_LocalHostName"), lastSocketError());
        return QString();
    }
    return QString::fromLocal8Bit(name);
}

QString DevIzud::Private_LocalIP()
{
    platform::SocketAddress record;
    qint32 error = 0;
    if (!platform::ResolveHostName(LocalHostname(), record, &error)) {
        ReportState(StateError, QStringLiteral("Private_LocalIP"), error);
        return platform::AddressText(platform::SocketAddress::any(AF_INET));
    }
    return platform::AddressText(record);
}

QString DevIzud::hostNameOf(const platform::SocketAddress &peer, const QString &source)
{
    // A loopback peer is this machine: it is named without asking the resolver, so that no
    // name query leaves the machine for it.
    if (peer.isLoopback())
        return Private_LocalHostName();
    char name[256] = {};
    const int rc = ::getnameinfo(peer.data(), peer.length(), name, sizeof name, nullptr, 0, 0);
    if (rc != 0) {
        ReportState(StateError, source, winsockResolverErrorOf(rc));
        return QString();
    }
    return QString::fromLocal8Bit(name);
}

// ---- the socket ---------------------------------------------------------------------

bool DevIzud::RemoteIsIPv6() const
{
    platform::SocketAddress record;
    return platform::ParseAddressText(m_remoteHost, record) && record.isIPv6();
}

qint32 DevIzud::createSocket()
{
    if (m_socket >= 0)
        return 0;
    const int family = RemoteIsIPv6() ? AF_INET6 : AF_INET;
    const bool tcp = m_protocol == ProtocolTcp;
    const int socket = ::socket(family, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                tcp ? IPPROTO_TCP : IPPROTO_UDP);
    if (socket < 0)
        return lastSocketError();
    if (family == AF_INET6)
        setIntOption(socket, IPPROTO_IPV6, IPV6_V6ONLY, 1);
    if (tcp) {
        // A port whose old connections linger after a close can be listened on again at once.
        setIntOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    } else {
        setIntOption(socket, SOL_SOCKET, SO_BROADCAST, 1);
    }
    attachSocket(socket);
    if (tcp) {
        chunksFromSocket();
    } else {
        m_receiveChunk = udpMaxMessage;
        m_sendChunk = udpMaxMessage;
    }
    return 0;
}

void DevIzud::chunksFromSocket()
{
    bool ok = false;
    const qint32 receive = intOption(m_socket, SOL_SOCKET, SO_RCVBUF, &ok);
    if (ok)
        m_receiveChunk = receive;
    const qint32 send = intOption(m_socket, SOL_SOCKET, SO_SNDBUF, &ok);
    if (ok)
        m_sendChunk = send;
}

void DevIzud::attachSocket(int socket)
{
    m_socket = socket;
    m_readNotifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(socket, QSocketNotifier::Write, this);
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &DevIzud::readyRead);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &DevIzud::readyWrite);
}

qint32 DevIzud::closeDescriptor()
{
    // The notifiers may be the ones whose signal is being handled: stop them now, delete
    // them once that is over.
    for (QSocketNotifier *notifier : {m_readNotifier, m_writeNotifier}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    m_readRole = ReadRole::None;
    m_connecting = false;
    m_awaitingWritable = false;
    const int socket = m_socket;
    m_socket = -1;
    ++m_generation;
    if (socket >= 0 && ::close(socket) != 0 && errno != EINTR)
        return lastSocketError();
    return 0;
}

// A socket that a failed Bind or Connect left behind in state 0 is not kept: the next
// attempt makes a fresh one that fits the protocol and address family then set.
void DevIzud::discardIdleSocket()
{
    if (m_state == StateClosed && m_socket >= 0)
        closeDescriptor();
}

bool DevIzud::receiveFull() const
{
    return m_readRole == ReadRole::Stream && m_receiveBuffer.size() >= ReceiveLimit;
}

void DevIzud::updateNotifiers()
{
    if (m_readNotifier)
        m_readNotifier->setEnabled(m_readRole != ReadRole::None && !receiveFull());
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(m_connecting || m_awaitingWritable);
}

qint32 DevIzud::BoundLocalPort()
{
    sockaddr_in6 raw{};
    socklen_t length = sizeof raw;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr *>(&raw), &length) != 0)
        return -1;
    return platform::AddressPort(platform::SocketAddress::fromSystem(reinterpret_cast<sockaddr *>(&raw), length));
}

// ---- bind, listen, connect, accept, close ------------------------------------------------

bool DevIzud::Bind(qint32 localPort, const QString &localAddress)
{
    Q_UNUSED(localAddress)
    if (createSocket() != 0)
        return false;
    const bool bound = Private_BindSimple(localPort);
    discardIdleSocket();
    return bound;
}

bool DevIzud::Private_BindSimple(qint32 port)
{
    if (m_state == StateOpen)
        return true;
    if (m_socket < 0)
        return false;
    if (port < 1 || port > 65535)
        port = m_localPort;
    sockaddr_in6 raw{};
    socklen_t length = sizeof raw;
    ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&raw), &length);
    const int family = raw.sin6_family == AF_INET6 ? AF_INET6 : AF_INET;
    platform::SocketAddress any = platform::SocketAddress::any(family);
    platform::SetAddressPort(any, port);
    if (::bind(m_socket, any.data(), any.length()) != 0) {
        ReportState(StateError, QStringLiteral("Private_BindSimple"), lastSocketError());
        return false;
    }
    m_localIPText = family == AF_INET6 ? QStringLiteral("::0") : QStringLiteral("0.0.0.0");
    if (port != 0) {
        m_localPort = port;
    } else {
        const qint32 bound = BoundLocalPort();
        if (bound == -1) {
            ReportState(StateError, QStringLiteral("Private_BindSimple"), lastSocketError());
            return true;
        }
        m_boundPort = bound;
    }
    if (m_protocol != ProtocolTcp) {
        m_readRole = ReadRole::Datagram;
        updateNotifiers();
    }
    ReportState(StateOpen);
    return true;
}

bool DevIzud::Listen()
{
    if (m_state != StateClosed && m_state != StateOpen)
        raiseError(errorWrongState, "Listen");
    if (!Bind(0, QString()))
        return false;
    if (::listen(m_socket, 5) != 0)
        raiseError(m_socket < 0 ? errorNotSocket : lastSocketError(), "Listen");
    m_readRole = ReadRole::Accept;
    updateNotifiers();
    return true;
}

bool DevIzud::Connect(const QString &remoteHost, qint32 remotePort)
{
    if (!remoteHost.isEmpty())
        m_remoteHost = remoteHost;
    if (remotePort >= 1 && remotePort <= 65535)
        m_remotePort = remotePort;

    platform::SocketAddress target;
    if (!platform::ParseAddressText(m_remoteHost, target)) {
        qint32 error = 0;
        if (!platform::ResolveHostName(m_remoteHost, target, &error)) {
            ReportState(StateError, QStringLiteral("Connect"), error);
            return false;
        }
    }
    if (const qint32 error = createSocket(); error != 0) {
        ReportState(StateError, QStringLiteral("Connect"), error);
        return false;
    }
    const bool done = m_protocol != ProtocolTcp ? Private_BindSimple(0) : ConnectIP(target);
    discardIdleSocket();
    return done;
}

bool DevIzud::ConnectIP(const platform::SocketAddress &record)
{
    if (m_socket < 0 || m_remotePort < 1 || m_remotePort > 65535) {
        ReportState(StateError, QStringLiteral("ConnectIP"), 0);
        return false;
    }
    ReportState(StateConnecting);
    m_remoteAddress = record;
    platform::SocketAddress destination = record;
    platform::SetAddressPort(destination, m_remotePort);
    // The system would take the "any" address for this machine; it is refused as an address
    // that cannot be reached instead.
    if (destination.isAny())
        raiseError(errorAddressNotAvailable, "ConnectIP");

    const int rc = ::connect(m_socket, destination.data(), destination.length());
    const int error = rc == 0 ? 0 : errno;
    // An interrupted attempt goes on by itself, as one in progress does.
    if (rc == 0 || error == EINPROGRESS || error == EAGAIN || error == EINTR) {
        // Also an immediate success is confirmed by the write readiness that follows.
        m_connecting = true;
        updateNotifiers();
        return true;
    }
    const qint32 number = winsockErrorOf(error);
    if (error == ECONNREFUSED || error == ETIMEDOUT) {
        // An outcome the system knew at once still arrives as the outcome of the attempt,
        // from the event loop, like any other.
        m_connecting = true;
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            this,
            [this, generation, number] {
                if (generation != m_generation || !m_connecting)
                    return;
                m_connecting = false;
                updateNotifiers();
                guarded([&] { ReportState(StateError, QStringLiteral("WndProc"), number); });
            },
            Qt::QueuedConnection);
        return true;
    }
    if (number == errorAddressNotAvailable)
        raiseError(number, "ConnectIP");
    ReportState(StateError, QStringLiteral("ConnectIP"), number);
    return false;
}

bool DevIzud::Accept(qint32 requestID)
{
    if (m_state != StateClosed || requestID == 0)
        raiseError(errorWrongState, "Accept");
    DevIzud *listener = objectOf(requestID);
    if (!listener)
        raiseError(errorOutOfRange, "Accept");
    CloseSocket();
    discardIdleSocket();

    int socket = -1;
    platform::SocketAddress peer;
    if (!listener->TakePendingConnection(socket, peer))
        return false;

    m_protocol = ProtocolTcp;
    attachSocket(socket);
    chunksFromSocket();
    sockaddr_in6 raw{};
    socklen_t length = sizeof raw;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr *>(&raw), &length) != 0) {
        ReportState(StateError, QStringLiteral("Accept"), lastSocketError());
    } else {
        const platform::SocketAddress local = platform::SocketAddress::fromSystem(reinterpret_cast<sockaddr *>(&raw), length);
        m_localIPText = platform::AddressText(local);
        m_boundPort = platform::AddressPort(local);
    }
    m_remoteHost = hostNameOf(peer, QStringLiteral("RequestHost"));
    m_remoteAddress = peer;
    m_remotePort = platform::AddressPort(peer);
    m_readRole = ReadRole::Stream;
    updateNotifiers();
    const quint64 generation = m_generation;
    ReportState(StateConnected);
    if (generation == m_generation)
        emit Connect();
    return true;
}

bool DevIzud::TakePendingConnection(int &socket, platform::SocketAddress &peer)
{
    if (m_pendingSocket < 0)
        return false;
    socket = m_pendingSocket;
    peer = m_pendingPeer;
    m_pendingSocket = -1;
    m_pendingPeer = platform::SocketAddress();
    return true;
}

bool DevIzud::CloseSocket()
{
    if (m_state == StateClosed)
        return false;
    ReportState(StateClosing);
    bool closed = false;
    if (m_socket >= 0) {
        const qint32 error = closeDescriptor();
        if (error != 0)
            ReportState(StateError, QStringLiteral("CloseSocket"), error);
        else
            closed = true;
    }
    ++m_generation;
    m_receiveBuffer.clear();
    m_sendBuffer.clear();
    m_localIPText.clear();
    m_localPort = 0;
    m_boundPort = 0;
    ReportState(StateClosed);
    return closed;
}

// ---- taking and sending values --------------------------------------------------------

bool DevIzud::GetData(QVariant &destination, qint32 &valueType, qint32 maxLength)
{
    const qint32 held = variantTypeOf(destination);
    if (held != vbEmpty)
        valueType = held;
    if (m_protocol == ProtocolUdp && m_state == StateOpen) {
        destination = platform::Cp1252::toUnicode(m_lastDatagram);
        return true;
    }
    if (m_protocol != ProtocolTcp || m_state != StateConnected || m_mode != 0)
        raiseError(errorWrongProtocolOrState, "GetData");
    const qsizetype count = m_receiveBuffer.size();
    const qsizetype n = maxLength >= 1 && maxLength <= count ? maxLength : count;
    if (n == 0)
        return false;
    if (!isReceivableType(valueType))
        raiseError(errorUnsupportedType, "GetData");
    qsizetype taken = 0;
    destination = valueFromBytes(valueType, QByteArrayView(m_receiveBuffer).first(n), taken);
    if (!m_peeking) {
        m_receiveBuffer.remove(0, taken);
        updateNotifiers();
    }
    return true;
}

bool DevIzud::LastDatagramFromRemote() const
{
    return sameEndpoint(m_lastDatagramSender, m_lastDestination);
}

bool DevIzud::PeekData(QVariant &destination, qint32 &valueType, qint32 maxLength)
{
    struct Peeking {
        bool &flag;
        explicit Peeking(bool &f) : flag(f) { flag = true; }
        ~Peeking() { flag = false; }
    } peeking(m_peeking);
    return GetData(destination, valueType, maxLength);
}

bool DevIzud::SendData(const QVariant &value)
{
    if (m_protocol != ProtocolTcp) {
        if (m_state != StateOpen && !Connect(QString(), 0))
            return false;
    } else if (m_state != StateConnected) {
        raiseError(errorWrongProtocolOrState, "SendData");
    }
    const std::optional<QByteArray> bytes = valueBytes(value, m_lineEnd);
    if (!bytes)
        raiseError(errorUnsupportedType, "SendData");
    if (bytes->isEmpty())
        return false;
    m_sendBuffer += *bytes;
    Private_Message(2);
    return true;
}

bool DevIzud::SendText(const QString &text, qint32 format)
{
    QByteArray bytes;
    switch (format) {
    case 0: bytes = ToUtf8(text) + platform::Cp1252::fromUnicode(m_lineEnd); break;
    case 1: bytes = sixteenBitUnits(text) + platform::Cp1252::fromUnicode(m_lineEnd); break;
    default: bytes = sixteenBitUnits(text + m_lineEnd); break;
    }
    if (bytes.isEmpty())
        return false;
    m_sendBuffer += bytes;
    Private_Message(2);
    return true;
}

// ---- notifications ----------------------------------------------------------------------

void DevIzud::readyRead()
{
    guarded([this] {
        switch (m_readRole) {
        case ReadRole::Accept: Private_Message(8); break;
        case ReadRole::Stream:
        case ReadRole::Datagram: Private_Message(1); break;
        case ReadRole::None: updateNotifiers(); break;
        }
    });
}

void DevIzud::readyWrite()
{
    guarded([this] {
        if (m_connecting) {
            m_connecting = false;
            updateNotifiers();
            bool ok = false;
            const int error = intOption(m_socket, SOL_SOCKET, SO_ERROR, &ok);
            if (!ok || error != 0) {
                ReportState(StateError, QStringLiteral("WndProc"), winsockErrorOf(ok ? error : errno));
                return;
            }
            Private_Message(16);
        } else if (m_awaitingWritable) {
            m_awaitingWritable = false;
            updateNotifiers();
            Private_Message(2);
        } else {
            updateNotifiers();
        }
    });
}

void DevIzud::Private_Message(qint32 event)
{
    switch (event) {
    case 1:
        if (m_protocol == ProtocolTcp)
            readStream();
        else
            readDatagram();
        break;
    case 2:
        if (m_protocol == ProtocolTcp)
            writeStream();
        else
            writeDatagram();
        break;
    case 8: acceptConnection(); break;
    case 16: connectFinished(); break;
    case 32: peerClosed(); break;
    default: break;
    }
}

void DevIzud::readStream()
{
    const qsizetype held = m_receiveBuffer.size();
    const qint32 chunk = qint32(std::min<qsizetype>(chunkOrDefault(m_receiveChunk), ReceiveLimit - held));
    if (chunk <= 0) {
        updateNotifiers();
        return;
    }
    m_receiveBuffer.resize(held + chunk);
    ssize_t received = 0;
    do {
        received = ::recv(m_socket, m_receiveBuffer.data() + held, size_t(chunk), 0);
    } while (received < 0 && errno == EINTR);
    const int error = received < 0 ? errno : 0;
    m_receiveBuffer.resize(held + std::max<ssize_t>(received, 0));

    if (received < 0) {
        if (error == EAGAIN || error == EWOULDBLOCK)
            return; // readiness that another step used up already
        m_readRole = ReadRole::None;
        updateNotifiers();
        // A connection reset or aborted under us: reported, the object stays connected
        // until its owner closes it.
        ReportState(StateError, endsConnection(error) ? QStringLiteral("WndProc")
                                                      : QStringLiteral("Private_Message"),
                    winsockErrorOf(error));
        return;
    }
    if (received == 0) {
        Private_Message(32);
        return;
    }
    updateNotifiers(); // a full buffer reads no more until bytes are taken
    if (m_mode == 0)
        emit DataArrival(qint32(received));
    else
        deliverLines();
}

void DevIzud::deliverLines()
{
    CutLines cut = cutLines(m_receiveBuffer);
    if (cut.lines.isEmpty())
        return;
    m_receiveBuffer = cut.rest;
    updateNotifiers();
    const quint64 generation = m_generation;
    for (ReceivedLine &line : cut.lines) {
        emit TextArrival(line.text, line.kind, line.raw);
        if (generation != m_generation)
            return;
    }
}

void DevIzud::readDatagram()
{
    // Received whole into a buffer of the largest size, without asking first how large it is.
    if (m_datagramBuffer.size() != udpMaxMessage)
        m_datagramBuffer.resize(udpMaxMessage);
    sockaddr_in6 sender{};
    socklen_t senderLength = 0;
    ssize_t received = 0;
    do {
        senderLength = sizeof sender;
        received = ::recvfrom(m_socket, m_datagramBuffer.data(), size_t(m_datagramBuffer.size()), 0,
                              reinterpret_cast<sockaddr *>(&sender), &senderLength);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        const int error = errno;
        if (error != EAGAIN && error != EWOULDBLOCK)
            ReportState(StateError, QStringLiteral("Private_Message"), winsockErrorOf(error));
        return;
    }
    m_lastDatagram = QByteArray(m_datagramBuffer.constData(), received);
    m_lastDatagramSender = platform::SocketAddress::fromSystem(reinterpret_cast<sockaddr *>(&sender), senderLength);
    if (received > 0)
        emit DataArrival(qint32(received));
}

void DevIzud::acceptConnection()
{
    sockaddr_in6 raw{};
    socklen_t length = sizeof raw;
    int socket = -1;
    do {
        socket = ::accept4(m_socket, reinterpret_cast<sockaddr *>(&raw), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
    } while (socket < 0 && errno == EINTR);
    if (socket < 0) {
        const int error = errno;
        if (error != EAGAIN && error != EWOULDBLOCK)
            ReportState(StateError, QStringLiteral("Private_Message"), winsockErrorOf(error));
        return;
    }
    m_pendingSocket = socket;
    m_pendingPeer = platform::SocketAddress::fromSystem(reinterpret_cast<sockaddr *>(&raw), length);

    const QPointer<DevIzud> alive(this);
    emit ConnectionRequest(m_requestId);
    if (!alive)
        return;

    m_pendingPeer = platform::SocketAddress();
    if (m_pendingSocket >= 0) {
        const int pending = m_pendingSocket;
        m_pendingSocket = -1;
        if (::close(pending) != 0 && errno != EINTR)
            ReportState(StateError, QStringLiteral("Private_Message"), lastSocketError());
    }
}

void DevIzud::connectFinished()
{
    sockaddr_in6 raw{};
    socklen_t length = sizeof raw;
    if (::getpeername(m_socket, reinterpret_cast<sockaddr *>(&raw), &length) != 0) {
        ReportState(StateError, QStringLiteral("Private_Message"), lastSocketError());
        return;
    }
    m_remoteAddress = platform::SocketAddress::fromSystem(reinterpret_cast<sockaddr *>(&raw), length);
    m_remotePort = platform::AddressPort(m_remoteAddress);
    m_readRole = ReadRole::Stream;
    updateNotifiers();
    const quint64 generation = m_generation;
    ReportState(StateConnected);
    if (generation != m_generation)
        return;
    emit Connect();
    // What SendText queued while the connection was being made goes now.
    if (generation == m_generation && !m_sendBuffer.isEmpty())
        Private_Message(2);
}

void DevIzud::peerClosed()
{
    m_readRole = ReadRole::None;
    updateNotifiers();
    const quint64 generation = m_generation;
    emit Closing();
    if (generation == m_generation)
        CloseSocket();
}

void DevIzud::writeStream()
{
    if (m_sendBuffer.isEmpty())
        return;
    if (m_socket < 0) {
        ReportState(StateError, QStringLiteral("Private_Message"), errorNotSocket);
        return;
    }
    if (m_state != StateConnected) {
        ReportState(StateError, QStringLiteral("Private_Message"), errorNotConnected);
        return;
    }
    const qsizetype chunk = chunkOrDefault(m_sendChunk);
    const qsizetype total = m_sendBuffer.size();
    qsizetype sent = 0;
    while (sent < total) {
        const ssize_t accepted = ::send(m_socket, m_sendBuffer.constData() + sent,
                                        size_t(std::min(chunk, total - sent)), MSG_NOSIGNAL);
        if (accepted > 0) {
            sent += accepted; // the network may take less than the chunk: go on from there
            continue;
        }
        const int error = accepted < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        m_sendBuffer.remove(0, sent);
        if (error == EAGAIN || error == EWOULDBLOCK) {
            m_awaitingWritable = true;
            updateNotifiers();
            emit SendProgress(qint32(sent), qint32(m_sendBuffer.size()));
        } else {
            ReportState(StateError, QStringLiteral("Private_Message"), winsockErrorOf(error));
        }
        return;
    }
    // Emptied before the events, so that a handler that queues more starts afresh.
    m_sendBuffer.clear();
    emit SendProgress(qint32(total), 0);
    emit SendComplete();
}

void DevIzud::writeDatagram()
{
    if (m_sendBuffer.isEmpty())
        return;
    platform::SocketAddress destination;
    if (!m_destinationText.isEmpty() && m_destinationText == m_remoteHost) {
        destination = m_destinationAddress; // an address text says the same each time
    } else if (platform::ParseAddressText(m_remoteHost, destination)) {
        m_destinationText = m_remoteHost;
        m_destinationAddress = destination;
    } else {
        // A name is asked for each time: what it stands for may change.
        qint32 error = 0;
        if (!platform::ResolveHostName(m_remoteHost, destination, &error)) {
            // Nothing goes out to a destination that is not known: the bytes wait.
            ReportState(StateError, QStringLiteral("Private_Message"), error);
            return;
        }
    }
    platform::SetAddressPort(destination, m_remotePort);
    if (m_socket < 0) {
        ReportState(StateError, QStringLiteral("Private_Message"), errorNotSocket);
        return;
    }
    if (destination.isAny()) {
        ReportState(StateError, QStringLiteral("Private_Message"), errorAddressNotAvailable);
        return;
    }
    m_lastDestination = destination;
    ssize_t sent = 0;
    do {
        sent = ::sendto(m_socket, m_sendBuffer.constData(), size_t(m_sendBuffer.size()), MSG_NOSIGNAL,
                        destination.data(), destination.length());
    } while (sent < 0 && errno == EINTR);
    if (sent >= 0) {
        m_sendBuffer.clear();
        return;
    }
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK) {
        m_awaitingWritable = true;
        updateNotifiers();
        return;
    }
    ReportState(StateError, QStringLiteral("Private_Message"), winsockErrorOf(error));
}

} // namespace diagnostics
