#include "diagnostics/forms/widgets/ActionWindow.h"
#include "diagnostics/forms/widgets/MainWindowHooks.h"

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
