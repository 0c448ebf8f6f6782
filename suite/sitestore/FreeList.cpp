#include "suite/sitestore/FreeList.h"

#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/StoreError.h"

#include <QSet>

#include <algorithm>

namespace suite::sitestore {

namespace {

// What is left of a free block after the front is cut off must be a block of its own: at
// least 8 bytes, a length word and one data word.
constexpr qint32 MaxTakenWhole = 7;

} // namespace

FreeList::FreeList(PositionedFile &file, const FreeListLayout &layout, FreeListPage first, qint32 firstBlockStart)
    : m_file(file), m_layout(layout), m_firstBlockStart(firstBlockStart)
{
    m_pages.append(std::move(first));
}

const QList<FreeListPage> &FreeList::pages(qint32 endOffset)
{
    load(endOffset);
    return m_pages;
}

void FreeList::load(qint32 endOffset)
{
    if (m_loaded)
        return;
    QSet<qint32> seen{FirstPageOffset};
    checkPage(m_pages.first(), endOffset);
    for (qint32 next = m_pages.first().next; next != FirstPageOffset; next = m_pages.last().next) {
        if (next < m_firstBlockStart || qint64(next) + m_layout.pageSize > endOffset)
            StoreError::damaged(QStringLiteral("the free-list page at %1 leads to %2, outside the file's blocks")
                                    .arg(m_pages.last().offset)
                                    .arg(next));
        if (seen.contains(next))
            StoreError::damaged(QStringLiteral("the free-list ring comes back to %1").arg(next));
        seen.insert(next);
        m_pages.append(FreeListPage::decode(m_file.read(next, m_layout.pageSize), next, m_layout));
        checkPage(m_pages.last(), endOffset);
    }
    checkNoOverlap();
    m_loaded = true;
}

void FreeList::checkPage(const FreeListPage &page, qint32 endOffset) const
{
    qint64 previousEnd = m_firstBlockStart;
    for (const FreeBlock &block : page.blocks) {
        if (block.offset < previousEnd || block.size < 4 || block.end() > endOffset)
            StoreError::damaged(QStringLiteral("the free-list page at %1 lists a block of %2 bytes at %3")
                                    .arg(page.offset)
                                    .arg(block.size)
                                    .arg(block.offset));
        previousEnd = block.end();
    }
}

// Free blocks and the pages' own blocks, all pages together, never overlap.
void FreeList::checkNoOverlap() const
{
    QList<FreeBlock> all;
    for (const FreeListPage &page : m_pages) {
        all += page.blocks;
        if (page.offset != FirstPageOffset)
            all.append({page.offset, m_layout.pageSize});
    }
    std::sort(all.begin(), all.end(), [](const FreeBlock &a, const FreeBlock &b) { return a.offset < b.offset; });
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (all[i].offset < all[i - 1].end())
            StoreError::damaged(QStringLiteral("the free list has blocks at %1 and %2 that overlap")
                                    .arg(all[i - 1].offset)
                                    .arg(all[i].offset));
    }
}

// A block given back that is already free, or holds a page of the list, is a block freed
// twice or a wrong offset: entering it would hand the same bytes out twice.
void FreeList::checkIsFree(FreeBlock block) const
{
    const auto overlaps = [&](const FreeBlock &other) { return other.offset < block.end() && block.offset < other.end(); };
    for (const FreeListPage &page : m_pages) {
        if ((page.offset != FirstPageOffset && overlaps({page.offset, m_layout.pageSize}))
            || std::any_of(page.blocks.cbegin(), page.blocks.cend(), overlaps))
            StoreError::damaged(QStringLiteral("the block at %1 is freed but is free already").arg(block.offset));
    }
}

void FreeList::writePage(qsizetype index)
{
    FreeListPage &page = m_pages[index];
    page.next = m_pages[(index + 1) % m_pages.size()].offset;
    m_file.write(page.offset, page.encode(m_layout));
}

std::optional<FreeList::Taken> FreeList::take(qint32 size, qint32 endOffset)
{
    load(endOffset);
    const qsizetype start = m_current;
    for (qsizetype step = 0; step < m_pages.size(); ++step) {
        const qsizetype index = (start + step) % m_pages.size();
        QList<FreeBlock> &blocks = m_pages[index].blocks;
        const auto fits = std::find_if(blocks.begin(), blocks.end(), [&](const FreeBlock &b) { return b.size >= size; });
        if (fits == blocks.end())
            continue;

        Taken taken;
        m_current = index;
        if (fits->size - size > MaxTakenWhole) {
            taken.block = {fits->offset, size};
            fits->offset += size;
            fits->size -= size;
            writePage(index);
            return taken;
        }
        taken.block = *fits;
        blocks.erase(fits);
        if (!blocks.isEmpty() || m_pages.size() == 1) {
            writePage(index);
            return taken;
        }
        // An empty page leaves the ring; the ring always starts at 12, so an empty first page
        // takes over the next page's contents and that page's block goes instead.
        const qsizetype leaving = index == 0 ? 1 : index;
        taken.emptyPage = FreeBlock{m_pages[leaving].offset, m_layout.pageSize};
        if (index == 0)
            blocks = m_pages[1].blocks;
        m_pages.removeAt(leaving);
        m_current = leaving - 1;
        writePage(m_current);
        return taken;
    }
    return std::nullopt;
}

bool FreeList::give(FreeBlock block, qint32 endOffset)
{
    load(endOffset);
    checkIsFree(block);
    const qsizetype start = m_current;
    for (qsizetype step = 0; step < m_pages.size(); ++step) {
        const qsizetype index = (start + step) % m_pages.size();
        QList<FreeBlock> &blocks = m_pages[index].blocks;
        const qsizetype after = std::upper_bound(blocks.cbegin(), blocks.cend(), block.offset,
                                                 [](qint32 offset, const FreeBlock &b) { return offset < b.offset; })
                                - blocks.cbegin();
        if (after > 0 && blocks[after - 1].end() == block.offset) {
            FreeBlock &before = blocks[after - 1];
            before.size += block.size;
            if (after < blocks.size() && before.end() == blocks[after].offset) {
                before.size += blocks[after].size;
                blocks.removeAt(after);
            }
        } else if (after < blocks.size() && block.end() == blocks[after].offset) {
            blocks[after].offset = block.offset;
            blocks[after].size += block.size;
        } else if (blocks.size() < m_layout.capacity) {
            blocks.insert(after, block);
        } else {
            m_lastVisited = m_pages[index].offset;
            continue;
        }
        m_current = index;
        writePage(index);
        return true;
    }
    return false;
}

void FreeList::addPage(qint32 pageOffset, FreeBlock block)
{
    const auto visited = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                      [&](const FreeListPage &page) { return page.offset == m_lastVisited; });
    const qsizetype before = visited == m_pages.cend() ? m_pages.size() - 1 : visited - m_pages.cbegin();
    FreeListPage page;
    page.offset = pageOffset;
    page.blocks.append(block);
    m_pages.insert(before + 1, page);
    m_current = before + 1;
    writePage(before + 1);
    writePage(before);
}

} // namespace suite::sitestore
