#include "venuebook/job/ReadMessageFile.h"

#include "venuebook/job/JobHooks.h"
#include "suite/message/ControlCodes.h"
#include "suite/message/MswFile.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cctype>

namespace venuebook::job {

namespace {

using platform::RegularFile::Links;
using suite::message::MessageCell;

constexpr quint8 ParagraphMark = 0xB6;
// A message file is a few kilobytes of text and codes; anything this large is not one.
constexpr qint64 MaxMessageFileSize = 64 * 1024 * 1024;

QString unableToOpen(const QString &path)
{
    return QStringLiteral("Unable to open file %1.").arg(QDir::toNativeSeparators(path));
}

QString versionIncorrect(const QString &path)
{
    return QStringLiteral("File version incorrect.\r\n%1").arg(QDir::toNativeSeparators(path));
}

QString tooLong(const QString &path)
{
    return QStringLiteral("The message %1 is too long to be sent.").arg(QDir::toNativeSeparators(path));
}

// The colour of a data string that ends with "=" and six hexadecimal digits: the digits after
// the last "=".
quint32 colourAfterLastEquals(QByteArrayView dataString)
{
    const qsizetype equals = dataString.lastIndexOf('=');
    if (equals < 0)
        return 0;
    QByteArrayView digits = dataString.sliced(equals + 1).first(qMin<qsizetype>(6, dataString.size() - equals - 1));
    qsizetype length = 0;
    while (length < digits.size() && std::isxdigit(static_cast<unsigned char>(digits[length])))
        ++length;
    return digits.first(length).toByteArray().toUInt(nullptr, 16);
}

class MessageReader {
public:
    explicit MessageReader(JobState &job) : m_job(job) {}

    bool read(const QString &path, Links links)
    {
        const QString key = QFileInfo(path).absoluteFilePath();
        if (m_open.contains(key))
            return refuse(versionIncorrect(path));
        QByteArray bytes;
        try {
            bytes = platform::RegularFile::read(path, MaxMessageFileSize, links);
        } catch (const platform::RunTimeError &error) {
            if (error.number() == platform::RunTimeError::OutOfMemory)
                return refuse(tooLong(path));
            if (error.number() == platform::RunTimeError::FileNotFound)
                return refuse(unableToOpen(path));
            return refuse(unableToOpen(path) + QStringLiteral("\r\n") + error.detail());
        }
        const suite::message::MessageRead message = suite::message::readMessage(bytes);
        if (!message.message)
            return refuse(versionIncorrect(path));

        m_open.append(key);
        for (const suite::message::MessageLine &line : message.message->lines) {
            for (const MessageCell &cell : line.cells) {
                if (!place(cell))
                    return false;
            }
            if (line.endsParagraph)
                append(ParagraphMark, 0);
            append('\r', 0);
            append('\n', 0);
            if (m_job.textBuffer.size() > MaxMessagePositions)
                return refuse(tooLong(path));
        }
        m_open.removeLast();
        return true;
    }

private:
    bool refuse(const QString &why)
    {
        if (m_job.host)
            m_job.host->warn(why);
        return false;
    }

    void append(char c, int code)
    {
        m_job.textBuffer.append(c);
        m_job.codeBuffer.append(code);
    }

    // One cell, with what its code does while the message is read.
    bool place(const MessageCell &cell)
    {
        if (!cell.isPicture()) {
            append(char(cell.byte), 0);
            return true;
        }
        const QByteArray &data = cell.dataString;
        int code = suite::message::codeNumber(data);
        if (code < 0 || code > 0xFFFF)
            code = NoCode;
        const QByteArrayView argument = QByteArrayView(data).sliced(qMin<qsizetype>(3, data.size()));
        char c = char(cell.byte);
        switch (code) {
        case 513:
            m_job.rgbList.append(colourAfterLastEquals(data));
            break;
        case 624:
            if (data.size() > 10)
                c = data[10];
            break;
        case 625:
            AddNumberedPictures(m_job, argument);
            break;
        case 626:
            m_job.pictureList.append(PictureEntry{argument.toByteArray(), {}, 0, false, false, m_job.fullColour});
            break;
        case 627:
            // The inserted message takes the code's place. Its name is one the user chose.
            return read(platform::Cp1252::toUnicode(argument), Links::Follow);
        case 640:
            if (m_job.fillInList)
                m_job.fillInList->append(FillInEntry{data.mid(12), {}, -1});
            break;
        case 642:
            RunPictureConverter(m_job, argument);
            break;
        case 643:
            if (data.contains('=')) {
                c = 1;
                m_job.rgbList.append(colourAfterLastEquals(data));
            } else {
                c = 2;
            }
            break;
        default:
            break;
        }
        append(c, code);
        return true;
    }

    JobState &m_job;
    QStringList m_open; // the message files being read, outermost first
};

} // namespace

qsizetype ReadMessageFile(JobState &job, const QString &path, Links links)
{
    const qsizetype pictures = job.pictureList.size();
    const qsizetype colours = job.rgbList.size();
    const qsizetype fillIns = job.fillInList ? job.fillInList->size() : 0;
    job.textBuffer.clear();
    job.codeBuffer.clear();

    if (!MessageReader(job).read(path, links)) {
        // The converter's frame files of a refused message would be found by nobody.
        for (qsizetype i = pictures; i < job.pictureList.size(); ++i) {
            if (job.pictureList[i].deleteAfterUse)
                QFile::remove(platform::Cp1252::toUnicode(job.pictureList[i].path));
        }
        job.pictureList.resize(pictures);
        job.rgbList.resize(colours);
        if (job.fillInList)
            job.fillInList->resize(fillIns);
        job.textBuffer = QByteArray(1, '\0');
        job.codeBuffer = {0};
        return 0;
    }
    const qsizetype positions = job.textBuffer.size();
    job.textBuffer.append('\0');
    job.codeBuffer.append(0);
    return positions;
}

} // namespace venuebook::job
