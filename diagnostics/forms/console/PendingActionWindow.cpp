#include "diagnostics/forms/console/PendingActionWindow.h"
#include "diagnostics/actions/PendingRequests.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

PendingActionWindow::PendingActionWindow(DiagnosticsContext &context, const QString &formName, const QString &caption,
                                         QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(formName);
    setWindowTitle(caption);
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    const QString text = caption + QStringLiteral(" is not available yet in this version of Diagnostics.");
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblNotAvailable"));
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (ResultsBox *box = m_context.mainResults)
        box->append("\r\n" + text.toLatin1() + "\r\n");
}

void PendingActionWindow::done(int result)
{
    ClearPendingRequests(m_context.globals);
    QDialog::done(result);
    m_context.EnableMainButtons();
}

} // namespace diagnostics::forms
