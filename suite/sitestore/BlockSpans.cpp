#include "suite/sitestore/BlockSpans.h"

#include "suite/sitestore/StoreError.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace suite::sitestore {

namespace {

QString nameOf(BlockSpans::Kind kind)
{
    switch (kind) {
    case BlockSpans::Kind::TreeInfo: return QStringLiteral("the info block of its tree");
    case BlockSpans::Kind::TreeNode: return QStringLiteral("a node of its tree");
    case BlockSpans::Kind::Record: return QStringLiteral("a site record");
    case BlockSpans::Kind::FreeListPage: return QStringLiteral("a page of its free list");
    case BlockSpans::Kind::FreeBlock: return QStringLiteral("a free block");
    }
    return QString();
}

} // namespace

void BlockSpans::reserve(qsizetype blocks)
{
    m_spans.reserve(std::size_t(blocks));
    m_sorted.reserve(std::size_t(blocks));
}

// By start: a digit at a time, the lowest first, each pass keeping the order of the one
// before, so that blocks starting together stay in the order they were found. There is a span
// for every block of the file, and two or three passes over them cost less than the log n
// rounds of a comparison sort.
void BlockSpans::sortByStart()
{
    // The counts of a digit this wide fit in the first cache.
    constexpr int MaxDigitBits = 12;
    quint32 highest = 0;
    quint32 anyBits = 0;
    for (const Span &span : m_spans) {
        highest = std::max(highest, quint32(span.start));
        anyBits |= quint32(span.start);
    }
    // The low bits that every start has clear (the blocks of a sound file start on words)
    // tell none apart.
    const int shared = anyBits == 0 ? 0 : std::countr_zero(anyBits);
    const int bits = std::bit_width(highest >> shared);
    const int passes = (bits + MaxDigitBits - 1) / MaxDigitBits;
    if (passes == 0)
        return;
    const int digitBits = (bits + passes - 1) / passes;
    const quint32 digitMask = (quint32(1) << digitBits) - 1;
    // Each pass writes every span of the other vector.
    m_sorted.resize(m_spans.size());
    std::array<quint32, std::size_t(1) << MaxDigitBits> starts;
    for (int shift = shared; shift < shared + bits; shift += digitBits) {
        std::fill_n(starts.begin(), digitMask + 1, 0);
        for (const Span &span : m_spans)
            ++starts[(quint32(span.start) >> shift) & digitMask];
        quint32 next = 0;
        for (quint32 digit = 0; digit <= digitMask; ++digit)
            next += std::exchange(starts[digit], next);
        for (const Span &span : m_spans)
            m_sorted[starts[(quint32(span.start) >> shift) & digitMask]++] = span;
        m_spans.swap(m_sorted);
    }
}

void BlockSpans::checkApart()
{
    sortByStart();
    // The block reaching furthest so far: a later one that starts before its end overlaps it.
    const Span *furthest = nullptr;
    for (const Span &span : m_spans) {
        if (furthest && span.start < furthest->end()) {
            if (span.start == furthest->start && span.kind == Kind::Record && furthest->kind == Kind::Record)
                StoreError::damaged(QStringLiteral("two of its keys lead to the record at %1").arg(span.start + 4));
            StoreError::damaged(QStringLiteral("%1 at %2 and %3 at %4 overlap")
                                    .arg(nameOf(furthest->kind))
                                    .arg(furthest->start)
                                    .arg(nameOf(span.kind))
                                    .arg(span.start));
        }
        if (!furthest || span.end() > furthest->end())
            furthest = &span;
    }
}

} // namespace suite::sitestore
