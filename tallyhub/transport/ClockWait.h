#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {
class Clock;
}

namespace tallyhub {

// Lets the events run until `done` is true or `timeoutMs` of the clock's time have passed;
// true when `done` held. Whatever `done` waits for must raise an event when it happens.
bool waitWithEvents(platform::Clock &clock, qint64 timeoutMs, const std::function<bool()> &done);

} // namespace tallyhub
