#pragma once

#include "mimicor/display/DisplayProfile.h"
#include "mimicor/display/MimicorIni.h"
#include "mimicor/display/SimulatorCommandLine.h"

#include <QString>

namespace mimicor::display {

// What the simulator will do, from its command line and mimicor.ini: which window class it
// registers and looks for, whether the link bar shows, the display it opens with, the zoom and
// the clock.
struct SimulatorStart {
    // A simulator the user starts.
    static constexpr char UserWindowClass[] = "MimicorWnd";
    // The one the communications manager starts and hands its jobs to.
    static constexpr char ManagerWindowClass[] = "KTRMimicorWnd";
    static constexpr int LinkBarHeight = 20;

    QString windowClass;
    bool linkBar = true;
    DisplayProfile display;
    int zoom = MimicorIni::DefaultZoom;
    bool clock24 = false;

    int linkBarHeight() const { return linkBar ? LinkBarHeight : 0; }
    // Only the manager's simulator receives its jobs; a user-started one never answers it.
    bool startedForManager() const { return windowClass == QLatin1String(ManagerWindowClass); }

    static SimulatorStart plan(const SimulatorCommandLine &line, const MimicorIni::Reading &ini);

    // The display from the command line, each missing item from its default.
    static DisplayProfile commandLineDisplay(const SimulatorCommandLine &line);
    // The command line's display when it names a title or cmdInfo is empty, else cmdInfo's;
    // never smaller than one dot, one row and one colour.
    static DisplayProfile chooseDisplay(const SimulatorCommandLine &line, const QByteArray &cmdInfo);
};

// The display a running simulator is told to change to: a NUL-terminated display line.
DisplayProfile reconfigureDisplay(QByteArrayView data);
QByteArray reconfigureData(const DisplayProfile &profile);

} // namespace mimicor::display
