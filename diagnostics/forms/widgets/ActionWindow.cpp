#include "diagnostics/forms/widgets/ActionWindow.h"

#include "diagnostics/link/DiagnosticsContext.h"

#include <QCloseEvent>

namespace diagnostics::forms {

ActionWindow::ActionWindow(DiagnosticsContext &context, QWidget *parent) : QDialog(parent), m_context(context) {}

void ActionWindow::done(int result)
{
    if (m_running) {
        m_context.globals.gCancelFlag = true;
        return;
    }
    QDialog::done(result);
    if (!m_closed) {
        m_closed = true;
        m_context.EnableMainButtons();
    }
}

void ActionWindow::reject()
{
    if (m_running) {
        m_context.globals.gCancelFlag = true;
        return;
    }
    QDialog::reject();
}

void ActionWindow::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        m_context.globals.gCancelFlag = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace diagnostics::forms
