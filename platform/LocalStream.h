#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;

namespace platform {

// What is left of `deadline` as a poll() time-out: -1 for a deadline that never comes.
int pollTimeoutOf(QDeadlineTimer deadline);

// One end of a connected local (Unix domain) stream socket, served by the event loop: what
// arrives is taken in up to a limit and announced by readyRead; the rest waits in the system
// until readAll() makes room. What cannot be written at once is sent as the peer takes it.
class LocalStream : public QObject {
    Q_OBJECT
public:
    // Takes over `descriptor`, a connected socket.
    explicit LocalStream(int descriptor, qsizetype readLimit, QObject *parent = nullptr);
    ~LocalStream() override;

    bool isOpen() const { return m_descriptor >= 0; }
    // What has arrived, up to the read limit; reading makes room for what waits in the system.
    QByteArray readAll();
    void write(const QByteArray &bytes);
    qsizetype bytesToWrite() const { return m_unwritten.size(); }
    // Takes in what is there within `msecs`, raising readyRead (and disconnected at the end of
    // the stream) as the event loop would; whether anything came.
    bool waitForReadyRead(int msecs);
    // Closes at once, dropping what was not written, and raises nothing more.
    void abort();

    // Connects to the socket at `path` by `deadline`; the descriptor, or nothing.
    static std::optional<int> connectTo(const QString &path, QDeadlineTimer deadline);

signals:
    void readyRead();
    void disconnected();

private:
    void takeIn();
    void readable();
    void writable();
    void close();

    int m_descriptor;
    qsizetype m_readLimit;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_read;
    QByteArray m_unwritten;
    bool m_ended = false;
};

// A listening local stream socket, made reachable only by its user and put in place whole
// (nobody connects to it before it listens); it removes its socket file when it goes.
class LocalStreamServer : public QObject {
    Q_OBJECT
public:
    explicit LocalStreamServer(QObject *parent = nullptr);
    ~LocalStreamServer() override;

    bool listen(const QString &path);
    QString errorString() const { return m_error; }
    // The next connection taken, or nothing; the caller owns it.
    LocalStream *nextPendingConnection(qsizetype readLimit);

signals:
    void newConnection();

private:
    void accept();

    int m_descriptor = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_pending;
};

} // namespace platform
