#include "mimicor/window/ZoomFit.h"

#include "mimicor/screen/SignScreen.h"

#include <algorithm>

namespace mimicor::window {

ZoomFit ZoomFit::fit(int columns, int rows, int zoom, QSize room, int linkBarHeight)
{
    const qint64 wide = std::max(1, columns);
    const qint64 high = std::max(1, rows);
    const qint64 asked = std::max(0, zoom);
    // The largest cell that fits each way; at zoom 0 the window is used whatever its size.
    const qint64 widest = qint64(room.width()) / wide - 1;
    const qint64 highest = (qint64(room.height()) - linkBarHeight) / high - 1;
    const int onScreen = int(std::max<qint64>(0, std::min({asked, widest, highest})));
    const int inMemory = screen::SignScreen::FitZoom(int(wide), int(high), onScreen);
    return {inMemory, inMemory < asked};
}

QSize ZoomFit::clientSize(int columns, int rows, int zoom, int linkBarHeight)
{
    const int cell = std::max(0, zoom) + 1;
    return QSize(std::max(1, columns) * cell, std::max(1, rows) * cell + linkBarHeight);
}

} // namespace mimicor::window
