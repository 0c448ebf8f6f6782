#pragma once

#include <functional>

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// One run: from a Send, Start, OK or connect handler to its end, on every way out. While it
// lives the run is counted, so the main window will not close (a close asks the run to stop
// and waits for it), nor will the window whose `running` flag it holds; and while any run
// lives, the serial device stays reserved between the exchanges that open and close it.
//
// At the start it clears gCancelFlag and gComPortError and, where asked, disables the main
// window's buttons. At the end, in this order: the window's flag is cleared, the end step
// runs, the main buttons are enabled again (where asked), the results box given is written
// to the daily log (unless logging is disabled by then), and the run is no longer counted;
// after the last run, what the context holds for that moment runs.
enum class MainButtonsAtStart { Leave, Disable, DisableKeepingCancel };

struct RunStart {
    MainButtonsAtStart buttons = MainButtonsAtStart::Leave;
    bool *running = nullptr; // the window's own flag, true while the run lives
    bool clearFlags = true;
};

class RunGuard {
public:
    explicit RunGuard(DiagnosticsContext &context, RunStart start = {});
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;
    ~RunGuard();

    void enableMainButtonsAtEnd(bool enable = true) { m_enableAtEnd = enable; }
    void logAtEnd(const ResultsBox &box) { m_log = &box; }
    void logNothing() { m_log = nullptr; }
    void atEnd(std::function<void()> step) { m_atEnd = std::move(step); }

private:
    DiagnosticsContext &m_context;
    bool *m_running;
    bool m_enableAtEnd = false;
    const ResultsBox *m_log = nullptr;
    std::function<void()> m_atEnd;
};

} // namespace diagnostics
