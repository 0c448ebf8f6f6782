#include "mimicor/screen/SignScreen.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

namespace mimicor::screen {

namespace {
constexpr quint16 FlashBit = 0x8000;

// Every 5-5-5 pixel as 0xFFRRGGBB, each component's top bits repeated below so that 31 is 255:
// one look-up per pixel when the window paints.
const QList<quint32> &RgbOf555()
{
    static const QList<quint32> table = [] {
        QList<quint32> values(0x8000);
        const auto expand = [](quint32 component) { return (component << 3) | (component >> 2); };
        for (quint32 pixel = 0; pixel < 0x8000; ++pixel)
            values[pixel] = 0xFF000000u | (expand((pixel >> 10) & 31) << 16) | (expand((pixel >> 5) & 31) << 8) |
                            expand(pixel & 31);
        return values;
    }();
    return table;
}
}

int SignScreen::FitZoom(int columns, int rows, int zoom)
{
    const qint64 padded = FrameBuffer::PaddedWidth(columns);
    const qint64 high = qMax(1, rows);
    int z = qMax(0, zoom);
    while (z > 0 && 2 * 2 * padded * (z + 1) * high * (z + 1) > FrameMemoryLimit)
        --z;
    return z;
}

SignScreen::SignScreen(int columns, int rows, int zoom, int frameHeight)
    : m_columns(qMax(1, columns)), m_padded(FrameBuffer::PaddedWidth(columns)), m_rows(qMax(1, rows)),
      m_mask(FitZoom(columns, rows, zoom))
{
    const int cell = m_mask.cellSize();
    m_frameHeight = qMax(frameHeight, m_rows * cell);
    if (2LL * 2 * m_padded * cell * m_frameHeight > FrameMemoryLimit)
        m_frameHeight = m_rows * cell;
    for (QImage &image : m_frames) {
        image = QImage(m_padded * cell, m_frameHeight, QImage::Format_RGB555);
        image.fill(Qt::black);
    }
}

QRect SignScreen::dotsToPixels(const QRect &dots) const
{
    const int cell = m_mask.cellSize();
    return QRect(dots.x() * cell, dots.y() * cell, dots.width() * cell, dots.height() * cell);
}

void SignScreen::drawDot(quint16 *cellTopLeft, qsizetype pixelStride, quint16 color) const
{
    // The pixels outside the dot's runs are black from the start and never drawn.
    const LedDotMask::Run *run = m_mask.runs().constData();
    const qsizetype rows = m_mask.runs().size();
    for (qsizetype row = 0; row < rows; ++row, ++run) {
        if (run->length != 0)
            std::fill_n(cellTopLeft + row * pixelStride + run->start, run->length, color);
    }
}

QRect SignScreen::draw(int x, int y, int w, int h, const quint16 *source, int sourceStride,
                       int sourceX, int sourceY)
{
    if (!source)
        return {};
    const QRect wanted = QRect(x, y, w, h).intersected(QRect(0, 0, m_padded, m_rows));
    if (wanted.isEmpty())
        return {};
    const int cell = m_mask.cellSize();
    QMutexLocker locker(&m_lock);
    bool anyFlashing = false;
    for (int row = wanted.top(); row <= wanted.bottom() && !anyFlashing; ++row) {
        const quint16 *from = source + qsizetype(sourceY + row - y) * sourceStride + (sourceX - x);
        for (int column = wanted.left(); column <= wanted.right(); ++column) {
            if (from[column] & FlashBit) {
                anyFlashing = true;
                break;
            }
        }
    }
    if (anyFlashing)
        m_framesDiffer = true;
    else if (wanted == QRect(0, 0, m_padded, m_rows))
        m_framesDiffer = false;
    // Only the dots that now look different are to be painted again: a page drawn whole for one
    // new column repaints that column alone.
    QRect changedDots;
    const auto noteChange = [&changedDots](int column, int row) {
        changedDots = changedDots.united(QRect(column, row, 1, 1));
    };
    if (cell == 1) {
        // One pixel per LED: straight along the scan lines.
        for (int row = wanted.top(); row <= wanted.bottom(); ++row) {
            const quint16 *from = source + qsizetype(sourceY + row - y) * sourceStride + (sourceX - x);
            quint16 *lit = reinterpret_cast<quint16 *>(m_frames[0].scanLine(row));
            quint16 *flashed = reinterpret_cast<quint16 *>(m_frames[1].scanLine(row));
            for (int column = wanted.left(); column <= wanted.right(); ++column) {
                const quint16 dot = from[column];
                const quint16 shown = dot & ~FlashBit;
                const quint16 flashedShown = (dot & FlashBit) ? OffColor : shown;
                if (lit[column] != shown || flashed[column] != flashedShown)
                    noteChange(column, row);
                lit[column] = shown;
                flashed[column] = flashedShown;
            }
        }
    } else {
        const qsizetype stride = m_frames[0].bytesPerLine() / qsizetype(sizeof(quint16));
        quint16 *litBase = reinterpret_cast<quint16 *>(m_frames[0].bits());
        quint16 *flashedBase = reinterpret_cast<quint16 *>(m_frames[1].bits());
        // One pixel of each dot tells the colour the whole dot was drawn in.
        const QPoint inCell = dotPixel();
        const qsizetype probe = qsizetype(inCell.y()) * stride + inCell.x();
        const bool probeLit = m_mask.runs().at(inCell.y()).length != 0;
        for (int row = wanted.top(); row <= wanted.bottom(); ++row) {
            const quint16 *from = source + qsizetype(sourceY + row - y) * sourceStride + (sourceX - x);
            const qsizetype lineStart = qsizetype(row) * cell * stride;
            for (int column = wanted.left(); column <= wanted.right(); ++column) {
                const quint16 dot = from[column];
                const quint16 shown = dot & ~FlashBit;
                const quint16 flashedShown = (dot & FlashBit) ? OffColor : shown;
                const qsizetype at = lineStart + qsizetype(column) * cell;
                if (!probeLit || litBase[at + probe] != shown || flashedBase[at + probe] != flashedShown) {
                    noteChange(column, row);
                    drawDot(litBase + at, stride, shown);
                    drawDot(flashedBase + at, stride, flashedShown);
                }
            }
        }
    }
    if (!changedDots.isEmpty())
        m_changed = m_changed.united(dotsToPixels(changedDots));
    return dotsToPixels(wanted);
}

QRect SignScreen::draw(int x, int y, int w, int h, const FrameBuffer &buffer)
{
    const QRect area = QRect(x, y, w, h).intersected(QRect(0, 0, buffer.width(), buffer.height()));
    if (area.isEmpty())
        return {};
    return draw(area.x(), area.y(), area.width(), area.height(), buffer.dots(), buffer.width(),
                area.x(), area.y());
}

QRect SignScreen::shift(int x, int y, int w, int h, int dx, int dy)
{
    const QRect area = QRect(x, y, w, h).intersected(QRect(0, 0, m_padded, m_rows));
    const QRect from = area.translated(-dx, -dy).intersected(area);
    if (from.isEmpty())
        return {};
    const int cell = m_mask.cellSize();
    const qsizetype pixelsWide = qsizetype(from.width()) * cell;
    const size_t rowBytes = size_t(pixelsWide) * sizeof(quint16);
    const qsizetype toX = qsizetype(from.x() + dx) * cell;
    const qsizetype fromX = qsizetype(from.x()) * cell;
    // Every pixel of a cell follows from its dot's colour, so one scan line through every
    // dot of a row tells whether the row already holds what moves onto it (a blank line of
    // a scrolling page); such a row is neither moved nor painted again.
    const QPoint inCell = dotPixel();
    const bool probeTells = m_mask.runs().at(inCell.y()).length != 0;
    QMutexLocker locker(&m_lock);
    quint16 *const bases[2] = {reinterpret_cast<quint16 *>(m_frames[0].bits()),
                               reinterpret_cast<quint16 *>(m_frames[1].bits())};
    const qsizetype stride = m_frames[0].bytesPerLine() / qsizetype(sizeof(quint16));
    const auto line = [&bases, stride](int frame, int pixelRow, qsizetype pixelX) {
        return bases[frame] + pixelRow * stride + pixelX;
    };
    const auto rowHoldsAlready = [&](int frame, int targetRow, int sourceRow) {
        if (probeTells)
            return std::memcmp(line(frame, targetRow * cell + inCell.y(), toX),
                               line(frame, sourceRow * cell + inCell.y(), fromX), rowBytes) == 0;
        for (int i = 0; i < cell; ++i)
            if (std::memcmp(line(frame, targetRow * cell + i, toX), line(frame, sourceRow * cell + i, fromX),
                            rowBytes) != 0)
                return false;
        return true;
    };
    // Moved in place, rows taken in the order that never overwrites one still to be moved.
    const bool downwards = dy > 0;
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = 0; i < from.height(); ++i) {
        const int sourceRow = downwards ? from.bottom() - i : from.top() + i;
        const int targetRow = sourceRow + dy;
        bool moved = false;
        for (int frame = 0; frame < 2; ++frame) {
            // While the two frames are alike, a row moves in the second where it moves in the first.
            if (frame == 1 && !m_framesDiffer ? !moved : rowHoldsAlready(frame, targetRow, sourceRow))
                continue;
            moved = true;
            for (int pixelRow = 0; pixelRow < cell; ++pixelRow)
                std::memmove(line(frame, targetRow * cell + pixelRow, toX),
                             line(frame, sourceRow * cell + pixelRow, fromX), rowBytes);
        }
        if (moved) {
            firstChanged = firstChanged < 0 ? targetRow : qMin(firstChanged, targetRow);
            lastChanged = qMax(lastChanged, targetRow);
        }
    }
    const QRect pixels = dotsToPixels(area);
    if (firstChanged >= 0)
        m_changed = m_changed.united(
            QRect(pixels.left(), firstChanged * cell, pixels.width(), (lastChanged - firstChanged + 1) * cell));
    return pixels;
}

