#pragma once

#include "platform/SingleInstanceClaim.h"
#include "mimicor/display/MimicorIni.h"
#include "mimicor/display/SimulatorStart.h"
#include "mimicor/window/SignWindow.h"

#include "platform/Clock.h"
#include "platform/widgets/QtPrompter.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace mimicor::app {

// The running simulator, made once at start-up: its profile, command line and services, the
// claim on its window class and the sign window that answers the class's messages.
class SimulatorApp {
public:
    static constexpr char LinkAddressKey[] = "LinkAddress";

    struct Setup {
        QStringList arguments;   // the command line, without the program's name
        QString profilePath;     // empty: mimicor.ini in the install folder
        window::SignDisplay::EngineFactory engines = window::SignDisplay::startDisplayEngine;
        std::function<QSize()> fullScreenClient; // empty: the primary screen's
        platform::Prompter *prompter = nullptr;  // empty: the real dialogs
    };

    enum class Outcome {
        Running,        // the window is up: run the event loop
        BroughtForward, // a simulator of this class was running and came forward: end
        Failed,         // errorString() says why: end
    };

    explicit SimulatorApp(Setup setup);
    ~SimulatorApp();

    // The parameters of the raw argument vector (without the program's name), read before the
    // application object is made: the toolkit takes its own keys from the vector then, and on
    // X11 "-title <text>" is one of them.
    static QStringList commandLine(int argc, const char *const *argv);

    Outcome start();

    const display::SimulatorStart &plan() const { return m_plan; }
    window::SignWindow *window() const { return m_window.get(); }
    platform::InstanceChannel *channel() const { return m_instance ? m_instance->channel() : nullptr; }
    display::MimicorIni &ini() { return m_ini; }
    QString errorString() const { return m_error; }

private:
    window::LinkSettings linkSettings(const display::SimulatorCommandLine &line) const;
    void answer(qint32 kind, const QByteArray &data, qint32 &reply);
    void show();

    Setup m_setup;
    display::MimicorIni m_ini;
    platform::SystemClock m_clock;
    platform::QtPrompter m_dialogs;
    platform::Prompter *m_prompter;
    display::SimulatorStart m_plan;
    std::unique_ptr<platform::SingleInstanceClaim> m_instance;
    std::unique_ptr<window::SignWindow> m_window;
    QString m_error;
};

} // namespace mimicor::app
