#pragma once

#include "diagnostics/link/RunGuard.h"

#include <QDialog>

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// A window an action button of the main window opens. While its run is going it will not
// close: a close (the close box, Escape, Exit) asks the run to stop instead. When it does
// close it gives the main window its buttons back, once.
class ActionWindow : public QDialog {
    Q_OBJECT
public:
    ActionWindow(DiagnosticsContext &context, QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }

    void done(int result) override;
    void reject() override;

protected:
    // How a run of this window starts: while the run's guard lives the window is running.
    RunStart windowRun(RunStart start = {})
    {
        start.running = &m_running;
        return start;
    }
    // For a window whose running part is narrower than its run.
    void setRunning(bool running) { m_running = running; }
    void closeEvent(QCloseEvent *event) override;

    DiagnosticsContext &m_context;

private:
    bool m_running = false;
    bool m_closed = false;
};

} // namespace diagnostics::forms
