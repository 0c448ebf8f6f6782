#pragma once

#include <QElapsedTimer>

namespace platform {

// Keeps a window alive while work runs on its thread: the work calls pump() as often as it
// likes (once per character, say), and pending events are dispatched at most once per
// interval, so that a fine-grained caller does not spend its time looking at an empty queue.
class EventPump {
public:
    static constexpr int DefaultIntervalMs = 10;

    explicit EventPump(int intervalMs = DefaultIntervalMs);

    void pump();

private:
    QElapsedTimer m_sinceDispatch;
    int m_intervalMs;
};

} // namespace platform
