#pragma once

#include "platform/Prompter.h"

#include <QGuiApplication>

namespace suite::password::forms {

// The password dialogs' complaints: a plain box with the program's name, no icon.
inline void showPasswordMessage(platform::Prompter &prompter, const QString &text,
                                platform::Prompter::Icon icon = platform::Prompter::Icon::None)
{
    prompter.message(text, platform::Prompter::Buttons::Ok, icon, QGuiApplication::applicationDisplayName());
}

} // namespace suite::password::forms
