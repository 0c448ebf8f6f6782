#include "diagnostics/read/FileTableRead.h"
#include "diagnostics/link/ReplyFrame.h"

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/read/ReplyCut.h"

#include "protocol/ControlBytes.h"

#include "platform/RunTime.h"

namespace diagnostics {

using platform::Mid;

namespace {

QByteArray blanks(qsizetype count)
{
    return QByteArray(count, ' ');
}

QByteArray lockText(const QByteArray &flag)
{
    if (flag == "U")
        return "No";
    if (flag == "L")
        return "Yes";
    return QByteArray();
}

QByteArray colorText(const QByteArray &field)
{
    if (field == "1000")
        return "1 Color";
    if (field == "2000")
        return "3 Color";
    if (field == "4000")
        return "8 Color";
    return QByteArray();
}

QByteArray textRunTimes(const QByteArray &start, const QByteArray &stop)
{
    if (start == "FD")
        return "All Day";
    if (start == "FE")
        return "Never";
    if (start == "FF")
        return "Always";
    return FormatRunTime(start) + " - " + FormatRunTime(stop);
}

// The line of one entry, or nothing for a type without a text.
QByteArray entryLine(const QByteArray &entry)
{
    const QByteArray type = Mid(entry, 2, 1);
    const QByteArray lockAndSize = lockText(Mid(entry, 3, 1)) + blanks(13)
        + QByteArray::number(platform::hexValue(Mid(entry, 4, 4)));
    QByteArray line = blanks(2) + Mid(entry, 1, 1) + blanks(15);
    if (type == "A")
        line += "Text" + blanks(13) + lockAndSize + blanks(14) + textRunTimes(Mid(entry, 8, 2), Mid(entry, 10, 2));
    else if (type == "B")
        // A string entry carries no run times: its last four characters are not decoded.
        line += "String" + blanks(13) + lockAndSize + blanks(14);
    else if (type == "D")
        line += "Dot" + blanks(14) + lockAndSize + blanks(13) + colorText(Mid(entry, 8, 4));
    else
        return QByteArray();
    return line + "\r\n";
}

} // namespace

bool FileTableReplyAccepted(const QByteArray &reply)
{
    return FrameOf(reply, kFileTablePrefix).framed();
}

QByteArray FormatRunTime(const QByteArray &code)
{
    const quint64 slot = platform::hexValue(Mid(code, 1, 2));
    const quint64 hour = slot / 6;
    const quint64 minutes = slot % 6 * 10;
    // The clock rule of the time-of-day register, fed as HHMM.
    return ' ' + DecodeTimeOfDay(QByteArray::number(hour).rightJustified(2, '0')
                                 + QByteArray::number(minutes).rightJustified(2, '0'));
}

QByteArray FileTableColumnLine(FileTableColumns columns)
{
    const QByteArray gap = blanks(columns == FileTableColumns::AllAddresses ? 5 : 10);
    return "Label" + gap + "Type" + gap + "Locked" + gap + "Size" + gap + "Run Time/Color\r\n";
}

QByteArray FormatFileTable(const QByteArray &reply)
{
    const ReplyCut cut(reply, kFileTablePrefix);
    QByteArray out;
    for (qsizetype s = 3; cut.codeAt(s) >= ' '; s += kFileTableEntryLength)
        out += entryLine(cut.at(s, kFileTableEntryLength));
    return out;
}

QByteArray DecodeFileTable(const QByteArray &reply, FileTableColumns columns)
{
    return FileTableColumnLine(columns) + FormatFileTable(reply);
}

} // namespace diagnostics
