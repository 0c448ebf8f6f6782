// The picture entries that codes 625 and 642 make while a message is read.
#include "venuebook/job/PictureEntries.h"

#include "venuebook/job/FrameFileReader.h"
#include "venuebook/job/JobHooks.h"
#include "venuebook/job/PictureFileRead.h"
#include "venuebook/job/PictureMessages.h"

#include "platform/Cp1252.h"
#include "platform/Folders.h"
#include "platform/RunTimeError.h"
#include "rasterix/Rasterix.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace venuebook::job {

namespace {

constexpr char ConverterProgram[] = "/gif_proc.exe";

QString localPath(QByteArrayView path)
{
    return platform::Cp1252::toUnicode(path);
}

// Whether a numbered picture of the run is there: a regular file, or a link to one. Asked
// without opening it, which a FIFO in its place would not let return.
bool opens(const QByteArray &path)
{
    const QFileInfo file(localPath(path));
    return file.isFile() && file.isReadable();
}

// The leading number of a text, 0 when it has none.
int leadingNumber(QByteArrayView text)
{
    text = text.trimmed();
    qsizetype digits = text.startsWith('-') ? 1 : 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 10)
        ++digits;
    return text.first(digits).toInt();
}

} // namespace

namespace {

// Where the run's two digits end: the path's last "." when its file name has two characters
// before it; -1 otherwise.
qsizetype numberEnd(QByteArrayView path)
{
    const qsizetype nameStart = qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
    const qsizetype dot = path.lastIndexOf('.');
    return dot - nameStart >= 2 ? dot : -1;
}

} // namespace

std::optional<QByteArray> firstNumberedPicture(QByteArrayView path)
{
    const qsizetype dot = numberEnd(path);
    if (dot < 0)
        return std::nullopt;
    QByteArray first = path.toByteArray();
    first[dot - 2] = '0';
    first[dot - 1] = '0';
    return first;
}

std::optional<QByteArray> nextNumberedPicture(const QByteArray &path)
{
    const qsizetype dot = numberEnd(path);
    if (dot < 0)
        return std::nullopt;
    const char tens = path[dot - 2];
    const char units = path[dot - 1];
    if (tens == '9' && units == '9')
        return std::nullopt;
    QByteArray next = path;
    if (units == '9') {
        next[dot - 1] = '0';
        next[dot - 2] = char(tens + 1);
    } else {
        next[dot - 1] = char(units + 1);
    }
    return next;
}

QByteArray convertedFramePath(QByteArrayView picturePath, int index)
{
    const qsizetype nameStart = qMax(picturePath.lastIndexOf('/'), picturePath.lastIndexOf('\\')) + 1;
    qsizetype extension = picturePath.lastIndexOf('.');
    if (extension < nameStart)
        extension = picturePath.size();
    return picturePath.first(extension).toByteArray() + '.' + QByteArray::number(index).rightJustified(3, '0');
}

void AddNumberedPictures(JobState &job, QByteArrayView argument)
{
    const qsizetype lastComma = argument.lastIndexOf(',');
    const qsizetype holdComma = lastComma > 0 ? argument.first(lastComma).lastIndexOf(',') : -1;
    const QByteArrayView path = holdComma >= 0 ? argument.first(holdComma) : argument;
    const int frameHold = holdComma >= 0 ? leadingNumber(argument.sliced(holdComma + 1, lastComma - holdComma - 1)) : 0;
    const int lastHold = holdComma >= 0 ? leadingNumber(argument.sliced(lastComma + 1)) : 0;

    const std::optional<QByteArray> first = firstNumberedPicture(path);
    if (!first) {
        // No room for the run's number: writing it says the file cannot be opened.
        PictureEntry entry{path.toByteArray(), {}, 0, true, false, job.fullColour};
        entry.unopenable = true;
        job.pictureList.append(entry);
        return;
    }
    const qsizetype before = job.pictureList.size();
    for (std::optional<QByteArray> file = first; file && opens(*file); file = nextNumberedPicture(*file))
        job.pictureList.append(PictureEntry{*file, {}, frameHold, false, false, job.fullColour});
    if (job.pictureList.size() == before) {
        job.pictureList.append(PictureEntry{*first, {}, 0, true, false, job.fullColour});
        return;
    }
    job.pictureList.last().lastFrame = true;
    if (lastHold != 0)
        job.pictureList.last().hold = lastHold;
}

void RunPictureConverter(JobState &job, QByteArrayView path)
{
    const QByteArray program = QFile::encodeName(platform::Folders::programFolder() + QLatin1String(ConverterProgram));
    const QByteArray picture = QFile::encodeName(localPath(path));
    const int result = job.fullColour ? gif_proc_rgb_32(program.constData(), picture.constData())
                                      : gif_proc_32(program.constData(), picture.constData());
    if (result != 0 && job.host) {
        const PictureMessages::ConverterMessage message = PictureMessages::converterFailed(result, path);
        if (message.warning)
            job.host->warn(message.text);
        else
            job.host->inform(message.text);
    }

    const qsizetype before = job.pictureList.size();
    for (int index = 0;; ++index) {
        const QByteArray framePath = convertedFramePath(path, index);
        if (result != 0) {
            if (!QFile::remove(localPath(framePath)))
                break;
            continue;
        }
        QBuffer frame;
        try {
            frame.setData(ReadPictureFile(framePath, true));
        } catch (const platform::RunTimeError &error) {
            // Something else in a frame file's place ends the frames; the user is told why.
            if (error.number() != platform::RunTimeError::FileNotFound && job.host)
                job.host->warn(CannotReadPicture(framePath, error));
            break;
        }
        frame.open(QIODevice::ReadOnly);
        const std::optional<FrameHeader> header = readFrameHeader(frame);
        job.pictureList.append(PictureEntry{framePath, {}, header ? header->delay : 0, false, true, job.fullColour});
    }
    if (job.pictureList.size() == before)
        job.pictureList.append(PictureEntry{{}, {}, 0, false, false, job.fullColour});
    job.pictureList.last().lastFrame = true;
}

} // namespace venuebook::job
