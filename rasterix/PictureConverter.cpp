#include "rasterix/PictureConverter.h"

#include "rasterix/AnimationFrames.h"
#include "rasterix/Canvas.h"
#include "rasterix/DecodePicture.h"
#include "rasterix/GifBlocks.h"
#include "rasterix/PictureLimits.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QFileInfo>

#include <optional>
#include <variant>

namespace rasterix {

namespace {

// The largest picture file read.
constexpr qint64 PictureSizeLimit = 256 * 1024 * 1024;

std::variant<QByteArray, ConverterError> readPicture(const QString &path)
{
    try {
        return platform::RegularFile::read(path, PictureSizeLimit);
    } catch (const platform::RunTimeError &error) {
        return error.number() == platform::RunTimeError::OutOfMemory ? MemoryAllocationFailed : UnableToOpenFile;
    }
}

// Writes the canvas as the next frame file of the picture; the picture itself is never
// overwritten, should it be named like one of its frames.
class FrameWriter {
public:
    FrameWriter(const QString &picturePath, FrameMode mode) : m_picturePath(picturePath), m_mode(mode) {}

    ConverterError write(const QImage &canvas, int delay)
    {
        const QString path = frameFilePath(m_picturePath, m_index);
        if (isPicture(path))
            return CreateOutputFileFailed;
        const ConverterError written = writeFrameFile(path, canvas, m_mode, delay);
        if (written == Converted)
            ++m_index;
        return written;
    }

private:
    bool isPicture(const QString &path) const
    {
        const QFileInfo frame(path);
        const QFileInfo picture(m_picturePath);
        return frame.absoluteFilePath() == picture.absoluteFilePath()
            || (frame.exists() && frame.canonicalFilePath() == picture.canonicalFilePath());
    }

    QString m_picturePath;
    FrameMode m_mode;
    int m_index = 0;
};

// The tenths of a second a frame of an animation is shown: the GIF's hundredths, and a tenth
// for the short delays browsers raise.
int frameDelay(int hundredths)
{
    return hundredths < 11 ? 1 : hundredths / 10;
}

ConverterError writeSinglePicture(QImage picture, int width, int height, QRgb background, FrameWriter &writer)
{
    // A picture of the canvas's size over black, or without transparent parts, is its own
    // canvas: no second full-size copy is drawn.
    if (picture.size() == QSize(width, height) && (background == qRgb(0, 0, 0) || !picture.hasAlphaChannel())
        && becomeCanvasOnBlack(picture))
        return writer.write(picture, 0);
    std::optional<QImage> canvas = makeCanvas(width, height, background);
    if (!canvas)
        return OutputContainerFailed;
    if (!drawStretched(*canvas, picture))
        return ExtractFramePixelsFailed;
    return writer.write(*canvas, 0);
}

ConverterError writeAnimation(AnimationFrames &frames, const GifLayout &layout, FrameWriter &writer)
{
    std::optional<QImage> canvas = makeCanvas(layout.width, layout.height, frames.background());
    if (!canvas)
        return OutputContainerFailed;
    while (std::optional<AnimationFrame> frame = frames.next()) {
        const QPoint at(frame->left, frame->top);
        // Only the part of a frame within the canvas is drawn, saved or cleared.
        const QRect visible = QRect(at, frame->image.size()) & canvas->rect();
        const QImage saved = frame->disposal == 3 ? canvas->copy(visible) : QImage();
        drawOver(*canvas, frame->image, at);
        if (const ConverterError written = writer.write(*canvas, frameDelay(frame->delay)))
            return written;
        if (frame->disposal == 2)
            fillArea(*canvas, visible, frames.background());
        else if (frame->disposal == 3)
            restoreArea(*canvas, saved, visible.topLeft());
    }
    return Converted;
}

ConverterError convertGif(const QByteArray &bytes, FrameWriter &writer)
{
    const GifLayout layout = walkGif(bytes);
    if (layout.images.isEmpty())
        return GifEmpty;
    // Refused before any image is decoded: the canvas, or what all its frames would write, is
    // more than the converter takes on.
    if (!withinLimits(layout.width, layout.height, layout.images.size()))
        return OutputContainerFailed;
    if (layout.images.size() == 1) {
        QImage picture = decodePicture(bytes).image;
        if (picture.isNull())
            return LoadGifFailed;
        return writeSinglePicture(std::move(picture), layout.width, layout.height, layout.background, writer);
    }
    AnimationFrames frames(bytes, layout);
    switch (frames.loadable()) {
    case AnimationFrames::None:
        return LoadAnimatedGifFailed;
    case AnimationFrames::One:
        // Neither a single picture nor an animation: there is no picture to draw.
        if (!makeCanvas(layout.width, layout.height, frames.background()))
            return OutputContainerFailed;
        return ExtractFramePixelsFailed;
    case AnimationFrames::Several:
        break;
    }
    return writeAnimation(frames, layout, writer);
}

} // namespace

ConverterError convertPicture(const QString &picturePath, FrameMode mode)
{
    std::variant<QByteArray, ConverterError> read = readPicture(picturePath);
    if (const ConverterError *failed = std::get_if<ConverterError>(&read))
        return *failed;
    const QByteArray &bytes = std::get<QByteArray>(read);

    FrameWriter writer(picturePath, mode);
    if (startsAsGif(bytes))
        return convertGif(bytes, writer);

    DecodedPicture decoded = decodePicture(bytes);
    if (decoded.tooLarge)
        return OutputContainerFailed;
    if (decoded.image.isNull())
        return LoadPictureFailed;
    // Pixel sizes are the picture's own, as on a screen of 96 dots per inch; transparent
    // parts show black. A reader that could not tell the size first is held to it now.
    const QSize size = decoded.image.size();
    if (!fitsOneCanvas(size.width(), size.height()))
        return OutputContainerFailed;
    return writeSinglePicture(std::move(decoded.image), size.width(), size.height(), qRgb(0, 0, 0), writer);
}

} // namespace rasterix
