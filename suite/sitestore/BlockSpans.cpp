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
    // The counts of a digit this wide fit in the first cache, and three such digits hold any
    // start.
    constexpr int MaxDigitBits = 11;
    constexpr int MaxPasses = 3;
    // The low bits that every start has clear (the blocks of a sound file start on words)
    // tell none apart.
    const int shared = m_anyStartBits == 0 ? 0 : std::countr_zero(m_anyStartBits);
    const int bits = std::bit_width(m_highestStart >> shared);
    const int passes = (bits + MaxDigitBits - 1) / MaxDigitBits;
    if (passes == 0)
        return;
    const int digitBits = (bits + passes - 1) / passes;
    const quint32 digitMask = (quint32(1) << digitBits) - 1;
    const auto digitOf = [&](const Span &span, int pass) {
        return (quint32(span.start) >> (shared + pass * digitBits)) & digitMask;
    };
    // The counts of every pass in one go: a pass does not change how many spans have a digit.
    std::array<std::array<quint32, std::size_t(1) << MaxDigitBits>, MaxPasses> starts{};
    for (const Span &span : m_spans) {
        for (int pass = 0; pass < passes; ++pass)
            ++starts[pass][digitOf(span, pass)];
    }
    // Each pass writes every span of the other vector.
    m_sorted.resize(m_spans.size());
    for (int pass = 0; pass < passes; ++pass) {
        quint32 next = 0;
        for (quint32 digit = 0; digit <= digitMask; ++digit)
            next += std::exchange(starts[pass][digit], next);
        for (const Span &span : m_spans)
            m_sorted[starts[pass][digitOf(span, pass)]++] = span;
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
