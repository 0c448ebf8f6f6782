#pragma once

#include "suite/sitestore/TreeShape.h"

#include <QByteArray>
#include <QByteArrayView>

namespace suite::sitestore {

// The 40 bytes a disk B-tree keeps at the file's start offset: root offset, a reserved -1,
// the version 512, the key count, key length, half order, minimum fill, a reserved -1, a
// reserved 0 and the binary-keys flag 0. Fields this system does not use are kept as read.
class TreeInfoBlock {
public:
    static constexpr qint32 Size = 40;
    static constexpr qint32 CurrentVersion = 512;

    // A new tree: no root, no keys, the minimum fill at most the half order.
    static TreeInfoBlock created(const TreeShape &shape);
    // `bytes` holds Size bytes.
    explicit TreeInfoBlock(QByteArrayView bytes) : m_bytes(bytes.first(Size).toByteArray()) {}

    // A block of another version is not an info block: the tree is in the older layout.
    static bool isCurrentVersion(QByteArrayView bytes);

    qint32 root() const;
    void setRoot(qint32 offset);
    qint32 count() const;
    void setCount(qint32 count);
    TreeShape shape() const;

    const QByteArray &bytes() const { return m_bytes; }

private:
    TreeInfoBlock() : m_bytes(Size, '\0') {}

    QByteArray m_bytes;
};

} // namespace suite::sitestore
