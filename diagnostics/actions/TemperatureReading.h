#pragma once

#include <QObject>

#include <memory>

namespace platform {
class ClockTimer;
}

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// The continuous temperature reading: from Start until Stop, one sweep over the selected
// signs at once and then once per period, each sign's line going to its results box.
// Periods up to a minute are the timer's own; 1.5 and 2 minutes count 30-second ticks.
// Only one sweep runs at a time: a tick that falls due while one runs is skipped.
class TemperatureReading : public QObject {
    Q_OBJECT
public:
    static constexpr int PeriodCount = 6;
    static qint64 timerPeriodMs(int periodIndex);
    static int ticksPerSweep(int periodIndex);

    TemperatureReading(DiagnosticsContext &context, ResultsBox &results, QObject *parent = nullptr);
    ~TemperatureReading() override;

    // The choices of the window, read for every address and every tick. A new period
    // counts its ticks afresh, on the timer that Start set going.
    void setInternal(bool internal) { m_internal = internal; }
    void setPeriodIndex(int periodIndex);

    void start();
    // Stops the timer and any sweep (at its next address), with the "Stopped" line.
    void stop();
    // Stops the timer without a line, for a window that closes.
    void finish();

    // One sweep over the target addresses.
    void ReadInternalTemp();

    bool isReading() const { return m_reading; }
    bool isSweeping() const { return m_sweeping; }
    // Start, Exit and Select Address may be used: not while a sweep runs, and otherwise
    // from Start on only once Stop, a missing link or a port error has freed them.
    bool controlsFree() const { return m_free && !m_sweeping; }
    const platform::ClockTimer &timer() const { return *m_timer; }

signals:
    void stateChanged();

private:
    void Timer1_Timer();
    void sweep();

    DiagnosticsContext &m_context;
    ResultsBox &m_results;
    std::unique_ptr<platform::ClockTimer> m_timer;
    qint16 TimerTicks = 0;
    int m_periodIndex = 0;
    bool m_internal = true;
    bool m_reading = false;
    bool m_sweeping = false;
    bool m_free = true;
};

} // namespace diagnostics
