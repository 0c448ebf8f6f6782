#include "suite/sitestore/MsgInfo.h"

#include "suite/sitestore/RecordBytes.h"

namespace suite::sitestore {

namespace {

// The fields in the order of the file.
template <typename Record, typename Visitor>
void visitFields(Record &record, Visitor &visitor)
{
    visitor.field(record.fileName);
    visitor.field(record.folder);
    visitor.field(record.fileTime);
    visitor.field(record.startTimeText);
    visitor.field(record.stopTimeText);
    visitor.field(record.startDayText);
    visitor.field(record.stopDayText);
    visitor.field(record.startTime);
    visitor.field(record.stopTime);
    visitor.field(record.startDay);
    visitor.field(record.stopDay);
    visitor.field(record.sortKey);
    visitor.field(record.imageIndex);
    visitor.field(record.reservedMsgInts);
    visitor.field(record.reservedMsgLongs);
    visitor.field(record.runDates);
    visitor.field(record.reservedMsgTexts);
}

} // namespace

qsizetype MsgInfo::binaryStoreSize() const
{
    RecordSize size;
    visitFields(*this, size);
    return size.total();
}

void MsgInfo::saveGuts(RecordWriter &out) const
{
    visitFields(*this, out);
}

void MsgInfo::restoreGuts(RecordReader &in)
{
    visitFields(*this, in);
}

void MsgInfo::skipGuts(RecordReader &in)
{
    const MsgInfo shape;
    RecordSkipper skipper(in);
    visitFields(shape, skipper);
}

int MsgInfo::compareTo(const MsgInfo &other) const
{
    return sortKey < other.sortKey ? -1 : sortKey > other.sortKey ? 1 : 0;
}

bool MsgInfo::isEqual(const MsgInfo &other) const
{
    return fileName == other.fileName && folder == other.folder;
}

} // namespace suite::sitestore
