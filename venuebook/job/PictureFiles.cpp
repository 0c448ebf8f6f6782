#include "venuebook/job/PictureFiles.h"

#include "venuebook/job/BitmapFile.h"
#include "venuebook/job/DotsPicture.h"
#include "venuebook/job/FrameFileReader.h"
#include "venuebook/job/HexText.h"
#include "venuebook/job/JobFile.h"
#include "venuebook/job/PictureFileRead.h"
#include "venuebook/job/PictureMessages.h"

#include "platform/RunTimeError.h"

#include <QBuffer>

#include <memory>

namespace venuebook::job {

namespace {

constexpr int LabelLimit = 0x80;
constexpr int SmallSideLimit = 255;
constexpr int SmallHeightLimit = 16;

QByteArray pictureNumber(qsizetype number)
{
    return QByteArray::number(number).rightJustified(8, '0');
}

void tell(JobState &job, const QString &text)
{
    if (job.host)
        job.host->warn(text);
}

QString bitmapMessage(BitmapFault fault, QByteArrayView path)
{
    switch (fault) {
    case BitmapFault::NotBitmap:
        return PictureMessages::notBitmap(path);
    case BitmapFault::Compressed:
        return PictureMessages::compressed(path);
    case BitmapFault::TrueColour:
        return PictureMessages::trueColour(path);
    case BitmapFault::Unsupported:
    case BitmapFault::None:
        break;
    }
    return PictureMessages::unsupportedBitmap(path);
}

// The picture's header, read by the reader its kind of file takes; nothing after telling the
// user why not.
std::unique_ptr<PictureRows> openRows(JobState &job, const PictureEntry &entry, QIODevice &file)
{
    if (entry.deleteAfterUse) {
        auto frame = std::make_unique<FrameFileReader>();
        if (frame->open(file, job.fullColour))
            return frame;
        tell(job, PictureMessages::cannotOpen(entry.path));
        return nullptr;
    }
    auto bitmap = std::make_unique<BitmapFile>();
    const BitmapFault fault = bitmap->open(file, job.fullColour);
    if (fault == BitmapFault::None)
        return bitmap;
    tell(job, bitmapMessage(fault, entry.path));
    return nullptr;
}

QByteArrayView fileNameOf(const QByteArray &path)
{
    const qsizetype slash = qMax(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return QByteArrayView(path).sliced(slash + 1);
}

} // namespace

char followingPictureLabel(char label)
{
    char next = char(quint8(label) + 1);
    if (next == '0' || next == '?')
        ++next;
    return next;
}

WrittenPicture WritePictureFile(JobState &job, const PictureEntry &entry, bool frame)
{
    if (job.host)
        job.host->showMessageName(fileNameOf(entry.path).toByteArray());
    const QByteArray number = pictureNumber(job.pictureCursor);
    const QByteArray name = number + ' ';

    if (entry.unopenable || entry.path.isEmpty()) {
        tell(job, PictureMessages::cannotOpen(entry.path));
        return {};
    }
    QBuffer file;
    try {
        file.setData(ReadPictureFile(entry.path, entry.deleteAfterUse));
    } catch (const platform::RunTimeError &error) {
        tell(job, CannotReadPicture(entry.path, error));
        return {};
    }
    file.open(QIODevice::ReadOnly);
    const std::unique_ptr<PictureRows> rows = openRows(job, entry, file);
    if (!rows)
        return {};
    const int width = rows->width();
    const int height = rows->height();
    if (!job.largePictures && (entry.fullColour || width > SmallSideLimit || height > SmallSideLimit)) {
        tell(job, PictureMessages::extendedMemoryRequired(entry.path));
        return {};
    }
    // Two size digits carry no more than 255 columns: a wider picture goes large too.
    const bool large = job.largePictures
        && (height > SmallHeightLimit || frame || entry.fullColour || width > SmallSideLimit);
    const char label = job.nextPictureLabel;
    if (!large && quint8(label) >= LabelLimit) {
        tell(job, PictureMessages::tooManyPictures(entry.path));
        return {};
    }

    const DotsKind kind = !large ? DotsKind::Small : entry.fullColour ? DotsKind::Rgb : DotsKind::Large;
    DotsPicture picture(job.form, job.addressField, kind, large ? QByteArrayView(name) : QByteArrayView(&label, 1),
                        height, width);
    for (int r = 0; r < height; ++r) {
        if (job.host) {
            job.host->pump();
            if (job.host->stopRequested())
                break;
        }
        QList<quint32> pixels = rows->row(r);
        // A row that cannot be read stays unlit rather than short.
        if (pixels.size() != width)
            pixels = QList<quint32>(width, offPixel(job.fullColour));
        for (const quint32 pixel : pixels)
            picture.pixel(pixel);
        picture.rowEnd();
    }
    file.close();
    if (!WriteJobFile(job, QString::fromLatin1(number + ".qvg"), picture.finish()))
        return {};

    if (large) {
        job.largePictureEntries += name + 'L' + hexText(height, 4) + hexText(width, 4)
            + hexText(kind == DotsKind::Rgb ? 8 : 4, 2) + "0000";
    } else {
        job.pictureEntries += label + QByteArray("DL") + hexText(height, 2) + hexText(width, 2) + "4000";
        job.nextPictureLabel = followingPictureLabel(label);
    }
    return {height, large ? name : QByteArray(1, label)};
}

} // namespace venuebook::job
