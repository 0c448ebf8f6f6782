#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

class Clock;
class FileLock;
struct InstanceFrame;
class LocalStreamServer;

// Finds a running copy of a program by a name (its window title or class) and hands it a
// message: a kind, two numbers and bytes, answered with a number once the receiver has
// handled it. The channel lives in a private per-user folder (PrivateRuntimeFolder).
// A name is made of ASCII letters, digits, "_", "." and "-"; no other name reaches a channel.
//
// The copy that listens holds a lock file beside its socket for as long as it listens, so of
// two copies that start together only one gets the name; the system lets go of the lock
// however its holder ends, and the next copy takes over the socket the holder left behind.
//
// It serves up to MaxConnections connections at once and closes any more; each connection
// may carry several messages, each answered in turn. A connection that has not completed a
// message within IdleTimeoutMs of its start or of its last answer (bytes that arrived while
// the receiver was busy elsewhere count as in time), or that announces more than
// InstanceFrame::MaxData bytes, is closed.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 8;
    static constexpr qint64 IdleTimeoutMs = 2000;
    static constexpr int ConnectTimeoutMs = 1000;

    explicit InstanceChannel(const QString &name, QObject *parent = nullptr);
    // The connections' time-outs run on `clock`.
    InstanceChannel(const QString &name, Clock &clock, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Becomes the copy that answers under this name; false when another copy holds it, or
    // when the channel cannot listen at all (errorString() then says why).
    bool listen();
    // Why the last listen() failed, other than another copy holding the name; empty otherwise.
    QString errorString() const { return m_error; }

    // Sends to the copy that answers under `name`: its answer, or nothing when no copy
    // answered within the time (or `data` is longer than a message may carry).
    static std::optional<qint32> send(const QString &name, qint32 kind, qint32 first = 0, qint32 second = 0,
                                      const QByteArray &data = {}, int timeoutMs = 3000);

    // Hands a message to the copy that answers under `name` and waits for its answer as long
    // as that copy keeps the connection open, however long it is busy: only the connection
    // takes at most ConnectTimeoutMs. Nothing when no copy holds the name, when the copy went
    // away (or closed the connection) before it answered, or when `data` is longer than a
    // message may carry, which is refused before anything is sent. A caller that gets nothing
    // still has its message and handles it itself.
    static std::optional<qint32> deliver(const QString &name, qint32 kind, qint32 first, qint32 second,
                                         const QByteArray &data);

    // Whether `name` may name a channel.
    static bool isValidName(const QString &name);
    // A channel name for a window title: every character a name may not hold becomes "_".
    static QString nameForTitle(const QString &title);

    // The socket under this name; empty when the name is not valid or there is no private
    // folder for it.
    static QString serverPath(const QString &name);

signals:
    // Set `answer` before returning; it goes back to the sender. A receiver that waits in a
    // local event loop may see the next message arrive before it returns.
    void received(qint32 kind, qint32 first, qint32 second, const QByteArray &data, qint32 &answer);

private:
    class Connection;
    void serve();
    qint32 answer(const InstanceFrame &frame);

    QString m_name;
    QString m_error;
    std::unique_ptr<Clock> m_ownClock;
    Clock &m_clock;
    std::unique_ptr<FileLock> m_lock;
    LocalStreamServer *m_server = nullptr;
    QList<Connection *> m_connections;
};

} // namespace platform
