#include "venuebook/app/FramePlacement.h"

namespace venuebook::app::FramePlacement {

namespace {

FrameShow::Mode requestedMode(platform::ShowState requested)
{
    return requested == platform::ShowState::MinimizedNoActivate ? FrameShow::Mode::MinimizedNoActivate
                                                                  : FrameShow::Mode::Normal;
}

FrameShow::Mode modeOf(int showState)
{
    switch (showState) {
    case ShowMaximized: return FrameShow::Mode::Maximized;
    case ShowMinimize: return FrameShow::Mode::Minimized;
    case ShowMinNoActive: return FrameShow::Mode::MinimizedNoActivate;
    // A hidden window could never be reached again: every other state shows it normal.
    default: return FrameShow::Mode::Normal;
    }
}

} // namespace

FrameShow atStart(const std::optional<suite::profile::WindowPlacement> &stored, platform::ShowState requested,
                  QSize screen)
{
    if (!stored)
        return {requestedMode(requested), std::nullopt};
    int showState = requested == platform::ShowState::MinimizedNoActivate ? ShowMinNoActive : stored->showState;
    if (showState == ShowMinimized)
        showState = ShowRestore;
    const QRect normal(QPoint(stored->normalLeft, stored->normalTop),
                       QSize(stored->normalRight - stored->normalLeft, stored->normalBottom - stored->normalTop));
    if (!normal.intersects(QRect(QPoint(0, 0), screen)))
        return {requestedMode(requested), std::nullopt};
    return {modeOf(showState), normal};
}

suite::profile::WindowPlacement of(Qt::WindowStates state, const QRect &normal)
{
    return suite::profile::WindowPlacement::of(state.testFlag(Qt::WindowMinimized),
                                               state.testFlag(Qt::WindowMaximized), normal);
}

} // namespace venuebook::app::FramePlacement
