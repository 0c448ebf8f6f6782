#include "diagnostics/link/PingTarget.h"

#include <QCoreApplication>

#include <mutex>
#include <netdb.h>
#include <thread>

namespace diagnostics {

bool ChoosePingTarget(const QList<PingAddress> &addresses, PingAddress &address)
{
    const PingAddress *lastV4 = nullptr;
    const PingAddress *lastV6 = nullptr;
    for (const PingAddress &candidate : addresses)
        (candidate.family == AF_INET6 ? lastV6 : lastV4) = &candidate;
    const PingAddress *chosen = lastV4 ? lastV4 : lastV6;
    address = chosen ? *chosen : PingAddress();
    return chosen != nullptr;
}

bool ResolvePingTarget(const QString &name, PingAddress &address)
{
    address = PingAddress();
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes.contains('\0'))
        return false;
    addrinfo *list = nullptr;
    if (::getaddrinfo(bytes.constData(), nullptr, nullptr, &list) != 0)
        return false;
    QList<PingAddress> addresses;
    for (const addrinfo *entry = list; entry; entry = entry->ai_next) {
        PingAddress candidate;
        if (PingAddress::fromSystem(entry->ai_addr, entry->ai_addrlen, candidate))
            addresses.append(candidate);
    }
    ::freeaddrinfo(list);
    return ChoosePingTarget(addresses, address);
}

struct PingTargetLookup::State {
    mutable std::mutex mutex;
    bool finished = false;
    bool found = false;
    PingAddress address;
};

PingTargetLookup::PingTargetLookup(const QString &name) : m_state(std::make_shared<State>())
{
    std::thread([state = m_state, name] {
        PingAddress address;
        const bool found = ResolvePingTarget(name, address);
        {
            std::lock_guard lock(state->mutex);
            state->finished = true;
            state->found = found;
            state->address = address;
        }
        // Wakes the waiting event loop.
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
    }).detach();
}

PingTargetLookup::~PingTargetLookup() = default;

bool PingTargetLookup::isFinished() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

bool PingTargetLookup::found() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->found;
}

PingAddress PingTargetLookup::address() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->address;
}

} // namespace diagnostics
