#pragma once

#include <QString>

namespace tallyhub {

// Where a job for the simulator device goes instead of the queue: its text and picture files
// are handed to the sign simulator and its folder is removed.
class SimulatorRoute {
public:
    virtual ~SimulatorRoute() = default;
    virtual void handOver(const QString &jobFolder) = 0;
};

} // namespace tallyhub
