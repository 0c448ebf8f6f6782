#include "diagnostics/link/InformationBox.h"

#include "platform/Prompter.h"

namespace diagnostics {

void ShowInformation(platform::Prompter &prompter, const QString &text)
{
    prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Information,
                     QStringLiteral("Diagnostics"));
}

} // namespace diagnostics
