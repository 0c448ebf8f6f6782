#pragma once

#include <functional>

// What the windows that the main window opens need of it, without knowing the window.
namespace diagnostics::forms {

// Re-enables the main window's buttons for the chosen transport; every action window runs it
// when it closes.
void EnableMainButtons();
void setEnableMainButtons(std::function<void()> enable);

} // namespace diagnostics::forms
