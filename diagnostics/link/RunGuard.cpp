#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsLog.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

RunGuard::RunGuard(DiagnosticsContext &context, RunStart start) : m_context(context), m_running(start.running)
{
    // The serial line is opened for every exchange; during runs its device stays reserved.
    if (m_context.m_runningRuns++ == 0)
        m_context.link.SaxComm1().keepDeviceLocked(true);
    if (m_running)
        *m_running = true;
    if (start.clearFlags) {
        m_context.globals.gCancelFlag = false;
        m_context.globals.gComPortError = false;
    }
    if (start.buttons != MainButtonsAtStart::Leave && m_context.mainButtons)
        m_context.mainButtons->DisableMainButtons(start.buttons == MainButtonsAtStart::DisableKeepingCancel);
}

RunGuard::~RunGuard()
{
    // The end steps show and write, and a run-time error among them must not stop the count.
    try {
        if (m_running)
            *m_running = false;
        if (m_atEnd)
            m_atEnd();
        if (m_enableAtEnd)
            m_context.EnableMainButtons();
        if (m_log && !m_context.globals.gDisableLogging)
            WriteToFile(m_context, *m_log);
    } catch (const platform::RunTimeError &) {
    }
    if (--m_context.m_runningRuns == 0)
        m_context.link.SaxComm1().keepDeviceLocked(false);
    if (m_context.m_runningRuns == 0 && m_context.m_whenRunsEnd) {
        auto then = std::move(m_context.m_whenRunsEnd);
        m_context.m_whenRunsEnd = {};
        then();
    }
}

} // namespace diagnostics
