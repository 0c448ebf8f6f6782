#include "diagnostics/actions/TemperatureReading.h"
#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/TemperatureReply.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/RunTimeError.h"

#include <array>

namespace diagnostics {

namespace {

constexpr qint16 ReplyTimeoutMs = 5000;

struct Period {
    qint64 timerMs;
    int ticks;
};
constexpr std::array<Period, TemperatureReading::PeriodCount> periods{{
    {15000, 1}, {30000, 1}, {45000, 1}, {60000, 1}, {30000, 3}, {30000, 4},
}};

const Period &periodOf(int index)
{
    return periods[index >= 0 && index < TemperatureReading::PeriodCount ? index : 0];
}

} // namespace

qint64 TemperatureReading::timerPeriodMs(int periodIndex)
{
    return periodOf(periodIndex).timerMs;
}

int TemperatureReading::ticksPerSweep(int periodIndex)
{
    return periodOf(periodIndex).ticks;
}

TemperatureReading::TemperatureReading(DiagnosticsContext &context, ResultsBox &results, QObject *parent)
    : QObject(parent), m_context(context), m_results(results), m_timer(context.clock.createTimer())
{
    connect(m_timer.get(), &platform::ClockTimer::timeout, this, &TemperatureReading::Timer1_Timer);
}

TemperatureReading::~TemperatureReading() = default;

void TemperatureReading::setPeriodIndex(int periodIndex)
{
    m_periodIndex = periodIndex;
    TimerTicks = 0;
}

void TemperatureReading::start()
{
    if (m_sweeping)
        return;
    m_reading = true;
    m_free = false;
    emit stateChanged();
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    if (ResultsBox *main = m_context.mainResults)
        main->clear();
    ReadInternalTemp();
    m_timer->stop();
    // Stop pressed during the first sweep: no timer to start.
    if (!m_reading)
        return;
    TimerTicks = 0;
    m_timer->start(timerPeriodMs(m_periodIndex));
}

void TemperatureReading::stop()
{
    m_timer->stop();
    m_reading = false;
    m_context.globals.gCancelFlag = true;
    m_free = true;
    m_results.append("Stopped Continuous Read Temperature\r\n");
    emit stateChanged();
}

void TemperatureReading::finish()
{
    m_timer->stop();
    m_reading = false;
    emit stateChanged();
}

void TemperatureReading::Timer1_Timer()
{
    if (m_sweeping)
        return;
    if (++TimerTicks < ticksPerSweep(m_periodIndex))
        return;
    TimerTicks = 0;
    ReadInternalTemp();
}

void TemperatureReading::ReadInternalTemp()
{
    if (m_sweeping)
        return;
    // A sweep is a run of its own; Stop's flag is left for the sweep to see.
    RunGuard run(m_context, {.running = &m_sweeping, .clearFlags = false});
    run.atEnd([this] { emit stateChanged(); });
    emit stateChanged();
    // A port that did not open in the last sweep is tried again.
    m_context.globals.gComPortError = false;
    try {
        sweep();
    } catch (const platform::RunTimeError &error) {
        try {
            ShowErrorBox(m_context.prompter, error,
                         {QStringLiteral("frmReadInternalTemp"), QStringLiteral("ReadInternalTemp")});
            m_results.append("\r\nError occurred while sending Read Temperature command.");
        } catch (const platform::RunTimeError &) {
        }
    }
}

void TemperatureReading::sweep()
{
    for (const QByteArray &address : m_context.addressWalk(AddressSelection::Kind::Read)) {
        if (m_context.globals.gCancelFlag) {
            m_context.globals.gCancelFlag = false;
            return;
        }
        QByteArray frame = TemperatureFrame(m_context.globals.gSignTypeCode, address, m_internal);
        // A missing link leaves the timer running: the next tick tries again.
        if (CheckChosenLink(m_context) != LinkCheck::Ready) {
            m_free = true;
            return;
        }
        const LinkReply reply = m_context.link.chosen().sendReceive(frame, ReplyTimeoutMs);
        if (m_context.globals.gComPortError) {
            m_results.append("Com Port error \r\n");
            m_free = true;
            return;
        }
        m_results.append(reply.failed ? reply.text + "\r\n" : TemperatureReplyLine(address, reply.text));
    }
}

} // namespace diagnostics
