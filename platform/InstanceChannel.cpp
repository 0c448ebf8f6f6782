#include "platform/InstanceChannel.h"

#include "platform/Clock.h"
#include "platform/InstanceFrameReader.h"
#include "platform/PrivateRuntimeFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QtEndian>

namespace platform {

namespace {

constexpr qint32 Probe = 0; // only asks whether somebody answers
constexpr qsizetype AnswerSize = 4;
constexpr qint64 MaxUnreadAnswers = 64 * 1024;

QString socketIn(const QString &folder, const QString &name)
{
    const QByteArray key = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return folder + QStringLiteral("/tarselink-") + QString::fromLatin1(key);
}

} // namespace

// One sender's connection: its frames are answered one after the other. The receiver may
// wait in a local event loop while it handles one, so the socket is only let go of once no
// frame is being handled.
class InstanceChannel::Connection : public QObject {
public:
    Connection(InstanceChannel &channel, QLocalSocket *socket)
        : QObject(&channel), m_channel(channel), m_socket(socket), m_idle(channel.m_clock.createTimer())
    {
        m_channel.m_connections.append(this);
        m_socket->setParent(this);
        // Bytes wait in the system until the frames before them are answered.
        m_socket->setReadBufferSize(InstanceFrame::HeaderSize + InstanceFrame::MaxData);
        m_idle->setSingleShot(true);
        connect(m_idle.get(), &ClockTimer::timeout, this, &Connection::drop);
        connect(m_socket, &QLocalSocket::readyRead, this, &Connection::readFrames);
        connect(m_socket, &QLocalSocket::disconnected, this, &Connection::drop);
        m_idle->start(IdleTimeoutMs);
        readFrames();
    }
    ~Connection() override { m_channel.m_connections.removeOne(this); }

private:
    void readFrames()
    {
        if (m_dropped || m_handling) // the call further up the stack reads on after each answer
            return;
        m_waiting = m_reader.feed(m_socket->readAll());
        if (!m_waiting.isEmpty()) {
            // The time-out waits for the sender, not for the receiver's handling.
            m_handling = true;
            m_idle->stop();
            const QPointer<Connection> alive(this);
            while (!m_waiting.isEmpty() && !m_dropped) {
                const qint32 answer = m_channel.answer(m_waiting.takeFirst());
                if (!alive)
                    return;
                if (m_dropped)
                    break;
                char raw[AnswerSize];
                qToBigEndian(answer, raw);
                m_socket->write(raw, AnswerSize);
                if (m_socket->bytesToWrite() > MaxUnreadAnswers) {
                    m_dropped = true; // a sender that does not read its answers
                    break;
                }
                // What came in meanwhile raised no readyRead: the socket does not raise it again
                // while its handler runs.
                if (m_waiting.isEmpty())
                    m_waiting = m_reader.feed(m_socket->readAll());
            }
            m_handling = false;
            m_idle->start(IdleTimeoutMs);
        }
        if (m_dropped || m_reader.error() != InstanceFrameReader::Error::None)
            drop();
    }

    void drop()
    {
        m_dropped = true;
        if (m_handling || m_gone)
            return;
        m_gone = true;
        m_idle->stop();
        m_socket->disconnect(this);
        m_socket->abort();
        deleteLater();
    }

    InstanceChannel &m_channel;
    QLocalSocket *m_socket;
    std::unique_ptr<ClockTimer> m_idle;
    InstanceFrameReader m_reader;
    QList<InstanceFrame> m_waiting;
    bool m_handling = false;
    bool m_dropped = false;
    bool m_gone = false;
};

InstanceChannel::InstanceChannel(const QString &name, QObject *parent)
    : QObject(parent), m_name(name), m_ownClock(std::make_unique<SystemClock>()), m_clock(*m_ownClock)
{
}

InstanceChannel::InstanceChannel(const QString &name, Clock &clock, QObject *parent)
    : QObject(parent), m_name(name), m_clock(clock)
{
}

InstanceChannel::~InstanceChannel()
{
    // Each connection takes itself off the list; they go before the clock their timers run on.
    while (!m_connections.isEmpty())
        delete m_connections.first();
}

QString InstanceChannel::serverPath(const QString &name)
{
    const QString folder = PrivateRuntimeFolder::locate().path;
    return folder.isEmpty() ? QString() : socketIn(folder, name);
}

bool InstanceChannel::listen()
{
    m_error.clear();
    const PrivateRuntimeFolder folder = PrivateRuntimeFolder::locate();
    if (folder.path.isEmpty()) {
        m_error = QStringLiteral("No private folder for the instance channel: %1.").arg(folder.refused.join(u"; "));
        return false;
    }
    if (!folder.refused.isEmpty()) {
        qWarning("Instance channel: %ls; using %ls instead.", qUtf16Printable(folder.refused.join(u"; ")),
                 qUtf16Printable(folder.path));
    }

    if (send(m_name, Probe, 0, 0, {}, 1000).has_value())
        return false;
    const QString path = socketIn(folder.path, m_name);
    QLocalServer::removeServer(path); // left behind by a copy that ended without closing it
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        m_error = QStringLiteral("The instance channel cannot listen at %1: %2.").arg(path, m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::serve);
    return true;
}

void InstanceChannel::serve()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_connections.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new Connection(*this, socket);
    }
}

qint32 InstanceChannel::answer(const InstanceFrame &frame)
{
    qint32 answer = 0;
    if (frame.kind != Probe)
        emit received(frame.kind, frame.first, frame.second, frame.data, answer);
    return answer;
}

std::optional<qint32> InstanceChannel::send(const QString &name, qint32 kind, qint32 first, qint32 second,
                                            const QByteArray &data, int timeoutMs)
{
    if (data.size() > InstanceFrame::MaxData)
        return std::nullopt;
    const QString path = serverPath(name);
    if (path.isEmpty())
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    socket.write(InstanceFrame{kind, first, second, data}.encoded());
    while (socket.bytesAvailable() < AnswerSize) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
    }
    char raw[AnswerSize];
    socket.read(raw, AnswerSize);
    return qFromBigEndian<qint32>(raw);
}

} // namespace platform
