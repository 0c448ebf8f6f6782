#include "suite/sitestore/BlockSpans.h"

#include "suite/sitestore/StoreError.h"

#include <QString>

#include <algorithm>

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

void BlockSpans::checkApart()
{
    std::sort(m_spans.begin(), m_spans.end(), [](const Span &a, const Span &b) { return a.order < b.order; });
    // The block reaching furthest so far: a later one that starts before its end overlaps it.
    const Span *furthest = nullptr;
    for (const Span &span : m_spans) {
        if (furthest && span.start() < furthest->end()) {
            if (span.start() == furthest->start() && span.kind() == Kind::Record && furthest->kind() == Kind::Record)
                StoreError::damaged(QStringLiteral("two of its keys lead to the record at %1").arg(span.start() + 4));
            StoreError::damaged(QStringLiteral("%1 at %2 and %3 at %4 overlap")
                                    .arg(nameOf(furthest->kind()))
                                    .arg(furthest->start())
                                    .arg(nameOf(span.kind()))
                                    .arg(span.start()));
        }
        if (!furthest || span.end() > furthest->end())
            furthest = &span;
    }
}

} // namespace suite::sitestore
