#include "rasterix/FrameFile.h"

#include "suite/picture/ColorCode.h"

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace rasterix {

namespace {

constexpr int HeaderSize = 7;
// How many bytes of pixels are written at a time.
constexpr qsizetype PieceSize = 256 * 1024;

qsizetype bytesPerPixel(FrameMode mode)
{
    return mode == FrameMode::Rgb ? 3 : 1;
}

void appendWord(char *&at, int value)
{
    *at++ = char(value & 0xFF);
    *at++ = char((value >> 8) & 0xFF);
}

void putHeader(char *at, const QImage &canvas, FrameMode mode, int delay)
{
    *at++ = char(mode);
    appendWord(at, delay);
    appendWord(at, canvas.width());
    appendWord(at, canvas.height());
}

// The pixels of the canvas's rows, in the frame file's form.
class RowEncoder {
public:
    RowEncoder(const QImage &canvas, FrameMode mode) : m_canvas(canvas), m_mode(mode) {}

    // Rows [from, to) into `at`, which has room for them.
    void encode(int from, int to, char *at)
    {
        const int width = m_canvas.width();
        for (int y = from; y < to; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(m_canvas.constScanLine(y));
            if (m_mode == FrameMode::Rgb) {
                for (int x = 0; x < width; ++x) {
                    const QRgb pixel = row[x];
                    *at++ = char(qBlue(pixel));
                    *at++ = char(qGreen(pixel));
                    *at++ = char(qRed(pixel));
                }
                continue;
            }
            for (int x = 0; x < width; ++x) {
                // Pictures have long runs of one colour: the last pixel's code is kept.
                const QRgb pixel = row[x] & RGB_MASK;
                if (pixel != m_last) {
                    m_last = pixel;
                    m_lastCode = suite::picture::ColorCodeOf(qRed(pixel), qGreen(pixel), qBlue(pixel));
                }
                *at++ = m_lastCode;
            }
        }
    }

private:
    const QImage &m_canvas;
    FrameMode m_mode;
    QRgb m_last = 0;
    char m_lastCode = suite::picture::ColorCodeOf(0, 0, 0);
};

} // namespace

QByteArray frameFileBytes(const QImage &canvas, FrameMode mode, int delay)
{
    const qsizetype rowBytes = bytesPerPixel(mode) * canvas.width();
    QByteArray bytes(HeaderSize + rowBytes * canvas.height(), Qt::Uninitialized);
    putHeader(bytes.data(), canvas, mode, delay);
    RowEncoder(canvas, mode).encode(0, canvas.height(), bytes.data() + HeaderSize);
    return bytes;
}

QString frameFilePath(const QString &picturePath, int index)
{
    const qsizetype nameStart = picturePath.lastIndexOf(QLatin1Char('/')) + 1;
    qsizetype extension = picturePath.lastIndexOf(QLatin1Char('.'));
    if (extension < nameStart)
        extension = picturePath.size();
    return picturePath.left(extension) + QStringLiteral(".%1").arg(index, 3, 10, QLatin1Char('0'));
}

ConverterError writeFrameFile(const QString &path, const QImage &canvas, FrameMode mode, int delay)
{
    // Written beside it and renamed over it, so that the name never holds part of a frame. Not
    // forced to the disk: a frame file is read back at once and deleted after use, and waiting
    // for the disk on every frame would cost most of the conversion's time.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return CreateOutputFileFailed;

    const qsizetype rowBytes = bytesPerPixel(mode) * canvas.width();
    const int rowsAtATime = int(std::max<qsizetype>(1, PieceSize / std::max<qsizetype>(rowBytes, 1)));
    QByteArray piece(std::max<qsizetype>(HeaderSize, rowBytes * std::min(rowsAtATime, canvas.height())),
                     Qt::Uninitialized);
    putHeader(piece.data(), canvas, mode, delay);
    bool whole = file.write(piece.constData(), HeaderSize) == HeaderSize;
    RowEncoder rows(canvas, mode);
    for (int y = 0; whole && y < canvas.height(); y += rowsAtATime) {
        const int end = std::min(y + rowsAtATime, canvas.height());
        rows.encode(y, end, piece.data());
        const qsizetype size = rowBytes * (end - y);
        whole = file.write(piece.constData(), size) == size;
    }
    if (!whole || !file.flush())
        return WriteOutputFileFailed;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return WriteOutputFileFailed;
    file.setAutoRemove(false);
    return Converted;
}

} // namespace rasterix
