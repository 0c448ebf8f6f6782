#include "platform/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr qint32 MaxData = 16 * 1024 * 1024;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

InstanceChannel::InstanceChannel(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::serverPath(const QString &name)
{
    const QByteArray key = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return runtimeFolder() + QStringLiteral("/tarselink-") + QString::fromLatin1(key);
}

bool InstanceChannel::listen()
{
    const QString path = serverPath(m_name);
    if (send(m_name, 0, 0, 0, {}, 1000).has_value())
        return false;
    QLocalServer::removeServer(path); // left behind by a copy that ended without closing it
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::serve);
    return true;
}

void InstanceChannel::serve()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            qint32 kind = 0, first = 0, second = 0, length = 0;
            in >> kind >> first >> second >> length;
            if (length < 0 || length > MaxData) {
                socket->abort();
                return;
            }
            QByteArray data(length, Qt::Uninitialized);
            if (length > 0 && in.readRawData(data.data(), length) != length) {
                in.rollbackTransaction();
                return;
            }
            if (!in.commitTransaction())
                return;
            qint32 answer = 0;
            if (kind != 0) // kind 0 only asks whether somebody answers
                emit received(kind, first, second, data, answer);
            QDataStream out(socket);
            out << answer;
            socket->flush();
        });
    }
}

std::optional<qint32> InstanceChannel::send(const QString &name, qint32 kind, qint32 first, qint32 second,
                                            const QByteArray &data, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath(name));
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    {
        QDataStream out(&socket);
        out << kind << first << second << qint32(data.size());
        out.writeRawData(data.constData(), int(data.size()));
    }
    socket.flush();
    while (socket.bytesAvailable() < qint64(sizeof(qint32))) {
        if (!socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
    }
    QDataStream in(&socket);
    qint32 answer = 0;
    in >> answer;
    return answer;
}

} // namespace platform
