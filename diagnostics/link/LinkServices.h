#pragma once

#include <functional>

namespace platform {
class Clock;
class Prompter;
class SettingsStore;
} // namespace platform

namespace diagnostics {

class ResultsBox;

// The outside things every routine of the link layer reaches: the user (message boxes),
// the clock, the settings store, and the results boxes of the windows that are open.
// The main window fills it at start-up; tests fill it with scripted stand-ins.
struct LinkServices {
    platform::Prompter *prompter = nullptr;
    platform::Clock *clock = nullptr;
    platform::SettingsStore *settings = nullptr;
    ResultsBox *mainResults = nullptr; // the main window's results box
    ResultsBox *readResults = nullptr; // the information reader's results box, while it is open
    std::function<void()> tickDisableLog; // ticks the main window's "Disable Logging" box
};

LinkServices &services();

} // namespace diagnostics
