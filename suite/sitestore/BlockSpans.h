#pragma once

#include <QtGlobal>

#include <vector>

namespace suite::sitestore {

// The blocks a whole check of the site database finds, in use and free, each with what it
// holds: no two may share a byte, or a block would be handed out while in use, or one record
// would serve two sites.
class BlockSpans {
public:
    enum class Kind : quint8 { TreeInfo, TreeNode, Record, FreeListPage, FreeBlock };

    void reserve(qsizetype blocks) { m_spans.reserve(std::size_t(blocks)); }
    // The block from `start` (its length word included) of `size` bytes.
    void add(qint32 start, qint32 size, Kind kind)
    {
        m_spans.push_back({(quint64(quint32(start)) << 3) | quint64(kind), size});
    }
    // Raises a damaged file (StoreError) naming the first two blocks found to share bytes.
    void checkApart();

private:
    struct Span {
        quint64 order; // the start, then the kind
        qint32 size;
        qint32 start() const { return qint32(order >> 3); }
        Kind kind() const { return Kind(order & 7); }
        qint64 end() const { return qint64(start()) + size; }
    };

    std::vector<Span> m_spans;
};

} // namespace suite::sitestore
