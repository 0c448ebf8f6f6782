#include "suite/sitestore/BTreeNode.h"

#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

namespace suite::sitestore {

namespace {

constexpr qsizetype ChildrenAt = 4;

qsizetype valuesAt(const TreeShape &shape)
{
    return 8 * qsizetype(shape.halfOrder) + 8;
}

qsizetype keysAt(const TreeShape &shape)
{
    return 16 * qsizetype(shape.halfOrder) + 8;
}

} // namespace

BTreeNode BTreeNode::decode(QByteArrayView bytes, qint32 offset, const TreeShape &shape)
{
    Q_ASSERT(bytes.size() >= shape.nodeSize());
    const qint32 count = numberAt(bytes, 0);
    if (count < 0 || count > shape.maxKeys())
        StoreError::damaged(QStringLiteral("the tree node at %1 counts %2 keys").arg(offset).arg(count));

    BTreeNode node(shape.keyLength);
    node.offset = offset;
    node.keyBytes = bytes.sliced(keysAt(shape), qsizetype(count) * shape.keyLength).toByteArray();
    node.values.resize(count);
    node.children.resize(count + 1);
    for (qsizetype i = 0; i < count; ++i)
        node.values[i] = numberAt(bytes, valuesAt(shape) + 4 * i);
    for (qsizetype i = 0; i <= count; ++i)
        node.children[i] = numberAt(bytes, ChildrenAt + 4 * i);
    return node;
}

QByteArray BTreeNode::encode(const TreeShape &shape) const
{
    Q_ASSERT(count() <= shape.maxKeys() && children.size() == count() + 1 && keyBytes.size() == count() * keyLength);
    QByteArray bytes(qsizetype(shape.nodeSize()), '\0');
    putNumber(bytes, 0, qint32(count()));
    for (qsizetype i = 0; i <= shape.maxKeys(); ++i)
        putNumber(bytes, ChildrenAt + 4 * i, i < children.size() ? children[i] : NoNode);
    for (qsizetype i = 0; i < shape.maxKeys(); ++i)
        putNumber(bytes, valuesAt(shape) + 4 * i, i < count() ? values[i] : -1);
    bytes.replace(keysAt(shape), keyBytes.size(), keyBytes);
    return bytes;
}

void BTreeNode::insert(qsizetype index, QByteArrayView key, qint32 value, qint32 rightChild)
{
    insertKey(index, key);
    values.insert(index, value);
    children.insert(index + 1, rightChild);
}

void BTreeNode::removeWithRightChild(qsizetype index)
{
    removeKey(index);
    values.removeAt(index);
    children.removeAt(index + 1);
}

QByteArray BTreeNode::storedKey(QByteArrayView name, qint32 keyLength)
{
    QByteArray key = name.first(std::min<qsizetype>(name.size(), keyLength)).toByteArray();
    key.resize(keyLength, '\0');
    return key;
}

QByteArray BTreeNode::keyText(QByteArrayView stored)
{
    const qsizetype end = stored.indexOf('\0');
    return (end < 0 ? stored : stored.first(end)).toByteArray();
}

} // namespace suite::sitestore
