#include "venuebook/app/FillInVariableDialogs.h"

#include "venuebook/app/FillInVariableDialog.h"

namespace venuebook::app {

std::optional<venuebook::job::FillInAnswer> FillInVariableDialogs::ask(const venuebook::job::FillInQuestion &question)
{
    FillInVariableDialog dialog(question, &m_mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

} // namespace venuebook::app
