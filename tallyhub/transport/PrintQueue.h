#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {
class Clock;
}

namespace tallyhub {

// A local print queue that takes raw print jobs through the system's `lp` command (found on
// the search path): one run per job, the bytes on its standard input.
class PrintQueue {
public:
    static constexpr char JobTitle[] = "Vornix Transmission";
    // How long one job may take to be handed to the queue before it counts as failed.
    static constexpr qint64 TimeoutMs = 60000;

    // The clock must outlive the queue.
    PrintQueue(QString name, platform::Clock &clock) : m_name(std::move(name)), m_clock(clock) {}

    // A name `lp` cannot take for an option: not empty, not starting with "-", no control
    // character.
    static bool isUsableName(const QString &name);
    // What `lp` is given for a job to the named queue.
    static QStringList arguments(const QString &name);

    // False when the name is not usable, `lp` cannot be started, does not end in time or
    // ends with another exit code than 0. Events run while it works.
    bool print(QByteArrayView bytes) const;

    const QString &name() const { return m_name; }

private:
    QString m_name;
    platform::Clock &m_clock;
};

} // namespace tallyhub
