#pragma once

#include "mimicor/display/DisplayCapabilities.h"

#include <array>
#include <functional>

class QRandomGenerator;

namespace platform {
class Clock;
}
namespace mimicor {
class SignStores;
}
namespace mimicor::display {
class AutomodeList;
}
namespace mimicor::screen {
class FrameBuffer;
class SignScreen;
} // namespace mimicor::screen

namespace mimicor::engine {

// What pages are built from and drawn into; the same for every page of a display.
struct BuildEnvironment {
    display::DisplayCapabilities capabilities;
    int columns = 1;
    SignStores *stores = nullptr;
    display::AutomodeList *automodes = nullptr;
    QRandomGenerator *random = nullptr;
    const platform::Clock *clock = nullptr;
    std::function<bool()> clock24;
    screen::FrameBuffer *buffer = nullptr;
    screen::SignScreen *screen = nullptr;
    std::array<quint16, 9> colorTable{};
    // The one height of every line of a character sign; 0 on other displays.
    int characterLineHeight = 0;
};

// What a display of these capabilities needs.
BuildEnvironment MakeBuildEnvironment(const display::DisplayCapabilities &capabilities, int columns);

} // namespace mimicor::engine
