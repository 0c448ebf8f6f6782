#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

namespace platform {

// Finds a running copy of a program by a name (its window title or class) and hands it a
// message: a kind, two numbers and bytes, answered with a number once the receiver has
// handled it. The channel lives in a private per-user folder.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(const QString &name, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Becomes the copy that answers under this name; false when another copy already does.
    bool listen();

    // Sends to the copy that answers under `name`: its answer, or nothing when no copy
    // answered within the time.
    static std::optional<qint32> send(const QString &name, qint32 kind, qint32 first = 0, qint32 second = 0,
                                      const QByteArray &data = {}, int timeoutMs = 3000);

    static QString serverPath(const QString &name);

signals:
    // Set `answer` before returning; it goes back to the sender.
    void received(qint32 kind, qint32 first, qint32 second, const QByteArray &data, qint32 &answer);

private:
    void serve();
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
