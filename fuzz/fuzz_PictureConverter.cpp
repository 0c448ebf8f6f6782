// The picture converter's whole conversion over any file given it as a picture: read, decoded
// (GIF, animated GIF or any other picture Qt reads), composited and written as frame files
// beside it. The first input byte chooses colour codes or RGB. The result must be one of the
// converter's codes, every frame file left must be whole (its header's size matching its
// pixels, its mode the one asked for), and all of them together within the converter's limits.
#include "fuzz/FuzzInput.h"

#include "rasterix/PictureConverter.h"
#include "rasterix/PictureLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using fuzz::check;
using namespace rasterix;

namespace {

bool isConverterCode(int code)
{
    for (const int known : {0, 1, 2, 16, 17, 18, 19, 32, 33, 34, 35, 36, 37, 48, 49, 64, 65})
        if (code == known)
            return true;
    return false;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image readers are plug-ins, found through the application.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const FrameMode mode = input.byte() & 1 ? FrameMode::Rgb : FrameMode::ColorCodes;
    const QByteArray bytes = input.rest();
    QDir folder(scratch().path());
    const QString path = folder.filePath(QStringLiteral("picture.gif"));
    {
        QFile picture(path);
        check(picture.open(QIODevice::WriteOnly | QIODevice::Truncate) && picture.write(bytes) == bytes.size());
    }

    const int result = convertPicture(path, mode);
    check(isConverterCode(result));

    const qint64 bytesPerPixel = mode == FrameMode::Rgb ? 3 : 1;
    qint64 pixels = 0;
    int frames = 0;
    for (;; ++frames) {
        QFile frame(folder.filePath(QStringLiteral("picture.%1").arg(frames, 3, 10, QLatin1Char('0'))));
        if (!frame.open(QIODevice::ReadOnly))
            break;
        const QByteArray header = frame.read(7);
        check(header.size() == 7 && quint8(header[0]) == quint8(mode));
        const qint64 width = quint8(header[3]) | (quint8(header[4]) << 8);
        const qint64 height = quint8(header[5]) | (quint8(header[6]) << 8);
        check(frame.size() == 7 + width * height * bytesPerPixel);
        pixels += width * height;
    }
    check(result != Converted || frames >= 1);
    check(pixels <= MaxAnimationPixels);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    return 0;
}
