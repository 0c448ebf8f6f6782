#include "kickstand/setup/SetupFailure.h"

#include "platform/Prompter.h"

namespace kickstand::setup {

void reportFailure(platform::Prompter &prompter, const QString &step, const SetupFailure &failure,
                   const QString &closing)
{
    QString text = QString::number(failure.number) + QStringLiteral("\r\n") + failure.description;
    if (!closing.isEmpty())
        text += QStringLiteral("\r\n") + closing;
    prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Information,
                     QString::fromLatin1(WizardTitle) + QStringLiteral(" - ") + step);
}

} // namespace kickstand::setup
