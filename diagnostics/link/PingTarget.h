#pragma once

#include "diagnostics/link/PingAddress.h"

#include <QList>
#include <QString>

#include <memory>

namespace diagnostics {

// The address a name is pinged at, out of all the resolver gave: the last IPv4 address of the
// list, else the last IPv6 one. False, and the empty record, when there is neither.
bool ChoosePingTarget(const QList<PingAddress> &addresses, PingAddress &address);

// Looks a host name up and chooses its address as above; blocks until the resolver answers.
bool ResolvePingTarget(const QString &name, PingAddress &address);

// ResolvePingTarget on a worker thread, so that the caller's event loop runs on while the
// resolver waits: the caller waits until isFinished(). Dropping it before then abandons the
// look-up, which ends on its own.
class PingTargetLookup {
public:
    explicit PingTargetLookup(const QString &name);
    ~PingTargetLookup();
    PingTargetLookup(const PingTargetLookup &) = delete;
    PingTargetLookup &operator=(const PingTargetLookup &) = delete;

    bool isFinished() const;
    bool found() const;
    PingAddress address() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace diagnostics
