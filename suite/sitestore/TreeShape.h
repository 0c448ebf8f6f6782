#pragma once

#include <QtGlobal>

namespace suite::sitestore {

// The sizes a disk B-tree is built with: bytes per key, half order m (a node holds at most 2m
// keys) and minimum fill (a node other than the root holds at least that many).
struct TreeShape {
    qint32 keyLength = 32;
    qint32 halfOrder = 10;
    qint32 minimumFill = 10;

    qint32 maxKeys() const { return 2 * halfOrder; }
    // The key count, the 2m + 1 child offsets, the 2m values and the 2m keys.
    qint64 nodeSize() const { return 2 * (qint64(keyLength) + 8) * halfOrder + 8; }

    friend bool operator==(const TreeShape &, const TreeShape &) = default;
};

// What the programs create and open the site tree with.
inline constexpr TreeShape SiteTreeShape{32, 10, 10};

} // namespace suite::sitestore
