#pragma once

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/IcmpSocket.h"
#include "diagnostics/link/SignLink.h"

#include <functional>
#include <memory>

namespace platform {
class Clock;
class Prompter;
class SettingsStore;
} // namespace platform

namespace diagnostics {

class ResultsBox;

// What a run needs of the main window's buttons.
class MainButtons {
public:
    virtual ~MainButtons() = default;
    virtual void DisableMainButtons(bool keepCancel) = 0;
    // Re-enables the buttons for the chosen transport.
    virtual void EnableMainButtons() = 0;
};

// Everything Diagnostics shares for one run of the program: the outside things (the user,
// the clock, the settings store), the shared variables, the link objects and the address
// selection. The start-up owns it and hands it to the windows, which hand it to the engines;
// nothing else holds program state.
class DiagnosticsContext {
public:
    DiagnosticsContext(platform::Prompter &prompter, platform::Clock &clock, platform::SettingsStore &settings);
    DiagnosticsContext(const DiagnosticsContext &) = delete;
    DiagnosticsContext &operator=(const DiagnosticsContext &) = delete;
    ~DiagnosticsContext();

    platform::Prompter &prompter;
    platform::Clock &clock;
    platform::SettingsStore &settings;

    Globals globals;
    AddressSelection addresses;
    AddressDialogState addressDialog;
    SignLink link;

    // The ICMP sockets a ping opens.
    std::unique_ptr<IcmpSocketFactory> icmpSockets = std::make_unique<SystemIcmpSockets>();

    // The main window, while it is there: its results box, its "Disable Logging" box and its
    // buttons. Without a window, nothing is shown or ticked.
    ResultsBox *mainResults = nullptr;
    std::function<void()> tickDisableLog;
    MainButtons *mainButtons = nullptr;

    // The main window's buttons back for the chosen transport, when there is a window.
    void EnableMainButtons()
    {
        if (mainButtons)
            mainButtons->EnableMainButtons();
    }

    // The addresses an action walks: the selection with gNumberOfAdrs as its count.
    QList<QByteArray> addressWalk(AddressSelection::Kind kind) const
    {
        return addresses.walk(kind, globals.gNumberOfAdrs);
    }

    // The runs going on (see RunGuard), and what is to happen once the last has ended.
    int runningRuns() const { return m_runningRuns; }
    void whenRunsEnd(std::function<void()> then) { m_whenRunsEnd = std::move(then); }

private:
    friend class RunGuard;
    int m_runningRuns = 0;
    std::function<void()> m_whenRunsEnd;
};

} // namespace diagnostics
