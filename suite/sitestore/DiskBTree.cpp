#include "suite/sitestore/DiskBTree.h"

#include "platform/Cp1252.h"

#include "suite/sitestore/FileSpace.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

#include <algorithm>
#include <cstring>

namespace suite::sitestore {

namespace {

// No tree of 32-bit offsets gets this deep with at least two children a node; a path that
// does is a damaged file that leads round in a circle.
constexpr int MaxDepth = 64;
// Larger keys or orders than any file of ours holds are a damaged info block.
constexpr qint32 MaxKeyLength = 4096;
constexpr qint32 MaxHalfOrder = 4096;

void checkShape(const TreeShape &shape)
{
    if (shape.keyLength < 1 || shape.keyLength > MaxKeyLength || shape.halfOrder < 1 || shape.halfOrder > MaxHalfOrder
        || shape.minimumFill < 0 || shape.minimumFill > shape.halfOrder)
        StoreError::damaged(QStringLiteral("its tree has the key length %1, half order %2 and minimum fill %3")
                                .arg(shape.keyLength)
                                .arg(shape.halfOrder)
                                .arg(shape.minimumFill));
}

} // namespace

DiskBTree::DiskBTree(FileSpace &space, const TreeShape &opener, bool mayCreate) : m_space(space), m_shape(opener)
{
    const qint32 start = m_space.startOffset();
    if (start == FileSpace::NoOffset) {
        m_info = TreeInfoBlock::created(opener);
        m_shape = m_info->shape();
        checkShape(m_shape);
        if (mayCreate) {
            m_space.writeData(m_space.allocate(TreeInfoBlock::Size), m_info->bytes());
            m_inFile = true;
        }
        return;
    }
    m_inFile = true;
    const qint32 stored = m_space.dataSizeAt(start);
    const QByteArray head = m_space.readData(start, std::min(stored, TreeInfoBlock::Size));
    if (TreeInfoBlock::isCurrentVersion(head)) {
        m_info.emplace(head);
        m_shape = m_info->shape();
        m_root = m_info->root();
    } else {
        if (head.size() < 4)
            StoreError::damaged(QStringLiteral("the block at its start offset %1 holds no tree").arg(start));
        m_root = numberAt(head, 0);
    }
    checkShape(m_shape);
}

BTreeNode DiskBTree::readNode(qint32 offset, int depth, qint32 *dataSize) const
{
    if (depth > MaxDepth)
        StoreError::damaged(QStringLiteral("its tree leads deeper than %1 nodes, at %2").arg(MaxDepth).arg(offset));
    if (const BTreeNode *cached = m_nodes.find(offset)) {
        if (dataSize)
            *dataSize = m_space.dataSizeAt(offset);
        return *cached;
    }
    qint32 stored = 0;
    BTreeNode node = BTreeNode::decode(m_space.readData(offset, qint32(m_shape.nodeSize()), stored), offset, m_shape);
    if (dataSize)
        *dataSize = stored;
    keep(node, false);
    return node;
}

void DiskBTree::writeNode(const BTreeNode &node)
{
    // A file written back holds its nodes only once the session is done with them.
    const bool later = m_space.writesBack();
    if (!later)
        m_space.writeData(node.offset, node.encode(m_shape));
    keep(node, later);
}

void DiskBTree::keep(const BTreeNode &node, bool dirty) const
{
    if (const std::optional<BTreeNode> evicted = m_nodes.keep(node, dirty))
        m_space.writeData(evicted->offset, evicted->encode(m_shape));
}

void DiskBTree::freeNode(qint32 offset)
{
    m_nodes.forget(offset);
    m_space.deallocate(offset);
}

void DiskBTree::flush()
{
    for (const BTreeNode &node : m_nodes.takeDirty())
        m_space.writeData(node.offset, node.encode(m_shape));
}

const BTreeNode *DiskBTree::NodeCache::find(qint32 offset)
{
    const auto found = m_byOffset.find(offset);
    if (found == m_byOffset.end())
        return nullptr;
    m_nodes.splice(m_nodes.begin(), m_nodes, found->second);
    return &m_nodes.front().node;
}

std::optional<BTreeNode> DiskBTree::NodeCache::keep(const BTreeNode &node, bool dirty)
{
    const auto found = m_byOffset.find(node.offset);
    if (found != m_byOffset.end()) {
        found->second->node = node;
        found->second->dirty = found->second->dirty || dirty;
        m_nodes.splice(m_nodes.begin(), m_nodes, found->second);
        return std::nullopt;
    }
    m_nodes.push_front({node, dirty});
    m_byOffset.emplace(node.offset, m_nodes.begin());
    if (m_nodes.size() <= Capacity)
        return std::nullopt;
    Cached oldest = std::move(m_nodes.back());
    m_byOffset.erase(oldest.node.offset);
    m_nodes.pop_back();
    if (!oldest.dirty)
        return std::nullopt;
    return std::move(oldest.node);
}

void DiskBTree::NodeCache::forget(qint32 offset)
{
    const auto found = m_byOffset.find(offset);
    if (found == m_byOffset.end())
        return;
    m_nodes.erase(found->second);
    m_byOffset.erase(found);
}

QList<BTreeNode> DiskBTree::NodeCache::takeDirty()
{
    QList<BTreeNode> dirty;
    for (Cached &cached : m_nodes) {
        if (cached.dirty)
            dirty.append(cached.node);
        cached.dirty = false;
    }
    // In file order, for the writes to follow each other.
    std::sort(dirty.begin(), dirty.end(), [](const BTreeNode &a, const BTreeNode &b) { return a.offset < b.offset; });
    return dirty;
}

qint32 DiskBTree::newNode(const BTreeNode &contents)
{
    BTreeNode node = contents;
    node.offset = m_space.allocate(m_shape.nodeSize());
    writeNode(node);
    return node.offset;
}

qsizetype DiskBTree::lowerBound(const BTreeNode &node, QByteArrayView key) const
{
    qsizetype low = 0;
    qsizetype high = node.count();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (compareSiteKeys(node.key(middle), key, m_shape.keyLength) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool DiskBTree::equalAt(const BTreeNode &node, qsizetype index, QByteArrayView key) const
{
    return index < node.count() && compareSiteKeys(node.key(index), key, m_shape.keyLength) == 0;
}

void DiskBTree::setRootAndCount(qint32 root, qint32 countChange)
{
    m_root = root;
    if (m_info) {
        m_info->setRoot(root);
        m_info->setCount(m_info->count() + countChange);
        m_space.writeData(m_space.startOffset(), m_info->bytes());
    } else {
        m_space.writeData(m_space.startOffset(), numberBytes(root));
    }
}

std::optional<DiskBTree::Entry> DiskBTree::find(QByteArrayView key) const
{
    qint32 offset = m_root;
    for (int depth = 0; offset != BTreeNode::NoNode; ++depth) {
        const BTreeNode node = readNode(offset, depth);
        const qsizetype index = lowerBound(node, key);
        if (equalAt(node, index, key))
            return Entry{BTreeNode::keyText(node.key(index)), node.values[index]};
        offset = node.children[index];
    }
    return std::nullopt;
}

bool DiskBTree::insert(QByteArrayView key, qint32 value)
{
    return insert(key, [value] { return value; });
}

bool DiskBTree::insert(QByteArrayView key, const std::function<qint32()> &value)
{
    if (!m_inFile)
        StoreError::writeError();
    const QByteArray stored = BTreeNode::storedKey(key, m_shape.keyLength);
    if (m_root == BTreeNode::NoNode) {
        BTreeNode root(m_shape.keyLength);
        root.insert(0, stored, value(), BTreeNode::NoNode);
        setRootAndCount(newNode(root), 1);
        return true;
    }
    bool duplicate = false;
    const std::optional<Split> split = insertInto(m_root, stored, value, 0, duplicate);
    if (duplicate)
        return false;
    qint32 root = m_root;
    if (split) {
        BTreeNode newRoot(m_shape.keyLength);
        newRoot.children = {m_root};
        newRoot.insert(0, split->key, split->value, split->right);
        root = newNode(newRoot);
    }
    setRootAndCount(root, 1);
    return true;
}

std::optional<DiskBTree::Split> DiskBTree::insertInto(qint32 offset, const QByteArray &key,
                                                      const std::function<qint32()> &value, int depth, bool &duplicate)
{
    BTreeNode node = readNode(offset, depth);
    const qsizetype index = lowerBound(node, key);
    if (equalAt(node, index, key)) {
        duplicate = true;
        return std::nullopt;
    }
    std::optional<Split> up;
    if (node.children[index] == BTreeNode::NoNode)
        up = Split{key, value(), BTreeNode::NoNode};
    else
        up = insertInto(node.children[index], key, value, depth + 1, duplicate);
    if (!up)
        return std::nullopt;

    node.insert(index, up->key, up->value, up->right);
    if (node.count() <= m_shape.maxKeys()) {
        writeNode(node);
        return std::nullopt;
    }
    // 2m + 1 keys: the m smallest stay, the middle one goes up, the m largest go to a new node.
    const qsizetype m = m_shape.halfOrder;
    BTreeNode right(m_shape.keyLength);
    right.keyBytes = node.keyBytes.sliced((m + 1) * m_shape.keyLength);
    right.values = node.values.sliced(m + 1);
    right.children = node.children.sliced(m + 1);
    Split split{node.key(m).toByteArray(), node.values[m], BTreeNode::NoNode};
    node.keyBytes.truncate(m * m_shape.keyLength);
    node.values.resize(m);
    node.children.resize(m + 1);
    split.right = newNode(right);
    writeNode(node);
    return split;
}

std::optional<DiskBTree::Entry> DiskBTree::remove(QByteArrayView key)
{
    if (m_root == BTreeNode::NoNode)
        return std::nullopt;
    if (!m_inFile)
        StoreError::writeError();
    const std::optional<Removed> removed = removeFrom(m_root, key, 0);
    if (!removed)
        return std::nullopt;
    qint32 root = m_root;
    const BTreeNode rootNode = readNode(root, 0);
    if (rootNode.count() == 0) {
        root = rootNode.children.first();
        freeNode(rootNode.offset);
    }
    setRootAndCount(root, -1);
    return Entry{BTreeNode::keyText(removed->key), removed->value};
}

std::optional<DiskBTree::Removed> DiskBTree::removeFrom(qint32 offset, QByteArrayView key, int depth)
{
    BTreeNode node = readNode(offset, depth);
    const qsizetype index = lowerBound(node, key);
    if (equalAt(node, index, key)) {
        const Removed removed{node.key(index).toByteArray(), node.values[index]};
        const qint32 right = node.children[index + 1];
        if (right == BTreeNode::NoNode) {
            node.removeWithRightChild(index);
        } else {
            // The smallest key of the right subtree takes the removed key's place.
            const Removed successor = removeSmallest(right, depth + 1);
            node.setKey(index, successor.key);
            node.values[index] = successor.value;
            refill(node, index + 1, depth);
        }
        writeNode(node);
        return removed;
    }
    const qint32 child = node.children[index];
    if (child == BTreeNode::NoNode)
        return std::nullopt;
    const std::optional<Removed> removed = removeFrom(child, key, depth + 1);
    if (removed && refill(node, index, depth))
        writeNode(node);
    return removed;
}

DiskBTree::Removed DiskBTree::removeSmallest(qint32 offset, int depth)
{
    BTreeNode node = readNode(offset, depth);
    if (node.count() == 0)
        StoreError::damaged(QStringLiteral("the tree node at %1 has no keys").arg(offset));
    if (!node.isLeaf()) {
        const Removed smallest = removeSmallest(node.children.first(), depth + 1);
        if (refill(node, 0, depth))
            writeNode(node);
        return smallest;
    }
    const Removed smallest{node.key(0).toByteArray(), node.values.first()};
    node.removeWithRightChild(0);
    writeNode(node);
    return smallest;
}

// A child left with fewer keys than the minimum fill takes one from a sibling that can spare
// one, through the parent, or is merged with a sibling and the key between them. True when
// `parent` changed; the caller writes it.
bool DiskBTree::refill(BTreeNode &parent, qsizetype index, int depth)
{
    BTreeNode child = readNode(parent.children[index], depth + 1);
    if (child.count() >= m_shape.minimumFill)
        return false;
    const qint32 leftOffset = index > 0 ? parent.children[index - 1] : BTreeNode::NoNode;
    const qint32 rightOffset = index < parent.count() ? parent.children[index + 1] : BTreeNode::NoNode;

    std::optional<BTreeNode> left;
    if (leftOffset != BTreeNode::NoNode) {
        left = readNode(leftOffset, depth + 1);
        if (left->count() > m_shape.minimumFill) {
            child.insertKey(0, parent.key(index - 1));
            child.values.prepend(parent.values[index - 1]);
            child.children.prepend(left->children.last());
            parent.setKey(index - 1, left->key(left->count() - 1));
            parent.values[index - 1] = left->values.last();
            left->removeKey(left->count() - 1);
            left->values.removeLast();
            left->children.removeLast();
            writeNode(*left);
            writeNode(child);
            return true;
        }
    }
    std::optional<BTreeNode> right;
    if (rightOffset != BTreeNode::NoNode) {
        right = readNode(rightOffset, depth + 1);
        if (right->count() > m_shape.minimumFill) {
            child.insertKey(child.count(), parent.key(index));
            child.values.append(parent.values[index]);
            child.children.append(right->children.first());
            parent.setKey(index, right->key(0));
            parent.values[index] = right->values.first();
            right->removeKey(0);
            right->values.removeFirst();
            right->children.removeFirst();
            writeNode(*right);
            writeNode(child);
            return true;
        }
    }
    if (!left && !right)
        return false;
    // Merged, the two hold at most f + 1 + (f - 1) = 2f keys, which a node holds as f <= m.
    BTreeNode &into = left ? *left : child;
    BTreeNode &from = left ? child : *right;
    const qsizetype separator = left ? index - 1 : index;
    into.insertKey(into.count(), parent.key(separator));
    into.values.append(parent.values[separator]);
    into.keyBytes += from.keyBytes;
    into.values += from.values;
    into.children += from.children;
    parent.removeWithRightChild(separator);
    writeNode(into);
    freeNode(from.offset);
    return true;
}

void DiskBTree::apply(const std::function<void(const Entry &)> &visit) const
{
    Walk plain;
    plain.visit = visit;
    walk(plain);
}

void DiskBTree::applyChecked(const std::function<void(const Entry &)> &visit,
                             const std::function<void(qint32 node, qint32 dataSize)> &node) const
{
    Walk checked;
    checked.visit = visit;
    checked.node = node;
    walk(checked);
}

void DiskBTree::walk(Walk &walk) const
{
    if (m_root == BTreeNode::NoNode)
        return;
    // A damaged tree may lead to a node more than once; no tree has more nodes than its file
    // has room for.
    walk.nodesLeft = m_space.endOffset() / (FileSpace::blockSizeFor(m_shape.nodeSize())) + 1;
    walk.previous = QByteArray(m_shape.keyLength, '\0');
    visitNode(m_root, 0, walk);
}

void DiskBTree::visitNode(qint32 offset, int depth, Walk &walk) const
{
    if (--walk.nodesLeft < 0)
        StoreError::damaged(QStringLiteral("its tree leads to more nodes than the file holds"));
    qint32 dataSize = 0;
    const BTreeNode node = readNode(offset, depth, walk.node ? &dataSize : nullptr);
    if (walk.node)
        walk.node(offset, dataSize);
    for (qsizetype i = 0; i <= node.count(); ++i) {
        if (node.children[i] != BTreeNode::NoNode)
            visitNode(node.children[i], depth + 1, walk);
        if (i == node.count())
            break;
        // In key order every key follows the one before it, in its node or in the subtree to
        // its left: a tree keyed otherwise sends finds and insertions the wrong way.
        if (walk.node) {
            if (walk.anyVisited && compareSiteKeys(walk.previous, node.key(i), m_shape.keyLength) >= 0)
                StoreError::damaged(QStringLiteral("its tree holds the key %1 after the key %2")
                                        .arg(platform::Cp1252::toUnicode(BTreeNode::keyText(node.key(i))),
                                             platform::Cp1252::toUnicode(BTreeNode::keyText(walk.previous))));
            std::memcpy(walk.previous.data(), node.key(i).data(), size_t(m_shape.keyLength));
            walk.anyVisited = true;
        }
        walk.visit(Entry{BTreeNode::keyText(node.key(i)), node.values[i]});
    }
}

} // namespace suite::sitestore
