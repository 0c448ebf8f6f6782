#pragma once

#include "platform/Prompter.h"

#include <QStringList>

namespace venuebook::formparts {

// A box of the site manager's dialogs: a warning with OK unless said otherwise, titled with the
// program's name.
platform::Prompter::Answer tell(platform::Prompter &prompter, const QString &text,
                                platform::Prompter::Buttons buttons = platform::Prompter::Buttons::Ok,
                                platform::Prompter::Icon icon = platform::Prompter::Icon::Exclamation);

// Each text in a box of its own, in order.
void tellEach(platform::Prompter &prompter, const QStringList &texts);

} // namespace venuebook::formparts
