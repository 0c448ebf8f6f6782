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

    BTreeNode node;
    node.offset = offset;
    node.children.clear();
    node.keys.reserve(count);
    node.values.reserve(count);
    node.children.reserve(count + 1);
    for (qsizetype i = 0; i < count; ++i) {
        node.keys.append(bytes.sliced(keysAt(shape) + i * shape.keyLength, shape.keyLength).toByteArray());
        node.values.append(numberAt(bytes, valuesAt(shape) + 4 * i));
    }
    for (qsizetype i = 0; i <= count; ++i)
        node.children.append(numberAt(bytes, ChildrenAt + 4 * i));
    return node;
}

QByteArray BTreeNode::encode(const TreeShape &shape) const
{
    Q_ASSERT(count() <= shape.maxKeys() && children.size() == count() + 1);
    QByteArray bytes(qsizetype(shape.nodeSize()), '\0');
    putNumber(bytes, 0, qint32(count()));
    for (qsizetype i = 0; i <= shape.maxKeys(); ++i)
        putNumber(bytes, ChildrenAt + 4 * i, i < children.size() ? children[i] : NoNode);
    for (qsizetype i = 0; i < shape.maxKeys(); ++i)
        putNumber(bytes, valuesAt(shape) + 4 * i, i < count() ? values[i] : -1);
    for (qsizetype i = 0; i < count(); ++i)
        bytes.replace(keysAt(shape) + i * shape.keyLength, shape.keyLength, keys[i]);
    return bytes;
}

void BTreeNode::insert(qsizetype index, QByteArray key, qint32 value, qint32 rightChild)
{
    keys.insert(index, std::move(key));
    values.insert(index, value);
    children.insert(index + 1, rightChild);
}

void BTreeNode::removeWithRightChild(qsizetype index)
{
    keys.removeAt(index);
    values.removeAt(index);
    children.removeAt(index + 1);
}

QByteArray BTreeNode::storedKey(QByteArrayView name, qint32 keyLength)
{
    QByteArray key = name.first(std::min<qsizetype>(name.size(), keyLength)).toByteArray();
    key.resize(keyLength, '\0');
    return key;
}

QByteArray BTreeNode::keyText(const QByteArray &stored)
{
    const qsizetype end = stored.indexOf('\0');
    return end < 0 ? stored : stored.first(end);
}

} // namespace suite::sitestore
