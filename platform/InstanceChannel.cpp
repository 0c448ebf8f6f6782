#include "platform/InstanceChannel.h"

#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/InstanceFrameReader.h"
#include "platform/PrivateRuntimeFolder.h"

#include "platform/LocalStream.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Waits for `events` on `descriptor` until `deadline`; whether they came.
bool await(int descriptor, short events, QDeadlineTimer deadline)
{
    for (;;) {
        pollfd ready{descriptor, events, 0};
        const int got = ::poll(&ready, 1, pollTimeoutOf(deadline));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

// Sends one frame and waits for its answer while the connection stays open.
std::optional<qint32> exchange(const QString &name, const InstanceFrame &frame, QDeadlineTimer connectBy,
                               QDeadlineTimer answerBy)
{
    if (frame.data.size() > InstanceFrame::MaxData)
        return std::nullopt;
    const QString path = InstanceChannel::serverPath(name);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<int> descriptor = LocalStream::connectTo(path, connectBy);
    if (!descriptor)
        return std::nullopt;
    const auto closeSocket = qScopeGuard([&] { ::close(*descriptor); });

    const QByteArray encoded = frame.encoded();
    for (qsizetype sent = 0; sent < encoded.size();) {
        const ssize_t wrote = ::send(*descriptor, encoded.constData() + sent, size_t(encoded.size() - sent), MSG_NOSIGNAL);
        if (wrote > 0)
            sent += wrote;
        else if (wrote < 0 && errno == EINTR)
            continue;
        else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!await(*descriptor, POLLOUT, answerBy))
                return std::nullopt;
        } else
            return std::nullopt;
    }
    char raw[AnswerSize];
    for (qsizetype got = 0; got < AnswerSize;) {
        const ssize_t read = ::read(*descriptor, raw + got, size_t(AnswerSize - got));
        if (read > 0)
            got += read;
        else if (read == 0)
            return std::nullopt; // closed before it answered
        else if (errno == EINTR)
            continue;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!await(*descriptor, POLLIN, answerBy))
                return std::nullopt;
        } else
            return std::nullopt;
    }
    return qFromBigEndian<qint32>(raw);
}

} // namespace

// One sender's connection: its frames are answered one after the other. The receiver may
// wait in a local event loop while it handles one, so the socket is only let go of once no
// frame is being handled.
class InstanceChannel::Connection : public QObject {
public:
    Connection(InstanceChannel &channel, LocalStream *socket)
        : QObject(&channel), m_channel(channel), m_socket(socket), m_idle(channel.m_clock.createTimer())
    {
        m_channel.m_connections.append(this);
        m_socket->setParent(this);
        m_idle->setSingleShot(true);
        connect(m_idle.get(), &ClockTimer::timeout, this, &Connection::timedOut);
        connect(m_socket, &LocalStream::readyRead, this, &Connection::readFrames);
        connect(m_socket, &LocalStream::disconnected, this, &Connection::drop);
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
                m_socket->write(QByteArray(raw, AnswerSize));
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

    // A receiver busy elsewhere may not have taken in what arrived in time: that is read first,
    // and answered frames start the time-out afresh.
    void timedOut()
    {
        if (m_dropped || m_handling)
            return;
        const QPointer<Connection> alive(this);
        m_socket->waitForReadyRead(0); // raises readyRead for what is there
        if (alive && !m_idle->isActive())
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
    LocalStream *m_socket;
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
    // The socket goes before the lock, so that whoever takes the lock finds the name free.
    delete m_server;
    m_server = nullptr;
    m_lock.reset();
}

namespace {

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
           u == u'.' || u == u'-';
}

} // namespace

bool InstanceChannel::isValidName(const QString &name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), isNameCharacter);
}

QString InstanceChannel::nameForTitle(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        if (!isNameCharacter(c))
            c = QLatin1Char('_');
    }
    return name;
}

QString InstanceChannel::serverPath(const QString &name)
{
    if (!isValidName(name))
        return {};
    const QString folder = PrivateRuntimeFolder::locate().path;
    return folder.isEmpty() ? QString() : socketIn(folder, name);
}

bool InstanceChannel::listen()
{
    m_error.clear();
    if (m_server)
        return true;
    if (!isValidName(m_name)) {
        m_error = QStringLiteral("\"%1\" cannot name an instance channel: only letters, digits, \"_\", \".\" and "
                                 "\"-\" may.")
                      .arg(m_name);
        return false;
    }
    const PrivateRuntimeFolder folder = PrivateRuntimeFolder::locate();
    if (folder.path.isEmpty()) {
        m_error = QStringLiteral("No private folder for the instance channel: %1.").arg(folder.refused.join(u"; "));
        return false;
    }
    if (!folder.refused.isEmpty()) {
        qWarning("Instance channel: %ls; using %ls instead.", qUtf16Printable(folder.refused.join(u"; ")),
                 qUtf16Printable(folder.path));
    }

    const QString path = socketIn(folder.path, m_name);
    auto lock = std::make_unique<FileLock>(path, std::chrono::milliseconds(0));
    if (!lock->isLocked()) {
        if (lock->error() && lock->error()->number() == RunTimeError::PermissionDenied)
            return false; // another copy holds the name
        m_error = QStringLiteral("The instance channel cannot lock %1: %2.")
                      .arg(FileLock::lockFileOf(path), lock->error() ? lock->error()->description() : QString());
        return false;
    }
    // Whoever listened here before has ended: only the holder of the lock listens.
    QFile::remove(path);
    auto server = std::make_unique<LocalStreamServer>();
    if (!server->listen(path)) {
        m_error = QStringLiteral("The instance channel cannot listen at %1: %2.").arg(path, server->errorString());
        return false;
    }
    m_lock = std::move(lock);
    m_server = server.release();
    m_server->setParent(this);
    connect(m_server, &LocalStreamServer::newConnection, this, &InstanceChannel::serve);
    return true;
}

void InstanceChannel::serve()
{
    // Bytes wait in the system until the frames before them are answered.
    while (LocalStream *socket = m_server->nextPendingConnection(InstanceFrame::HeaderSize + InstanceFrame::MaxData)) {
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
    const QDeadlineTimer deadline(timeoutMs);
    return exchange(name, InstanceFrame{kind, first, second, data}, deadline, deadline);
}

std::optional<qint32> InstanceChannel::deliver(const QString &name, qint32 kind, qint32 first, qint32 second,
                                               const QByteArray &data)
{
    return exchange(name, InstanceFrame{kind, first, second, data}, QDeadlineTimer(ConnectTimeoutMs),
                    QDeadlineTimer(QDeadlineTimer::Forever));
}

} // namespace platform

#include "moc_InstanceChannel.cpp"
