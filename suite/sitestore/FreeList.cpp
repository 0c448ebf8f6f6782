#include "suite/sitestore/FreeList.h"

#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/StoreError.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace suite::sitestore {

namespace {

// What is left of a free block after the front is cut off must be a block of its own: at
// least 8 bytes, a length word and one data word.
constexpr qint32 MaxTakenWhole = 7;

bool byOffset(const FreeBlock &a, const FreeBlock &b)
{
    return a.offset < b.offset;
}

} // namespace

FreeList::FreeList(PositionedFile &file, const FreeListLayout &layout, FreeListPage first, qint32 firstBlockStart)
    : m_file(file), m_layout(layout), m_firstBlockStart(firstBlockStart)
{
    m_pages.emplace(FirstPageOffset, Page{std::move(first.blocks), first.next, FirstPageOffset});
}

QList<FreeListPage> FreeList::pages(qint32 endOffset)
{
    load(endOffset);
    QList<FreeListPage> ring;
    qint32 offset = FirstPageOffset;
    do {
        const Page &page = m_pages.at(offset);
        ring.append({offset, page.blocks, page.next});
        offset = page.next;
    } while (offset != FirstPageOffset);
    return ring;
}

void FreeList::load(qint32 endOffset)
{
    if (m_loaded)
        return;
    Page &first = m_pages.at(FirstPageOffset);
    checkPage({FirstPageOffset, first.blocks, first.next}, endOffset);
    QSet<qint32> seen{FirstPageOffset};
    qint32 previous = FirstPageOffset;
    for (qint32 next = first.next; next != FirstPageOffset;) {
        if (next < m_firstBlockStart || qint64(next) + m_layout.pageSize > endOffset)
            StoreError::damaged(QStringLiteral("the free-list page at %1 leads to %2, outside the file's blocks")
                                    .arg(previous)
                                    .arg(next));
        if (seen.contains(next))
            StoreError::damaged(QStringLiteral("the free-list ring comes back to %1").arg(next));
        seen.insert(next);
        FreeListPage page = FreeListPage::decode(m_file.read(next, m_layout.pageSize), next, m_layout);
        checkPage(page, endOffset);
        m_pages.emplace(next, Page{std::move(page.blocks), page.next, previous});
        previous = next;
        next = page.next;
    }
    m_pages.at(FirstPageOffset).previous = previous;
    checkNoOverlap();
    for (const auto &[offset, page] : m_pages) {
        for (const FreeBlock &block : page.blocks) {
            m_byOffset.emplace(block.offset, Entry{block.size, offset});
            m_bySize.emplace(block.size, block.offset);
        }
        if (page.blocks.size() < m_layout.capacity)
            m_roomy.insert(offset);
    }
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
    std::vector<FreeBlock> all;
    for (const auto &[offset, page] : m_pages) {
        all.insert(all.end(), page.blocks.cbegin(), page.blocks.cend());
        if (offset != FirstPageOffset)
            all.push_back({offset, m_layout.pageSize});
    }
    std::sort(all.begin(), all.end(), byOffset);
    qint64 furthest = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && all[i].offset < furthest)
            StoreError::damaged(QStringLiteral("the free list has blocks at %1 and %2 that overlap")
                                    .arg(all[i - 1].offset)
                                    .arg(all[i].offset));
        furthest = std::max(furthest, all[i].end());
    }
}

// A block given back that is already free, or holds a page of the list, is a block freed
// twice or a wrong offset: entering it would hand the same bytes out twice.
void FreeList::checkIsFree(FreeBlock block) const
{
    const auto overlaps = [&](qint32 offset, qint32 size) { return offset < block.end() && block.offset < qint64(offset) + size; };
    const auto free = m_byOffset.lower_bound(qint32(std::min<qint64>(block.end(), std::numeric_limits<qint32>::max())));
    const auto page = m_pages.lower_bound(qint32(std::min<qint64>(block.end(), std::numeric_limits<qint32>::max())));
    if ((free != m_byOffset.cbegin() && overlaps(std::prev(free)->first, std::prev(free)->second.size))
        || (page != m_pages.cbegin() && std::prev(page)->first != FirstPageOffset
            && overlaps(std::prev(page)->first, m_layout.pageSize)))
        StoreError::damaged(QStringLiteral("the block at %1 is freed but is free already").arg(block.offset));
}

void FreeList::writePage(qint32 pageOffset)
{
    const Page &page = m_pages.at(pageOffset);
    m_file.write(pageOffset, FreeListPage{pageOffset, page.blocks, page.next}.encode(m_layout));
}

void FreeList::addEntry(qint32 pageOffset, FreeBlock block)
{
    QList<FreeBlock> &blocks = m_pages.at(pageOffset).blocks;
    blocks.insert(std::upper_bound(blocks.begin(), blocks.end(), block, byOffset), block);
    m_byOffset.emplace(block.offset, Entry{block.size, pageOffset});
    m_bySize.emplace(block.size, block.offset);
    if (blocks.size() < m_layout.capacity)
        m_roomy.insert(pageOffset);
    else
        m_roomy.erase(pageOffset);
}

