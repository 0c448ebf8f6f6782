#pragma once

#include "rasterix/GifBlocks.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <optional>

namespace rasterix {

// One loaded image of an animated GIF: its own pixels and where and how it is shown.
struct AnimationFrame {
    QImage image;
    int left = 0;
    int top = 0;
    int delay = 0;    // hundredths of a second
    int disposal = 0; // 0-7
};

// The images of a GIF of several, each loaded from a GIF of its own; an image that does not
// load is left out. Loaded one at a time as they are taken, so that a long animation never
// holds more than two frames.
class AnimationFrames {
public:
    enum Loadable { None, One, Several };

    AnimationFrames(const QByteArray &bytes, GifLayout layout);

    // Black when any image has a transparent colour, so that the animation is composited on
    // black; else the table's background colour.
    QRgb background() const { return m_background; }

    // Whether none, one, or two or more of the images load.
    Loadable loadable();

    // The next loaded frame, in file order.
    std::optional<AnimationFrame> next();

private:
    std::optional<AnimationFrame> loadNext();

    QByteArray m_bytes;
    GifLayout m_layout;
    QRgb m_background;
    qsizetype m_nextImage = 0;
    QList<AnimationFrame> m_ahead;
};

} // namespace rasterix
