#pragma once

#include "suite/profile/WindowPlacement.h"

#include "platform/ProgramLauncher.h"

#include <QRect>
#include <QSize>

#include <optional>

namespace venuebook::app {

// How the main window first shows: as a state, and at the normal rectangle of the stored
// placement when that is used.
struct FrameShow {
    enum class Mode { Normal, Maximized, Minimized, MinimizedNoActivate };
    Mode mode = Mode::Normal;
    std::optional<QRect> normal;
    friend bool operator==(const FrameShow &, const FrameShow &) = default;
};

namespace FramePlacement {

// The show states a placement keeps.
inline constexpr int ShowNormal = suite::profile::WindowPlacement::ShowNormal;
inline constexpr int ShowMinimized = suite::profile::WindowPlacement::ShowMinimized;
inline constexpr int ShowMaximized = suite::profile::WindowPlacement::ShowMaximized;
inline constexpr int ShowMinimize = 6;
inline constexpr int ShowMinNoActive = 7;
inline constexpr int ShowRestore = 9;

// The first show of the window from the placement kept at the last close (nothing when there
// was none) and the state the program was started with. A start minimised without activation
// keeps that state; a window kept minimised comes back restored; a normal rectangle that does
// not meet the screen (0, 0, `screen`) is not used, and the window shows as started.
FrameShow atStart(const std::optional<suite::profile::WindowPlacement> &stored, platform::ShowState requested,
                  QSize screen);

// The placement to keep of a window in the state, whose normal rectangle is `normal`.
suite::profile::WindowPlacement of(Qt::WindowStates state, const QRect &normal);

} // namespace FramePlacement

} // namespace venuebook::app
