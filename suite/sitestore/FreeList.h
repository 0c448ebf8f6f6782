#pragma once

#include "suite/sitestore/FreeListPage.h"

#include <QList>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace suite::sitestore {

class PositionedFile;

// The file's free list: a ring of pages, the first at offset 12, the others in blocks of the
// file that the page overlays whole (from the block's start, length word included). Every
// change is written to the file at once. The ring is read and checked the first time it is
// needed, so that a reader never looks at it, and indexed then: its free blocks by size and by
// offset, its pages by offset, so that taking and giving a block cost O(log n) in the number
// of free blocks.
class FreeList {
public:
    static constexpr qint32 FirstPageOffset = 12;

    // `first` is the page at 12, already read; blocks lie from `firstBlockStart` on.
    FreeList(PositionedFile &file, const FreeListLayout &layout, FreeListPage first, qint32 firstBlockStart);

    struct Taken {
        FreeBlock block;                    // what the allocation gets
        std::optional<FreeBlock> emptyPage; // the block of a page that left the ring: to be freed
    };
    // The smallest free block that holds `size` bytes, the first in the file of those of its
    // size: cut from its front when more than 7 bytes would be left over, else taken whole.
    // Nothing when no block is big enough.
    std::optional<Taken> take(qint32 size, qint32 endOffset);

    // Enters a block that was in use, joined to the free blocks it touches on their page (to
    // the one before it only, should the one after it be on another page). False when it
    // touches none and every page is full: the caller then gets a block for a new page and
    // hands both to addPage.
    bool give(FreeBlock block, qint32 endOffset);
    // A new page in the block that starts at `pageOffset`, linked in after the page the last
    // operation used, holding `block`.
    void addPage(qint32 pageOffset, FreeBlock block);

    // The ring from the page at 12 on (read when not yet read).
    QList<FreeListPage> pages(qint32 endOffset);

private:
    struct Page {
        QList<FreeBlock> blocks; // ascending by offset
        qint32 next = FirstPageOffset;
        qint32 previous = FirstPageOffset;
    };
    struct Entry {
        qint32 size;
        qint32 page; // the offset of the page listing it
    };

    void load(qint32 endOffset);
    void checkPage(const FreeListPage &page, qint32 endOffset) const;
    void checkNoOverlap() const;
    void checkIsFree(FreeBlock block) const;
    void writePage(qint32 pageOffset);

    void addEntry(qint32 pageOffset, FreeBlock block);
    void removeEntry(qint32 pageOffset, qint32 blockOffset);
    void resizeEntry(qint32 pageOffset, qint32 blockOffset, FreeBlock now);
    // The page left empty by the last removal leaves the ring: its block, to be freed.
    std::optional<FreeBlock> leaveRing(qint32 pageOffset);

    PositionedFile &m_file;
    const FreeListLayout &m_layout;
    qint32 m_firstBlockStart;
    std::map<qint32, Page> m_pages; // by offset; only the first until loaded
    std::map<qint32, Entry> m_byOffset;
    std::set<std::pair<qint32, qint32>> m_bySize; // (size, offset)
    std::set<qint32> m_roomy;                       // pages with room for another block
    bool m_loaded = false;
    qint32 m_current = FirstPageOffset;
};

} // namespace suite::sitestore
