#pragma once

#include "tests/fixtures/ManualClock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Moves a manual clock on by `step` every few real milliseconds while `when` allows it, or
// once `when` has held it back for a whole real second, so that a wait the code under test
// should not have entered still ends, in a failed comparison rather than a test that hangs.
// The mover lives as long as `owner`.
inline void runClock(fixtures::ManualClock &clock, QObject *owner, qint64 step,
                     std::function<bool()> when = [] { return true; })
{
    auto *mover = new QTimer(owner);
    auto heldSince = std::make_shared<QElapsedTimer>();
    QObject::connect(mover, &QTimer::timeout, owner, [&clock, step, when, heldSince] {
        if (when() || (heldSince->isValid() && heldSince->hasExpired(1000))) {
            heldSince->invalidate();
            clock.advance(step);
        } else if (!heldSince->isValid()) {
            heldSince->start();
        }
    });
    mover->start(2);
}
