#pragma once

#include "suite/sitestore/TreeShape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace suite::sitestore {

// One node of the disk B-tree as it is read and written: its keys in ascending order, a value
// for each key, and one child more than keys, -1 for none (all -1 in a leaf). In the file a
// node is the key count, then 2m + 1 children, 2m values and 2m keys of the key length, of
// which the first count (children: count + 1) mean something.
struct BTreeNode {
    static constexpr qint32 NoNode = -1;

    qint32 offset = NoNode;    // the node's block data
    QList<QByteArray> keys;    // each of the key length: the text cut and padded with NUL
    QList<qint32> values;      // one per key
    QList<qint32> children{NoNode};

    qsizetype count() const { return keys.size(); }
    bool isLeaf() const { return children.first() == NoNode; }

    // `bytes` holds the shape's node size. A count outside 0 to 2m is a damaged file.
    static BTreeNode decode(QByteArrayView bytes, qint32 offset, const TreeShape &shape);
    // Unused children and values are written as -1, unused keys as NUL bytes.
    QByteArray encode(const TreeShape &shape) const;

    // The key at `index` with its value and the child after it.
    void insert(qsizetype index, QByteArray key, qint32 value, qint32 rightChild);
    void removeWithRightChild(qsizetype index);

    // A name as a stored key: cut to `keyLength` bytes and padded with NUL bytes.
    static QByteArray storedKey(QByteArrayView name, qint32 keyLength);
    // The text of a stored key: up to its first NUL byte.
    static QByteArray keyText(const QByteArray &stored);
};

} // namespace suite::sitestore
