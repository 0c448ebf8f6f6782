#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One page of the file's free list: a magic number, the free blocks it lists (offset of each
// block's start and its size, ascending by offset), their count and the offset of the next
// page of the ring.
namespace suite::sitestore {

struct FreeBlock {
    qint32 offset = 0; // the block's start, its length word included
    qint32 size = 0;

    qint64 end() const { return qint64(offset) + size; }
    friend bool operator==(const FreeBlock &, const FreeBlock &) = default;
};

// The two page layouts; the file header's page size says which one a file uses.
struct FreeListLayout {
    qint32 pageSize;
    quint16 magic;
    int capacity; // free blocks per page

    qsizetype offsetsAt() const { return 4; }
    qsizetype sizesAt() const { return 4 + 4 * capacity; }
    qsizetype countAt() const { return 4 + 8 * capacity; }
    qsizetype nextAt() const { return 8 + 8 * capacity; }

    // The layout of files this system creates: 32 blocks a page.
    static const FreeListLayout Current;
    // The older layout, still read and updated: 10 blocks a page.
    static const FreeListLayout Older;
    // Nothing for a page size of neither layout.
    static const FreeListLayout *ofPageSize(qint32 pageSize);
};

struct FreeListPage {
    qint32 offset = 0; // where the page lies in the file
    QList<FreeBlock> blocks;
    qint32 next = 0;

    // `bytes` holds the layout's page size. A wrong magic number raises "[MAGIC]"; a count
    // outside 0 to the capacity raises a damaged file.
    static FreeListPage decode(QByteArrayView bytes, qint32 offset, const FreeListLayout &layout);
    // Unused places are written as 0.
    QByteArray encode(const FreeListLayout &layout) const;
};

} // namespace suite::sitestore
