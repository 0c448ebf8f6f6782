#include "diagnostics/link/forms/ActionWindow.h"
#include "diagnostics/link/forms/MainWindowHooks.h"

#include "diagnostics/link/Globals.h"

#include <QCloseEvent>

namespace diagnostics::forms {

void ActionWindow::done(int result)
{
    if (m_running) {
        gCancelFlag = true;
        return;
    }
    QDialog::done(result);
    if (!m_closed) {
        m_closed = true;
        EnableMainButtons();
    }
}

void ActionWindow::reject()
{
    if (m_running) {
        gCancelFlag = true;
        return;
    }
    QDialog::reject();
}

void ActionWindow::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        gCancelFlag = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace diagnostics::forms