QPoint SignScreen::dotPixel() const
{
    const int row = qMax(1, zoom()) / 2;
    return QPoint(m_mask.runs().at(row).start, row);
}

QRect SignScreen::flashDots(int x, int y, int w, int h)
{
    const QRect wanted = QRect(x, y, w, h).intersected(QRect(0, 0, m_padded, m_rows));
    if (wanted.isEmpty())
        return {};
    const int cell = m_mask.cellSize();
    QMutexLocker locker(&m_lock);
    const qsizetype stride = m_frames[1].bytesPerLine() / qsizetype(sizeof(quint16));
    quint16 *flashedBase = reinterpret_cast<quint16 *>(m_frames[1].bits());
    for (int row = wanted.top(); row <= wanted.bottom(); ++row)
        for (int column = wanted.left(); column <= wanted.right(); ++column)
            drawDot(flashedBase + qsizetype(row) * cell * stride + qsizetype(column) * cell, stride,
                    OffColor);
    m_framesDiffer = true;
    const QRect pixels = dotsToPixels(wanted);
    m_changed = m_changed.united(pixels);
    return pixels;
}

void SignScreen::readDots(int x, int y, int w, int h, quint16 *target, int targetStride) const
{
    if (!target || w <= 0 || h <= 0)
        return;
    const int cell = m_mask.cellSize();
    const QPoint inCell = dotPixel();
    QMutexLocker locker(&m_lock);
    for (int row = 0; row < h; ++row) {
        quint16 *to = target + qsizetype(row) * targetStride;
        const int dotRow = y + row;
        for (int column = 0; column < w; ++column) {
            const int dotColumn = x + column;
            if (dotRow < 0 || dotColumn < 0 || dotRow >= m_rows || dotColumn >= m_padded) {
                to[column] = OffColor;
                continue;
            }
            const int pixelX = dotColumn * cell + inCell.x();
            const int pixelY = dotRow * cell + inCell.y();
            const quint16 lit =
                reinterpret_cast<const quint16 *>(m_frames[0].constScanLine(pixelY))[pixelX] & ~FlashBit;
            const quint16 flashed =
                reinterpret_cast<const quint16 *>(m_frames[1].constScanLine(pixelY))[pixelX] & ~FlashBit;
            to[column] = lit == flashed ? lit : quint16(lit | FlashBit);
        }
    }
}

