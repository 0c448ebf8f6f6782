#include "suite/sitestore/FileSpace.h"

#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

#include <limits>

namespace suite::sitestore {

namespace {

constexpr qint64 StartAt = 0;
constexpr qint64 EndAt = 4;
constexpr qint64 PageSizeAt = 8;
constexpr qint32 LengthWordSize = 4;
// The slack of a record (its block rounded up to words) need not be written, so the file may
// end this many bytes before its last block does.
constexpr qint64 UnwrittenSlack = 3;

const FreeListLayout &layoutOf(PositionedFile &file)
{
    if (file.size() == 0)
        return FreeListLayout::Current;
    const qint32 pageSize = file.readNumber(PageSizeAt);
    const FreeListLayout *layout = FreeListLayout::ofPageSize(pageSize);
    if (!layout)
        StoreError::freeListSizeError(pageSize);
    return *layout;
}

} // namespace

FileSpace::FileSpace(PositionedFile &file) : m_file(file), m_layout(layoutOf(file))
{
    if (m_file.size() == 0)
        initialise();
    const QByteArray header = m_file.read(0, HeaderSize);
    m_start = numberAt(header, StartAt);
    m_end = numberAt(header, EndAt);
    FreeListPage first = FreeListPage::decode(m_file.read(FreeList::FirstPageOffset, m_layout.pageSize),
                                              FreeList::FirstPageOffset, m_layout);
    if (m_end < firstBlockStart() || m_end > m_file.size() + UnwrittenSlack)
        StoreError::damaged(QStringLiteral("its end offset %1 lies outside the file of %2 bytes").arg(m_end).arg(m_file.size()));
    if (m_start != NoOffset && (m_start < firstBlockStart() + LengthWordSize || m_start >= m_end))
        StoreError::damaged(QStringLiteral("its start offset %1 lies outside its blocks").arg(m_start));
    m_freeList.emplace(m_file, m_layout, std::move(first), firstBlockStart());
}

void FileSpace::initialise()
{
    FreeListPage first;
    first.offset = FreeList::FirstPageOffset;
    first.next = FreeList::FirstPageOffset;
    QByteArray bytes(HeaderSize, '\0');
    putNumber(bytes, StartAt, NoOffset);
    putNumber(bytes, EndAt, firstBlockStart());
    putNumber(bytes, PageSizeAt, m_layout.pageSize);
    m_file.write(0, bytes + first.encode(m_layout));
}

void FileSpace::setEnd(qint32 end)
{
    m_file.writeNumber(EndAt, end);
    m_end = end;
}

qint32 FileSpace::allocate(qint64 size)
{
    const qint64 blockSize = blockSizeFor(std::max<qint64>(size, 0));
    if (blockSize > std::numeric_limits<qint32>::max())
        StoreError::fileFull();

    FreeBlock block;
    if (const std::optional<FreeList::Taken> taken = m_freeList->take(qint32(blockSize), m_end)) {
        block = taken->block;
        if (taken->emptyPage)
            release(*taken->emptyPage);
    } else {
        if (m_end + blockSize > std::numeric_limits<qint32>::max())
            StoreError::fileFull();
        block = {m_end, qint32(blockSize)};
        setEnd(qint32(m_end + blockSize));
    }
    m_file.writeNumber(block.offset, block.size);
    const qint32 offset = block.offset + LengthWordSize;
    if (m_start == NoOffset) {
        m_file.writeNumber(StartAt, offset);
        m_start = offset;
    }
    return offset;
}

void FileSpace::deallocate(qint32 offset)
{
    if (offset == NoOffset || offset == m_start)
        return;
    release({offset - LengthWordSize, dataSizeAt(offset) + LengthWordSize});
}

void FileSpace::release(FreeBlock block)
{
    if (block.end() == m_end) {
        setEnd(block.offset);
        return;
    }
    if (m_freeList->give(block, m_end))
        return;
    // Every page is full: the block goes to a new page, itself a block of the file.
    const qint32 page = allocate(m_layout.pageSize - LengthWordSize) - LengthWordSize;
    m_freeList->addPage(page, block);
}

qint32 FileSpace::dataSizeAt(qint32 offset) const
{
    if (offset < firstBlockStart() + LengthWordSize || offset > m_end)
        StoreError::damaged(QStringLiteral("no block has its data at %1").arg(offset));
    const qint32 length = m_file.readNumber(offset - LengthWordSize);
    if (length < LengthWordSize || length > m_end - (offset - LengthWordSize))
        StoreError::damaged(QStringLiteral("the block at %1 has the length %2, which passes the end of the file's blocks")
                                .arg(offset - LengthWordSize)
                                .arg(length));
    return length - LengthWordSize;
}

QByteArray FileSpace::readData(qint32 offset, qint32 length) const
{
    qint32 dataSize = 0;
    return readData(offset, length, dataSize);
}

QByteArray FileSpace::readData(qint32 offset, qint32 length, qint32 &dataSize) const
{
    dataSize = dataSizeAt(offset);
    if (dataSize < length)
        StoreError::damaged(QStringLiteral("the block at %1 is too short for %2 bytes").arg(offset - LengthWordSize).arg(length));
    return m_file.read(offset, length);
}

QByteArray FileSpace::readAllData(qint32 offset) const
{
    return readAllData(offset, dataSizeAt(offset));
}

QByteArray FileSpace::readAllData(qint32 offset, qint32 dataSize) const
{
    return m_file.read(offset, std::min<qint64>(dataSize, m_file.size() - offset));
}

void FileSpace::writeData(qint32 offset, QByteArrayView bytes)
{
    if (dataSizeAt(offset) < bytes.size())
        StoreError::damaged(QStringLiteral("the block at %1 is too short for %2 bytes").arg(offset - LengthWordSize).arg(bytes.size()));
    m_file.write(offset, bytes);
}

bool FileSpace::writesBack() const
{
    return m_file.writesBack();
}

QList<FreeListPage> FileSpace::freeListPages()
{
    return m_freeList->pages(m_end);
}

} // namespace suite::sitestore
