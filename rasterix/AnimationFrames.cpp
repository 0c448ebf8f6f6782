#include "rasterix/AnimationFrames.h"

#include "rasterix/DecodePicture.h"
#include "rasterix/FrameGif.h"

#include <algorithm>
#include <utility>

namespace rasterix {

AnimationFrames::AnimationFrames(const QByteArray &bytes, GifLayout layout)
    : m_bytes(bytes), m_layout(std::move(layout)), m_background(m_layout.background)
{
    if (std::any_of(m_layout.images.cbegin(), m_layout.images.cend(),
                    [](const GifImage &image) { return image.transparent; }))
        m_background = qRgb(0, 0, 0);
}

AnimationFrames::Loadable AnimationFrames::loadable()
{
    while (m_ahead.size() < 2) {
        std::optional<AnimationFrame> frame = loadNext();
        if (!frame)
            break;
        m_ahead.append(std::move(*frame));
    }
    return m_ahead.isEmpty() ? None : m_ahead.size() == 1 ? One : Several;
}

std::optional<AnimationFrame> AnimationFrames::next()
{
    if (!m_ahead.isEmpty())
        return m_ahead.takeFirst();
    return loadNext();
}

std::optional<AnimationFrame> AnimationFrames::loadNext()
{
    while (m_nextImage < m_layout.images.size()) {
        const GifImage &image = m_layout.images.at(m_nextImage++);
        QImage pixels = decodePicture(frameGif(m_bytes, m_layout, image), "gif").image;
        if (!pixels.isNull())
            return AnimationFrame{std::move(pixels), image.left, image.top, image.delay, image.disposal};
    }
    return std::nullopt;
}

} // namespace rasterix
