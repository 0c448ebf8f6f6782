#pragma once

#include "diagnostics/link/DevIzud.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/SerialTraffic.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// Moves a manual clock on by whole steps until the next timer of the clock has fired, or by
// one step when no timer runs; `when` is asked again before every further step. Nothing
// real can happen between the steps of one call, so it lands where steps of one each real
// tick would have landed, without the ticks.
inline void advanceToNextTimer(fixtures::ManualClock &clock, qint64 step, const std::function<bool()> &when)
{
    const std::optional<qint64> due = clock.nextDue();
    clock.advance(step);
    while (due && clock.elapsedMs() < *due && when())
        clock.advance(step);
}

namespace clockrunner {

inline constexpr qint64 SettleAfterTimerMs = 20;

inline void run(fixtures::ManualClock &clock, QObject *owner, qint64 step, std::function<bool()> when,
                bool toNextTimer)
{
    auto *mover = new QTimer(owner);
    auto heldSince = std::make_shared<QElapsedTimer>();
    auto timerFiredAt = std::make_shared<QElapsedTimer>();
    QObject::connect(mover, &QTimer::timeout, owner, [&clock, step, when, heldSince, timerFiredAt, toNextTimer] {
        if (when()) {
            heldSince->invalidate();
            if (!toNextTimer) {
                clock.advance(step);
                return;
            }
            const std::optional<qint64> due = clock.nextDue();
            // A timer that just fired has woken code that may not have run yet: one more
            // step now would pass time it has not waited.
            if (!due && timerFiredAt->isValid() && !timerFiredAt->hasExpired(SettleAfterTimerMs))
                return;
            advanceToNextTimer(clock, step, when);
            if (due && clock.elapsedMs() >= *due)
                timerFiredAt->start();
        } else if (heldSince->isValid() && heldSince->hasExpired(1000)) {
            heldSince->invalidate();
            clock.advance(step);
        } else if (!heldSince->isValid()) {
            heldSince->start();
        }
    });
    mover->start(2);
}

} // namespace clockrunner

// Moves a manual clock on by `step` every few real milliseconds while `when` allows it, or
// once `when` has held it back for a whole real second, so that a wait the code under test
// should not have entered still ends, in a failed comparison rather than a test that hangs.
// The mover lives as long as `owner`.
inline void runClock(fixtures::ManualClock &clock, QObject *owner, qint64 step,
                     std::function<bool()> when = [] { return true; })
{
    clockrunner::run(clock, owner, step, std::move(when), false);
}

// As runClock, but every real tick goes on to the next timer (advanceToNextTimer), so that a
// time-out costs one tick however long it is. For a `when` that holds the clock while
// anything real is on its way (LineTraffic::quiet), since nothing else is waited for.
inline void runClockToTimers(fixtures::ManualClock &clock, QObject *owner, qint64 step,
                             std::function<bool()> when)
{
    clockrunner::run(clock, owner, step, std::move(when), true);
}

// Whether anything is on its way between the socket object of the code under test and the
// fake sign's TCP side: bytes the object sent that the sign has not read yet, or bytes the
// sign wrote that the object, still connected, has not received yet. A QObject only to end
// its connections with it.
class SocketTraffic : public QObject {
public:
    SocketTraffic(const fixtures::FakeSign &sign, diagnostics::DevIzud &socket) : m_sign(sign), m_socket(socket)
    {
        using diagnostics::DevIzud;
        connect(&socket, &DevIzud::SendProgress, this, [this](qint32 sent, qint32) {
            if (m_socket.Protocol() == DevIzud::ProtocolTcp)
                m_sent += sent;
        });
        connect(&socket, &DevIzud::DataArrival, this, [this](qint32 received) {
            if (m_socket.Protocol() == DevIzud::ProtocolTcp)
                m_received += received;
        });
        // A new connection starts with nothing on its way to it.
        connect(&socket, &DevIzud::StatusChange, this, [this](qint32) {
            m_signWroteBefore = m_sign.tcpTraffic().out;
            m_receivedBefore = m_received;
        });
    }

    bool quiet() const
    {
        if (m_sent > m_sign.tcpTraffic().in)
            return false;
        if (m_socket.State() != diagnostics::DevIzud::StateConnected)
            return true;
        // What arrived stays on its way until the code takes it from the socket.
        return m_socket.BytesReceived() == 0
               && m_sign.tcpTraffic().out - m_signWroteBefore <= m_received - m_receivedBefore;
    }

private:
    const fixtures::FakeSign &m_sign;
    diagnostics::DevIzud &m_socket;
    qint64 m_sent = 0;
    qint64 m_received = 0;
    qint64 m_signWroteBefore = 0;
    qint64 m_receivedBefore = 0;
};

// Nothing is on its way between the main window's link and the fake sign, on the serial line
// or on TCP: the condition on which a bench lets its clock run.
struct LineTraffic {
    fixtures::SerialTraffic serial;
    SocketTraffic socket;

    LineTraffic(const fixtures::FakeSign &sign, diagnostics::SignLink &link)
        : serial(sign, link.SaxComm1()), socket(sign, link.Winsock1())
    {
    }
    bool quiet() const { return serial.quiet() && socket.quiet(); }
};
