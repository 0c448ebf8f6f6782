#pragma once

#include "suite/sitestore/TreeShape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace suite::sitestore {

// One node of the disk B-tree as it is read and written: its keys in ascending order, a value
// for each key, and one child more than keys, -1 for none (all -1 in a leaf). In the file a
// node is the key count, then 2m + 1 children, 2m values and 2m keys of the key length, of
// which the first count (children: count + 1) mean something. The keys are kept as they are
// stored, one after the other in one buffer.
struct BTreeNode {
    static constexpr qint32 NoNode = -1;

    explicit BTreeNode(qint32 keyLength) : keyLength(keyLength) {}

    qint32 keyLength;          // the tree's
    qint32 offset = NoNode;    // the node's block data
    QByteArray keyBytes;       // count keys of the key length: each text cut and padded with NUL
    QList<qint32> values;      // one per key
    QList<qint32> children{NoNode};

    qsizetype count() const { return values.size(); }
    bool isLeaf() const { return children.first() == NoNode; }

    // The key at `index`, as stored.
    QByteArrayView key(qsizetype index) const { return QByteArrayView(keyBytes).sliced(index * keyLength, keyLength); }
    void setKey(qsizetype index, QByteArrayView key) { keyBytes.replace(index * keyLength, keyLength, key); }
    // Keys only; their values and children are the caller's.
    void insertKey(qsizetype index, QByteArrayView key) { keyBytes.insert(index * keyLength, key); }
    void removeKey(qsizetype index) { keyBytes.remove(index * keyLength, keyLength); }

    // `bytes` holds the shape's node size. A count outside 0 to 2m is a damaged file.
    static BTreeNode decode(QByteArrayView bytes, qint32 offset, const TreeShape &shape);
    // Unused children and values are written as -1, unused keys as NUL bytes.
    QByteArray encode(const TreeShape &shape) const;

    // The key at `index` with its value and the child after it.
    void insert(qsizetype index, QByteArrayView key, qint32 value, qint32 rightChild);
    void removeWithRightChild(qsizetype index);

    // A name as a stored key: cut to `keyLength` bytes and padded with NUL bytes.
    static QByteArray storedKey(QByteArrayView name, qint32 keyLength);
    // The text of a stored key: up to its first NUL byte.
    static QByteArray keyText(QByteArrayView stored);
};

} // namespace suite::sitestore
