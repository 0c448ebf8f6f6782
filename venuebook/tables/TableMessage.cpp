#include "venuebook/tables/TableMessage.h"

#include "platform/Prompter.h"

#include <QGuiApplication>

namespace venuebook::tables {

void tell(platform::Prompter &prompter, const QString &text)
{
    prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                     QGuiApplication::applicationDisplayName());
}

} // namespace venuebook::tables
