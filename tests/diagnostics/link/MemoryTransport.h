#pragma once

#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/Transport.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/ManualClock.h"

#include <algorithm>

// A transport wired straight to a fake sign, with no line in between: a packet reaches the
// sign as it is sent, and the wait for a reply moves the manual clock on, to the sign's next
// piece or to the end of the time-out, whichever comes first. An engine test on it runs on
// the manual clock alone: a silent sign costs its time-out in clock time and nothing in real
// time, and no wait can outlast its time-out.
class MemoryTransport final : public diagnostics::Transport {
public:
    // `cancelFlag` ends a wait as Cancel ends one on a real line.
    MemoryTransport(fixtures::FakeSign &sign, fixtures::ManualClock &clock, const bool &cancelFlag)
        : m_sign(sign), m_clock(clock), m_cancelFlag(cancelFlag)
    {
        m_link = sign.attach([this](const QByteArray &bytes) { m_arrived += bytes; });
    }
    ~MemoryTransport() override { m_sign.detach(m_link); }

    diagnostics::LinkCheck check() override { return diagnostics::LinkCheck::Ready; }

    diagnostics::LinkReply sendReceive(QByteArray &packet, qint16 timeoutMs, const QByteArray &terminator) override
    {
        ++m_exchanges;
        const QByteArray end = terminator.isEmpty() ? QByteArray("\x04") : terminator;
        const qint64 timeout = diagnostics::ReplyTimeoutOf(timeoutMs);
        m_arrived.clear();
        packet = diagnostics::WrapPacket(packet);
        m_link->feed(packet);
        qint64 silentSince = m_clock.elapsedMs();
        qsizetype seen = 0;
        while (!m_arrived.contains(end) && !m_cancelFlag) {
            if (m_arrived.size() != seen) {
                seen = m_arrived.size();
                silentSince = m_clock.elapsedMs();
            }
            const qint64 deadline = silentSince + timeout;
            const qint64 next = std::min(m_clock.nextDue().value_or(deadline), deadline);
            m_clock.advance(std::max<qint64>(next - m_clock.elapsedMs(), 0));
            if (m_clock.elapsedMs() >= deadline && m_arrived.size() == seen)
                break;
        }
        return {m_arrived, false};
    }

    bool send(QByteArray &packet) override
    {
        packet = diagnostics::WrapPacket(packet);
        m_link->feed(packet);
        return true;
    }

    int exchanges() const { return m_exchanges; }

private:
    fixtures::FakeSign &m_sign;
    fixtures::ManualClock &m_clock;
    const bool &m_cancelFlag;
    fixtures::FakeSignLink *m_link = nullptr;
    QByteArray m_arrived;
    int m_exchanges = 0;
};
