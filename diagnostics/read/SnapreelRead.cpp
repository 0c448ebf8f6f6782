#include "diagnostics/read/SnapreelRead.h"
#include "diagnostics/link/ReplyFrame.h"

#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/read/ReplyCut.h"

#include "protocol/ControlBytes.h"

#include <algorithm>

namespace diagnostics {

namespace {

constexpr qsizetype kLockFlagOffset = 9; // within a record, from its first character

QByteArray blanks(qsizetype count)
{
    return QByteArray(count, ' ');
}

QByteArray lockText(const QByteArray &flag)
{
    if (flag == "L")
        return "Yes";
    if (flag == "U")
        return "No";
    return QByteArray();
}

QByteArray colorText(const QByteArray &code)
{
    if (code == "01")
        return "1 Color";
    if (code == "02")
        return "3 Color";
    if (code == "04")
        return "8 Color";
    return QByteArray();
}

qsizetype recordCount(const ReplyCut &cut)
{
    return (cut.length() - kSnapreelEmptyListLength) / kSnapreelRecordLength;
}

// Position of the first character of record `i` (from 0), counted from the prefix.
qsizetype recordAt(qsizetype i)
{
    return 3 + i * kSnapreelRecordLength;
}

} // namespace

SnapreelReply ClassifySnapreelReply(const QByteArray &reply)
{
    const ReplyFrame frame = FrameOf(reply, kSnapreelPrefix);
    if (!frame.framed())
        return SnapreelReply::Unrecognizable;
    const qsizetype length = frame.length;
    if (length == kSnapreelEmptyListLength)
        return SnapreelReply::EmptyList;
    const ReplyCut cut(reply, kSnapreelPrefix);
    if (length < kSnapreelEmptyListLength || (length - kSnapreelEmptyListLength) % kSnapreelRecordLength != 0)
        return SnapreelReply::NotRecognizableFormat;
    for (qsizetype i = 0; i < recordCount(cut); ++i) {
        const QByteArray flag = cut.at(recordAt(i) + kLockFlagOffset, 1);
        if (flag != "L" && flag != "U")
            return SnapreelReply::NotRecognizableFormat;
    }
    return SnapreelReply::Table;
}

QByteArray SnapreelNotRecognizedLines(const QByteArray &address, const QByteArray &reply)
{
    return "\r\nResponse from address " + address + " not in a recognizable format.\r\nResponse:  "
        + PrintableDump(reply) + "\r\n";
}

QByteArray DecodeSnapreel(const QByteArray &reply)
{
    const ReplyCut cut(reply, kSnapreelPrefix);
    if (cut.length() == kSnapreelEmptyListLength)
        return "No Snapreels/GIFs\r\n";
    QByteArray out = "File Name" + blanks(10) + "Locked" + blanks(10) + "Rows" + blanks(15) + "Columns"
        + blanks(10) + "Colors\r\n";
    // At least one line, as the list has always been shown.
    const qsizetype count = std::max<qsizetype>(recordCount(cut), 1);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype s = recordAt(i);
        if (i > 0 && cut.codeAt(s) < ' ')
            break;
        out += cut.at(s, 9) + blanks(12) + lockText(cut.at(s + kLockFlagOffset, 1)) + blanks(15)
            + QByteArray::number(cut.hexAt(s + 10, 4)) + blanks(21) + QByteArray::number(cut.hexAt(s + 14, 4))
            + blanks(18) + colorText(cut.at(s + 18, 2)) + "\r\n";
    }
    return out;
}

} // namespace diagnostics
