#include "venuebook/formparts/FormMessages.h"

#include <QGuiApplication>

namespace venuebook::formparts {

platform::Prompter::Answer tell(platform::Prompter &prompter, const QString &text, platform::Prompter::Buttons buttons,
                                platform::Prompter::Icon icon)
{
    return prompter.message(text, buttons, icon, QGuiApplication::applicationDisplayName());
}

void tellEach(platform::Prompter &prompter, const QStringList &texts)
{
    for (const QString &text : texts)
        tell(prompter, text);
}

} // namespace venuebook::formparts
