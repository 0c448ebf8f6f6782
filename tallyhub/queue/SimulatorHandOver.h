#pragma once

#include "tallyhub/queue/SimulatorRoute.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class ProgramStarter;
class Prompter;
} // namespace platform

namespace tallyhub {

// Hands a simulator job to the sign simulator: the job's first text file (by name) and every
// picture file are sent to the simulator's window in one replace message, after the job folder
// has been removed. A simulator that is not running is started and given 15 s to appear.
class SimulatorHandOver : public SimulatorRoute {
public:
    static constexpr char WindowName[] = "KTRMimicorWnd";
    static constexpr char Program[] = "Mimicor";
    static constexpr qint64 StartWaitMs = 15000;

    SimulatorHandOver(platform::ProgramStarter &starter, platform::Clock &clock, platform::Prompter &prompter);

    void handOver(const QString &jobFolder) override;

    // What the simulator is sent: the first "*.qvt" by name, then every "*.qvg" by name.
    // Nothing (and `error` says why) when a file cannot be read or the whole would be larger
    // than one message may carry.
    static std::optional<QByteArray> simulatorData(const QString &jobFolder, QString &error);

private:
    bool simulatorIsThere();
    bool startSimulator();

    platform::ProgramStarter &m_starter;
    platform::Clock &m_clock;
    platform::Prompter &m_prompter;
};

} // namespace tallyhub
