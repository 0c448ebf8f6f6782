#pragma once

#include "mimicor/display/AutomodeList.h"
#include "mimicor/display/DisplayProfile.h"
#include "mimicor/display/GatedSelection.h"
#include "mimicor/engine/DisplayEngine.h"
#include "mimicor/reader/ReplaceHandshake.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/reader/SimulatorReceiver.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/screen/SignScreen.h"

#include <functional>
#include <memory>

namespace platform {
class Clock;
}

namespace mimicor::window {

// The simulated sign behind the sign window: the files and pictures it has received, the
// automode list and code selection of its display, its screen and the display engine that
// draws into it. It lives as long as the window; the screen and the engine are made again
// for every display, size and zoom.
class SignDisplay final : private ReplaceHandshake {
public:
    // Makes a running engine from its setup; tests put a stand-in behind it.
    using EngineFactory = std::function<std::unique_ptr<ReplaceHandshake>(const engine::EngineSetup &)>;
    static std::unique_ptr<ReplaceHandshake> startDisplayEngine(const engine::EngineSetup &setup);

    struct Setup {
        EngineFactory engines = startDisplayEngine;
        screen::FontSet::Loader fonts;
        platform::Clock *clock = nullptr;
        std::function<bool()> clock24;
        // On the engine's thread, after it changed pixels of the screen.
        std::function<void(int nextTickMs)> screenChanged;
    };

    // Until it is first started, the display's capabilities are the simulator's defaults.
    explicit SignDisplay(Setup setup);
    ~SignDisplay() override;

    // Shows `display` at `zoom`: the automode list and the code selection follow its
    // capability words, the stored files are parsed again with them, and a new engine runs
    // on a new screen.
    void start(const display::DisplayProfile &display, int zoom);
    // Destroys the engine; the screen keeps its last picture.
    void stop();
    bool isRunning() const { return m_engine != nullptr; }

    // A replace or an add of job data.
    SimulatorReceiver::Result onCopyData(qint32 kind, QByteArrayView data);

    const screen::SignScreen *screen() const { return m_screen.get(); }
    // The pixels the engine changed since the last call; empty without a screen.
    QRect takeChanged() { return m_screen ? m_screen->takeChanged() : QRect(); }
    SignStores &stores() { return m_stores; }
    const display::AutomodeList &automodes() const { return m_automodes; }

private:
    // A replace parks the engine with the automode list back at its start.
    void requestReset() override;
    void resumeEngine() override;

    Setup m_setup;
    SignStores m_stores;
    display::AutomodeList m_automodes;
    display::GatedSelection m_selection;
    SimulatorReceiver m_receiver;
    std::unique_ptr<screen::SignScreen> m_screen;
    std::unique_ptr<ReplaceHandshake> m_engine;
};

} // namespace mimicor::window
