#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace suite::sitestore {

// The blocks a whole check of the site database finds, in use and free, each with what it
// holds: no two may share a byte, or a block would be handed out while in use, or one record
// would serve two sites.
class BlockSpans {
public:
    enum class Kind : quint8 { TreeInfo, TreeNode, Record, FreeListPage, FreeBlock };

    void reserve(qsizetype blocks);
    // The block from `start` (its length word included) of `size` bytes.
    void add(qint32 start, qint32 size, Kind kind)
    {
        m_spans.push_back({start, size, kind});
        m_highestStart = std::max(m_highestStart, quint32(start));
        m_anyStartBits |= quint32(start);
    }
    // Raises a damaged file (StoreError) naming the first two blocks found to share bytes.
    void checkApart();

private:
    struct Span {
        qint32 start;
        qint32 size;
        Kind kind;
        qint64 end() const { return qint64(start) + size; }
    };

    void sortByStart();

    std::vector<Span> m_spans;
    std::vector<Span> m_sorted; // the room the sort needs, taken with that of the spans
    quint32 m_highestStart = 0;
    quint32 m_anyStartBits = 0; // every start's bits together
};

} // namespace suite::sitestore
