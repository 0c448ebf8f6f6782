#include "diagnostics/forms/console/PendingActionWindow.h"
#include "diagnostics/forms/widgets/MainWindowHooks.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

PendingActionWindow::PendingActionWindow(const QString &formName, const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    gCancelFlag = false;
    gComPortError = false;
    const QString text = caption + QStringLiteral(" is not available yet in this version of Diagnostics.");
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblNotAvailable"));
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (ResultsBox *box = services().mainResults)
        box->append("\r\n" + text.toLatin1() + "\r\n");
}

void PendingActionWindow::done(int result)
{
    gPendingBeep = false;
    gPendingClearMemory = false;
    gPendingReset = false;
    gPendingDetermineModel = false;
    QDialog::done(result);
    EnableMainButtons();
}

} // namespace diagnostics::forms
