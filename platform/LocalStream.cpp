#include "platform/LocalStream.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

} // namespace

int pollTimeoutOf(QDeadlineTimer deadline)
{
    const qint64 remaining = deadline.remainingTime();
    return remaining < 0 ? -1 : int(qMin<qint64>(remaining, INT_MAX));
}

LocalStream::LocalStream(int descriptor, qsizetype readLimit, QObject *parent)
    : QObject(parent), m_descriptor(descriptor), m_readLimit(readLimit)
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    m_readNotifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &LocalStream::readable);
    m_writeNotifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &LocalStream::writable);
}

LocalStream::~LocalStream()
{
    abort();
}

void LocalStream::takeIn()
{
    while (isOpen() && !m_ended && m_read.size() < m_readLimit) {
        char chunk[16384];
        const size_t room = size_t(qMin<qsizetype>(m_readLimit - m_read.size(), qsizetype(sizeof chunk)));
        const ssize_t got = ::read(m_descriptor, chunk, room);
        if (got > 0) {
            m_read.append(chunk, got);
        } else if (got == 0) {
            m_ended = true;
        } else if (errno != EINTR) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                m_ended = true;
            break;
        }
    }
    // What does not fit waits in the system until there is room.
    if (isOpen())
        m_readNotifier->setEnabled(!m_ended && m_read.size() < m_readLimit);
}

void LocalStream::readable()
{
    const qsizetype before = m_read.size();
    takeIn();
    if (m_read.size() > before)
        emit readyRead();
    if (m_ended && isOpen()) {
        close();
        emit disconnected();
    }
}

QByteArray LocalStream::readAll()
{
    QByteArray taken = std::move(m_read);
    m_read.clear();
    if (isOpen() && !m_ended)
        m_readNotifier->setEnabled(true);
    return taken;
}

void LocalStream::write(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    m_unwritten.append(bytes);
    writable();
}

void LocalStream::writable()
{
    while (isOpen() && !m_unwritten.isEmpty()) {
        const ssize_t sent = ::send(m_descriptor, m_unwritten.constData(), size_t(m_unwritten.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_unwritten.remove(0, sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // The peer went away: that is told once the caller is back in the event loop.
            m_unwritten.clear();
            m_ended = true;
            m_readNotifier->setEnabled(false);
            QMetaObject::invokeMethod(this, &LocalStream::readable, Qt::QueuedConnection);
            break;
        }
    }
    if (isOpen())
        m_writeNotifier->setEnabled(!m_unwritten.isEmpty());
}

bool LocalStream::waitForReadyRead(int msecs)
{
    if (!isOpen())
        return false;
    pollfd ready{m_descriptor, POLLIN, 0};
    if (::poll(&ready, 1, msecs) <= 0)
        return false;
    readable();
    return true;
}

void LocalStream::close()
{
    if (!isOpen())
        return;
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    ::close(m_descriptor);
    m_descriptor = -1;
}

void LocalStream::abort()
{
    m_unwritten.clear();
    m_read.clear();
    close();
}

std::optional<int> LocalStream::connectTo(const QString &path, QDeadlineTimer deadline)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return std::nullopt;
    for (;;) {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (descriptor < 0)
            return std::nullopt;
        if (::connect(descriptor, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0)
            return descriptor;
        const int error = errno;
        ::close(descriptor);
        // A listener whose queue is full takes the connection once it has served the ones before.
        if (error != EAGAIN || deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(qBound(1, pollTimeoutOf(deadline), 10));
    }
}

LocalStreamServer::LocalStreamServer(QObject *parent) : QObject(parent) {}

LocalStreamServer::~LocalStreamServer()
{
    for (int descriptor : std::as_const(m_pending))
        ::close(descriptor);
    if (m_descriptor >= 0) {
        delete m_notifier;
        ::close(m_descriptor);
        QFile::remove(m_path);
    }
}

bool LocalStreamServer::listen(const QString &path)
{
    const auto fail = [this](const QString &why) {
        m_error = why;
        return false;
    };
    if (m_descriptor >= 0)
        return fail(QStringLiteral("already listening"));
    // Bound under a name of its own beside `path`, then moved into place, so that it is only ever
    // found listening. A staging folder would do the same at the cost of making and removing a
    // folder on every start.
    if (!addressOf(path))
        return fail(QStringLiteral("the name is too long for a socket"));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const QString folder = QFileInfo(path).absolutePath();
    QByteArray staged;
    for (int attempt = 0;; ++attempt) {
        // A name another copy left behind when it was killed is in use: the next one is tried.
        staged = QFile::encodeName(folder + QStringLiteral("/.listen-%1-%2").arg(::getpid()).arg(attempt));
        const std::optional<sockaddr_un> address = addressOf(QFile::decodeName(staged));
        if (!address) {
            ::close(descriptor);
            return fail(QStringLiteral("the name is too long for a socket"));
        }
        if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0)
            break;
        if (errno != EADDRINUSE || attempt == 99) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(descriptor);
            return fail(why);
        }
    }
    if (::listen(descriptor, 50) != 0 || ::chmod(staged.constData(), S_IRWXU) != 0 ||
        ::rename(staged.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(descriptor);
        ::unlink(staged.constData());
        return fail(why);
    }
    m_descriptor = descriptor;
    m_path = path;
    m_error.clear();
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalStreamServer::accept);
    return true;
}

void LocalStreamServer::accept()
{
    bool taken = false;
    for (;;) {
        const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        m_pending.append(descriptor);
        taken = true;
    }
    if (taken)
        emit newConnection();
}

LocalStream *LocalStreamServer::nextPendingConnection(qsizetype readLimit)
{
    if (m_pending.isEmpty())
        return nullptr;
    return new LocalStream(m_pending.takeFirst(), readLimit);
}

} // namespace platform

#include "moc_LocalStream.cpp"
