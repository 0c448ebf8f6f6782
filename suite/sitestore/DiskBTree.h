#pragma once

#include "suite/sitestore/BTreeNode.h"
#include "suite/sitestore/TreeInfoBlock.h"
#include "suite/sitestore/TreeShape.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <list>
#include <optional>
#include <unordered_map>

namespace suite::sitestore {

class FileSpace;

// A B-tree whose nodes are blocks of a FileSpace, keyed by text compared as site names are
// (SiteKey.h) on the key length, with a 32-bit value for each key. The tree's info block is
// the data at the file's start offset; every change is written to the file at once.
class DiskBTree {
public:
    struct Entry {
        QByteArray key; // as stored: at most the key length, without the NUL padding
        qint32 value = -1;
    };

    // The tree of `space`. A tree already in the file keeps the shape of its own info block;
    // one in the older layout (no info block of the current version at the start offset,
    // only the root offset) takes `opener`. A file without a tree gets a new one of
    // `opener`'s shape when `mayCreate`, else the tree is empty and stays out of the file.
    DiskBTree(FileSpace &space, const TreeShape &opener, bool mayCreate);

    const TreeShape &shape() const { return m_shape; }
    bool isOlderLayout() const { return !m_info; }
    qint32 root() const { return m_root; }
    // The key count of the info block; the older layout keeps none and gives -1.
    qint32 count() const { return m_info ? m_info->count() : -1; }

    std::optional<Entry> find(QByteArrayView key) const;
    // On a file whose writes wait (FileSpace::writesBack), the nodes changed stay with the tree
    // until this writes them, which the session does before it ends.
    void flush();
    // False, and nothing changed, when an equal key is in the tree.
    bool insert(QByteArrayView key, qint32 value);
    // The same, the value asked of `value` only once the key is known to be new, before the
    // tree changes.
    bool insert(QByteArrayView key, const std::function<qint32()> &value);
    // The removed key with its value; nothing when the key is not in the tree.
    std::optional<Entry> remove(QByteArrayView key);
    // Every key with its value, in ascending order.
    void apply(const std::function<void(const Entry &)> &visit) const;
    // The same, checking on the way that the keys do ascend, within every node and between its
    // keys and their children's (a key out of order is a damaged file); `node` is given the
    // offset of every node as it is read, with the data size of its block.
    void applyChecked(const std::function<void(const Entry &)> &visit,
                      const std::function<void(qint32 node, qint32 dataSize)> &node) const;

private:
    struct Split {
        QByteArray key;
        qint32 value;
        qint32 right;
    };
    struct Removed {
        QByteArray key; // as stored, padded
        qint32 value;
    };

    // The nodes read or written last, up to a number that holds the whole tree of a large
    // database, with the most recently used kept when it is full.
    class NodeCache {
    public:
        const BTreeNode *find(qint32 offset);
        // A node pushed out of a full cache that was not yet written.
        std::optional<BTreeNode> keep(const BTreeNode &node, bool dirty);
        void forget(qint32 offset);
        // The nodes not yet written, in file order; the cache holds them as written.
        QList<BTreeNode> takeDirty();

    private:
        static constexpr std::size_t Capacity = 8192;
        struct Cached {
            BTreeNode node;
            bool dirty;
        };
        std::list<Cached> m_nodes; // the most recently used first
        std::unordered_map<qint32, std::list<Cached>::iterator> m_byOffset;
    };

    // The node at `offset`; with the data size of its block in `dataSize` when given.
    BTreeNode readNode(qint32 offset, int depth, qint32 *dataSize = nullptr) const;
    void writeNode(const BTreeNode &node);
    void keep(const BTreeNode &node, bool dirty) const;
    void freeNode(qint32 offset);
    qint32 newNode(const BTreeNode &contents);
    qsizetype lowerBound(const BTreeNode &node, QByteArrayView key) const;
    bool equalAt(const BTreeNode &node, qsizetype index, QByteArrayView key) const;

    std::optional<Split> insertInto(qint32 offset, const QByteArray &key, const std::function<qint32()> &value, int depth,
                                    bool &duplicate);
    std::optional<Removed> removeFrom(qint32 offset, QByteArrayView key, int depth);
    Removed removeSmallest(qint32 offset, int depth);
    bool refill(BTreeNode &parent, qsizetype index, int depth);
    struct Walk {
        std::function<void(const Entry &)> visit;
        std::function<void(qint32, qint32)> node; // none: no checks either
        qint64 nodesLeft = 0;
        QByteArray previous; // the last key visited, as stored
        bool anyVisited = false;
    };
    void walk(Walk &walk) const;
    void visitNode(qint32 offset, int depth, Walk &walk) const;
    void setRootAndCount(qint32 root, qint32 countChange);

    FileSpace &m_space;
    TreeShape m_shape;
    std::optional<TreeInfoBlock> m_info; // none in the older layout
    qint32 m_root = BTreeNode::NoNode;
    bool m_inFile = false;
    mutable NodeCache m_nodes;
};

} // namespace suite::sitestore
