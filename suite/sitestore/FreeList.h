#pragma once

#include "suite/sitestore/FreeListPage.h"

#include <QList>

#include <optional>

namespace suite::sitestore {

class PositionedFile;

// The file's free list: a ring of pages, the first at offset 12, the others in blocks of the
// file that the page overlays whole (from the block's start, length word included). Every
// change is written to the file at once. The ring is read and checked the first time it is
// needed, so that a reader never looks at it.
class FreeList {
public:
    static constexpr qint32 FirstPageOffset = 12;

    // `first` is the page at 12, already read; blocks lie from `firstBlockStart` on.
    FreeList(PositionedFile &file, const FreeListLayout &layout, FreeListPage first, qint32 firstBlockStart);

    struct Taken {
        FreeBlock block;                    // what the allocation gets
        std::optional<FreeBlock> emptyPage; // the block of a page that left the ring: to be freed
    };
    // The first free block, from the page the last operation used on round the ring, that
    // holds `size` bytes: cut from its front when more than 7 bytes would be left over, else
    // taken whole. Nothing when no block is big enough.
    std::optional<Taken> take(qint32 size, qint32 endOffset);

    // Enters a block that was in use, joining it to a neighbour on the same page where they
    // touch. False when every page is full: the caller then gets a block for a new page and
    // hands both to addPage.
    bool give(FreeBlock block, qint32 endOffset);
    // A new page in the block that starts at `pageOffset`, linked in after the last page give
    // looked at, holding `block`.
    void addPage(qint32 pageOffset, FreeBlock block);

    // The ring from the page at 12 on (read when not yet read).
    const QList<FreeListPage> &pages(qint32 endOffset);

private:
    void load(qint32 endOffset);
    void checkPage(const FreeListPage &page, qint32 endOffset) const;
    void checkNoOverlap() const;
    void checkIsFree(FreeBlock block) const;
    void writePage(qsizetype index);

    PositionedFile &m_file;
    const FreeListLayout &m_layout;
    qint32 m_firstBlockStart;
    QList<FreeListPage> m_pages; // in ring order; only the first until loaded
    bool m_loaded = false;
    qsizetype m_current = 0;
    qint32 m_lastVisited = FirstPageOffset;
};

} // namespace suite::sitestore