QRect SignScreen::takeChanged()
{
    QMutexLocker locker(&m_lock);
    const QRect changed = m_changed;
    m_changed = QRect();
    return changed;
}

bool SignScreen::hasChanges() const
{
    QMutexLocker locker(&m_lock);
    return !m_changed.isEmpty();
}

void SignScreen::restartBlink()
{
    QMutexLocker locker(&m_lock);
    if (m_shown != 0 && m_framesDiffer)
        m_changed = m_frames[0].rect();
    m_shown = 0;
    m_blinkCountdown = BlinkTicks;
}

bool SignScreen::advanceBlink()
{
    QMutexLocker locker(&m_lock);
    if (--m_blinkCountdown > 0)
        return false;
    m_blinkCountdown = BlinkTicks;
    m_shown = 1 - m_shown;
    // Without a flashing dot both frames look alike: nothing to show again.
    if (m_framesDiffer)
        m_changed = m_frames[0].rect();
    return true;
}

int SignScreen::quietBlinkTicks() const
{
    QMutexLocker locker(&m_lock);
    return m_framesDiffer ? m_blinkCountdown - 1 : std::numeric_limits<int>::max();
}

void SignScreen::passBlinkTicks(int ticks)
{
    QMutexLocker locker(&m_lock);
    m_blinkCountdown -= ticks;
    while (m_blinkCountdown <= 0) {
        m_blinkCountdown += BlinkTicks;
        m_shown = 1 - m_shown;
        if (m_framesDiffer)
            m_changed = m_frames[0].rect();
    }
}

