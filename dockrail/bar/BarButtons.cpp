#include "dockrail/bar/BarButtons.h"

namespace dockrail::bar {

QSize barSize()
{
    return {toPixels(BarWidthTwips), toPixels(BarHeightTwips)};
}

QSize buttonSize()
{
    return {toPixels(ButtonWidthTwips), toPixels(ButtonHeightTwips)};
}

const BarButton &button(ButtonId id)
{
    return Buttons[static_cast<std::size_t>(id)];
}

} // namespace dockrail::bar
