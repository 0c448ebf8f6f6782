#pragma once

#include "mimicor/display/DisplayCapabilities.h"
#include "mimicor/reader/ReplaceHandshake.h"
#include "mimicor/screen/FontSet.h"

#include <functional>
#include <memory>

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
class SignScreen;
}

namespace mimicor::engine {

// What a display engine is made from. Everything it points to outlives the engine.
struct EngineSetup {
    screen::SignScreen *screen = nullptr;
    SignStores *stores = nullptr;
    display::AutomodeList *automodes = nullptr;
    int columns = 120;
    display::DisplayCapabilities capabilities; // rows, colour count and the capability words
    screen::FontSet::Loader fonts;             // the built-in fonts in the program
    platform::Clock *clock = nullptr;          // the worker's period and the fields' time
    std::function<bool()> clock24;             // the window's 24-hour clock setting
    // Called on the engine's thread after a tick changed pixels or the frame shown, with the
    // milliseconds to its next tick; the window takes the screen's changed rectangle and
    // repaints it on its own thread.
    std::function<void(int nextTickMs)> screenChanged;
    // Where random colours come from; none: the engine's own generator, seeded from the clock
    // when its thread starts.
    QRandomGenerator *random = nullptr;
};

// Makes the simulated sign move: on its own thread it ticks every 10 ms, builds pages from the
// first stored text file and steps their effects, drawing into the screen under its lock.
// Ticks that would only count (a page held, the pause between two moves) are slept through
// and passed in one go. The window thread hands it new data through the reset handshake.
class DisplayEngine : public ReplaceHandshake {
public:
    static constexpr int PeriodMs = 10;

    explicit DisplayEngine(const EngineSetup &setup);
    // Stops the thread first.
    ~DisplayEngine() override;

    void start();
    void stop();
    bool isRunning() const;

    // Window thread: parks the engine with its display cleared; returns once it is parked.
    void requestReset() override;
    // Window thread: lets a parked engine start a new pass.
    void resumeEngine() override;

    // The work of one period; tests call it directly with the thread not started.
    void tick();
    // The thread's work: passes `quietPassed` of the quiet ticks the call before announced,
    // ticks once, and returns how many of the ticks that follow would change nothing shown.
    int work(int quietPassed);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace mimicor::engine
