#pragma once

#include "diagnostics/link/IcmpSocket.h"
#include "diagnostics/link/PingTarget.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Clock;
}

namespace diagnostics {

class ResultsBox;

// What an echo carries.
inline constexpr char PingEchoData[] = "this is the string to ping with.";

// The text shown for a ping status.
QByteArray PingStatusText(qint32 status);

// What came back for one echo.
struct EchoReply {
    qint32 status = -1;
    qint64 roundTripMs = 0;
    qsizetype dataSize = 0;
    bool notPermitted = false; // no ICMP socket could be opened for want of the right
};

// Pings a host the way the TCP/IP set-up window does: four echo requests, one line each in a
// results box. Waits run a local event loop on the clock given, so the window stays
// alive; while a run is going its window must stay open and keep its Ping button disabled.
class Pinger {
public:
    Pinger(platform::Clock &clock, IcmpSocketFactory &sockets);
    Pinger(const Pinger &) = delete;
    Pinger &operator=(const Pinger &) = delete;

    // Empties the box and writes the header, then the line of each echo. Returns when the
    // four echoes are done or the run was stopped. Does nothing while a run is going.
    void run(const QString &host, ResultsBox &box);

    // Ends a run at its current wait; nothing more is written.
    void stop();
    bool isRunning() const { return m_running; }

    // One echo of `data` to `host` (an IPv6 or IPv4 address, else a name to look up), waiting
    // up to 500 ms for its answer. Returns the status, -1 when the host cannot be found, no
    // echo could be set up or the run was stopped; `addressText` is the destination as text.
    qint32 pingHost(const QString &host, const QByteArray &data, EchoReply &reply, QByteArray &addressText);

private:
    bool pause(qint64 ms);
    bool findTarget(const QString &host, PingAddress &address);

    platform::Clock &m_clock;
    IcmpSocketFactory &m_sockets;
    quint16 m_identifier;
    quint16 m_sequence = 0;
    bool m_running = false;
    bool m_stopRequested = false;
};

} // namespace diagnostics