int SignScreen::shownFrame() const
{
    QMutexLocker locker(&m_lock);
    return m_shown;
}

void SignScreen::convertShown(const QRect &source, QImage &target, const QPoint &to) const
{
    const QImage &image = m_frames[m_shown];
    const qsizetype fromStride = image.bytesPerLine() / qsizetype(sizeof(quint16));
    const qsizetype toStride = target.bytesPerLine() / qsizetype(sizeof(quint32));
    const quint16 *fromBase = reinterpret_cast<const quint16 *>(image.constBits());
    quint32 *toBase = reinterpret_cast<quint32 *>(target.bits());
    const quint32 *rgb = RgbOf555().constData();
    const int width = source.width();
    const int height = source.height();
    for (int row = 0; row < height; ++row) {
        const quint16 *from = fromBase + (source.top() + row) * fromStride + source.left();
        quint32 *into = toBase + (to.y() + row) * toStride + to.x();
        for (int i = 0; i < width; ++i)
            into[i] = rgb[from[i] & 0x7FFF];
    }
}

void SignScreen::paint(QPainter &painter, const QPoint &at, const QRect &area) const
{
    QMutexLocker locker(&m_lock);
    const QImage &image = m_frames[m_shown];
    const QRect source = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    if (source.isEmpty())
        return;
    // The painter would convert the 5-5-5 pixels itself, for a scrolling sign fifty times a
    // second and on a pool of threads it wakes each time; one plain pass over the rectangle
    // into a picture of the window's own kind costs a fraction of that.
    if (m_paintImage.size() != image.size())
        m_paintImage = QImage(image.size(), QImage::Format_RGB32);
    convertShown(source, m_paintImage, source.topLeft());
    painter.drawImage(at + source.topLeft(), m_paintImage, source);
}

bool SignScreen::paintInto(QImage &target, const QPoint &at, const QRect &area) const
{
    const QImage::Format format = target.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    QMutexLocker locker(&m_lock);
    const QRect source = area.intersected(m_frames[m_shown].rect());
    if (source.isEmpty())
        return true;
    const QRect placed = source.translated(at);
    if (!target.rect().contains(placed))
        return false;
    // Every pixel of the table is opaque, so it stands as it is in any of the three kinds.
    convertShown(source, target, placed.topLeft());
    return true;
}

QImage SignScreen::frame(int index) const
{
    QMutexLocker locker(&m_lock);
    return m_frames[index == 1 ? 1 : 0].copy();
}

} // namespace mimicor::screen
