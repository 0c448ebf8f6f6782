#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QLocalServer;

namespace platform {

class Clock;
struct InstanceFrame;

// Finds a running copy of a program by a name (its window title or class) and hands it a
// message: a kind, two numbers and bytes, answered with a number once the receiver has
// handled it. The channel lives in a private per-user folder (PrivateRuntimeFolder).
//
// The copy that listens serves up to MaxConnections connections at once and closes any
// more; each connection may carry several messages, each answered in turn. A connection
// that has not completed a message within IdleTimeoutMs of its start or of its last answer,
// or that announces more than InstanceFrame::MaxData bytes, is closed.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 8;
    static constexpr qint64 IdleTimeoutMs = 2000;

    explicit InstanceChannel(const QString &name, QObject *parent = nullptr);
    // The connections' time-outs run on `clock`.
    InstanceChannel(const QString &name, Clock &clock, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Becomes the copy that answers under this name; false when another copy already does,
    // or when the channel cannot listen at all (errorString() then says why).
    bool listen();
    // Why the last listen() failed, other than another copy answering; empty otherwise.
    QString errorString() const { return m_error; }

    // Sends to the copy that answers under `name`: its answer, or nothing when no copy
    // answered within the time (or `data` is longer than a message may carry).
    static std::optional<qint32> send(const QString &name, qint32 kind, qint32 first = 0, qint32 second = 0,
                                      const QByteArray &data = {}, int timeoutMs = 3000);

    // The socket under this name; empty when there is no private folder for it.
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
    QLocalServer *m_server = nullptr;
    QList<Connection *> m_connections;
};

} // namespace platform
