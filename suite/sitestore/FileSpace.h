#pragma once

#include "suite/sitestore/FreeList.h"

#include <QByteArray>
#include <QByteArrayView>

namespace suite::sitestore {

class PositionedFile;

// Hands out and takes back variable-sized blocks of the site database file. The file starts
// with a header of three numbers (start offset, end offset, free-list page size) and the first
// free-list page; every block after them begins with a length word, its whole size, and the
// caller knows a block by the offset of its data, 4 bytes further on.
//
// Offsets and lengths read from the file are checked against the file before they are used; a
// file that fails a check raises a damaged file (StoreError) and is left as it was.
class FileSpace {
public:
    static constexpr qint32 NoOffset = -1;
    static constexpr qint32 HeaderSize = 12;

    // Reads the header and the first page. A file of length 0 is set up as an empty one first.
    explicit FileSpace(PositionedFile &file);

    // The data offset of the file's first allocation: where a tree keeps its info block.
    qint32 startOffset() const { return m_start; }
    qint32 endOffset() const { return m_end; }
    const FreeListLayout &layout() const { return m_layout; }
    // Where the first block may begin: after the header and the first page.
    qint32 firstBlockStart() const { return HeaderSize + m_layout.pageSize; }

    // The whole block an allocation of `size` bytes takes: length word and data, in words.
    static qint64 blockSizeFor(qint64 size) { return (size + 7) & ~qint64(3); }

    // The data offset of a new block of at least `size` bytes.
    qint32 allocate(qint64 size);
    // Gives a block back; NoOffset and the start offset are left alone.
    void deallocate(qint32 offset);

    // The data bytes of the block at data offset `offset`, from its length word.
    qint32 dataSizeAt(qint32 offset) const;
    // The first `length` data bytes of the block; a block shorter than that is a damaged file.
    QByteArray readData(qint32 offset, qint32 length) const;
    // The same, with the block's data size, as dataSizeAt gives it, in `dataSize`.
    QByteArray readData(qint32 offset, qint32 length, qint32 &dataSize) const;
    // Every data byte of the block that the file holds: the last block of the file may end up
    // to 3 bytes past it, where a record left its slack unwritten.
    QByteArray readAllData(qint32 offset) const;
    // The same, of a block whose data size the caller has from dataSizeAt.
    QByteArray readAllData(qint32 offset, qint32 dataSize) const;
    // `bytes` at the start of the block's data, which must hold them.
    void writeData(qint32 offset, QByteArrayView bytes);

    // Whether what is written waits in the file's cache until the session flushes it.
    bool writesBack() const;

    // The free list (read when not yet read), for checks.
    QList<FreeListPage> freeListPages();

private:
    void initialise();
    void release(FreeBlock block);
    void setEnd(qint32 end);

    PositionedFile &m_file;
    const FreeListLayout &m_layout;
    qint32 m_start = NoOffset;
    qint32 m_end = 0;
    std::optional<FreeList> m_freeList;
};

} // namespace suite::sitestore