void FreeList::removeEntry(qint32 pageOffset, qint32 blockOffset)
{
    QList<FreeBlock> &blocks = m_pages.at(pageOffset).blocks;
    const auto at = std::lower_bound(blocks.begin(), blocks.end(), FreeBlock{blockOffset, 0}, byOffset);
    m_bySize.erase({at->size, blockOffset});
    m_byOffset.erase(blockOffset);
    blocks.erase(at);
    m_roomy.insert(pageOffset);
}

// The block keeps its place on its page: it grows or shrinks into space no other entry has.
void FreeList::resizeEntry(qint32 pageOffset, qint32 blockOffset, FreeBlock now)
{
    QList<FreeBlock> &blocks = m_pages.at(pageOffset).blocks;
    const auto at = std::lower_bound(blocks.begin(), blocks.end(), FreeBlock{blockOffset, 0}, byOffset);
    m_bySize.erase({at->size, blockOffset});
    m_byOffset.erase(blockOffset);
    *at = now;
    m_byOffset.emplace(now.offset, Entry{now.size, pageOffset});
    m_bySize.emplace(now.size, now.offset);
}

// The ring always starts at 12, so an empty first page takes over the next page's contents and
// that page's block goes instead.
std::optional<FreeBlock> FreeList::leaveRing(qint32 pageOffset)
{
    qint32 leaving = pageOffset;
    if (pageOffset == FirstPageOffset) {
        leaving = m_pages.at(FirstPageOffset).next;
        Page &first = m_pages.at(FirstPageOffset);
        first.blocks = m_pages.at(leaving).blocks;
        for (const FreeBlock &block : std::as_const(first.blocks))
            m_byOffset.at(block.offset).page = FirstPageOffset;
        if (first.blocks.size() < m_layout.capacity)
            m_roomy.insert(FirstPageOffset);
        else
            m_roomy.erase(FirstPageOffset);
    }
    const Page gone = m_pages.at(leaving);
    m_pages.at(gone.previous).next = gone.next;
    m_pages.at(gone.next).previous = gone.previous;
    m_pages.erase(leaving);
    m_roomy.erase(leaving);
    m_current = gone.previous;
    writePage(m_current);
    return FreeBlock{leaving, m_layout.pageSize};
}

std::optional<FreeList::Taken> FreeList::take(qint32 size, qint32 endOffset)
{
    load(endOffset);
    const auto fits = m_bySize.lower_bound({size, std::numeric_limits<qint32>::min()});
    if (fits == m_bySize.end())
        return std::nullopt;
    const qint32 offset = fits->second;
    const Entry entry = m_byOffset.at(offset);
    m_current = entry.page;
    Taken taken;
    if (entry.size - size > MaxTakenWhole) {
        taken.block = {offset, size};
        resizeEntry(entry.page, offset, {offset + size, entry.size - size});
        writePage(entry.page);
        return taken;
    }
    taken.block = {offset, entry.size};
    removeEntry(entry.page, offset);
    if (!m_pages.at(entry.page).blocks.isEmpty() || m_pages.size() == 1) {
        writePage(entry.page);
        return taken;
    }
    taken.emptyPage = leaveRing(entry.page);
    return taken;
}

bool FreeList::give(FreeBlock block, qint32 endOffset)
{
    load(endOffset);
    checkIsFree(block);
    const auto after = m_byOffset.lower_bound(block.offset);
    std::optional<std::pair<qint32, Entry>> before;
    std::optional<std::pair<qint32, Entry>> next;
    if (after != m_byOffset.cbegin() && qint64(std::prev(after)->first) + std::prev(after)->second.size == block.offset)
        before = *std::prev(after);
    if (after != m_byOffset.cend() && after->first == block.end())
        next = *after;
    if (before) {
        qint32 size = before->second.size + block.size;
        if (next && next->second.page == before->second.page) {
            size += next->second.size;
            removeEntry(next->second.page, next->first);
        }
        resizeEntry(before->second.page, before->first, {before->first, size});
        m_current = before->second.page;
    } else if (next) {
        resizeEntry(next->second.page, next->first, {block.offset, next->second.size + block.size});
        m_current = next->second.page;
    } else if (!m_roomy.empty()) {
        // On the page the last operation used, when it has room.
        if (!m_roomy.count(m_current))
            m_current = *m_roomy.cbegin();
        addEntry(m_current, block);
    } else {
        return false;
    }
    writePage(m_current);
    return true;
}

void FreeList::addPage(qint32 pageOffset, FreeBlock block)
{
    const qint32 previous = m_current;
    Page &before = m_pages.at(previous);
    const qint32 next = before.next;
    before.next = pageOffset;
    m_pages.emplace(pageOffset, Page{{}, next, previous});
    m_pages.at(next).previous = pageOffset;
    addEntry(pageOffset, block);
    m_current = pageOffset;
    writePage(pageOffset);
    writePage(previous);
}

} // namespace suite::sitestore
