#include "rasterix/FrameFile.h"

#include "suite/picture/ColorCode.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace rasterix {

namespace {

void appendWord(char *&at, int value)
{
    *at++ = char(value & 0xFF);
    *at++ = char((value >> 8) & 0xFF);
}

} // namespace

QByteArray frameFileBytes(const QImage &canvas, FrameMode mode, int delay)
{
    const int width = canvas.width();
    const int height = canvas.height();
    const qsizetype bytesPerPixel = mode == FrameMode::Rgb ? 3 : 1;
    QByteArray bytes(7 + bytesPerPixel * width * height, Qt::Uninitialized);
    char *at = bytes.data();
    *at++ = char(mode);
    appendWord(at, delay);
    appendWord(at, width);
    appendWord(at, height);

    // Pictures have long runs of one colour: the last pixel's code is kept.
    QRgb last = 0;
    char lastCode = suite::picture::ColorCodeOf(0, 0, 0);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x] & RGB_MASK;
            if (mode == FrameMode::Rgb) {
                *at++ = char(qBlue(pixel));
                *at++ = char(qGreen(pixel));
                *at++ = char(qRed(pixel));
            } else {
                if (pixel != last) {
                    last = pixel;
                    lastCode = suite::picture::ColorCodeOf(qRed(pixel), qGreen(pixel), qBlue(pixel));
                }
                *at++ = lastCode;
            }
        }
    }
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

ConverterError writeFrameFile(const QString &path, const QByteArray &bytes)
{
    // Written beside it and renamed over it, so that the name never holds part of a frame. Not
    // forced to the disk: a frame file is read back at once and deleted after use, and waiting
    // for the disk on every frame would cost most of the conversion's time.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return CreateOutputFileFailed;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return WriteOutputFileFailed;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return WriteOutputFileFailed;
    file.setAutoRemove(false);
    return Converted;
}

} // namespace rasterix
