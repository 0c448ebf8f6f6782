#pragma once

#include <QDialog>

namespace diagnostics::forms {

// A window an action button of the main window opens. While its run is going it will not
// close: a close (the close box, Escape, Exit) asks the run to stop instead. When it does
// close it gives the main window its buttons back, once.
class ActionWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool isRunning() const { return m_running; }

    void done(int result) override;
    void reject() override;

protected:
    void setRunning(bool running) { m_running = running; }
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_running = false;
    bool m_closed = false;
};

} // namespace diagnostics::forms
