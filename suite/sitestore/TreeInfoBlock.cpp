#include "suite/sitestore/TreeInfoBlock.h"

#include "suite/sitestore/StoredNumber.h"

#include <algorithm>

namespace suite::sitestore {

namespace {

constexpr qsizetype RootAt = 0;
constexpr qsizetype FirstReservedAt = 4;
constexpr qsizetype VersionAt = 8;
constexpr qsizetype CountAt = 12;
constexpr qsizetype KeyLengthAt = 16;
constexpr qsizetype HalfOrderAt = 20;
constexpr qsizetype MinimumFillAt = 24;
constexpr qsizetype SecondReservedAt = 28;

} // namespace

TreeInfoBlock TreeInfoBlock::created(const TreeShape &shape)
{
    TreeInfoBlock info;
    putNumber(info.m_bytes, RootAt, -1);
    putNumber(info.m_bytes, FirstReservedAt, -1);
    putNumber(info.m_bytes, VersionAt, CurrentVersion);
    putNumber(info.m_bytes, CountAt, 0);
    putNumber(info.m_bytes, KeyLengthAt, shape.keyLength);
    putNumber(info.m_bytes, HalfOrderAt, shape.halfOrder);
    putNumber(info.m_bytes, MinimumFillAt, std::min(shape.halfOrder, shape.minimumFill));
    putNumber(info.m_bytes, SecondReservedAt, -1);
    return info;
}

bool TreeInfoBlock::isCurrentVersion(QByteArrayView bytes)
{
    return bytes.size() >= Size && numberAt(bytes, VersionAt) == CurrentVersion;
}

qint32 TreeInfoBlock::root() const
{
    return numberAt(m_bytes, RootAt);
}

void TreeInfoBlock::setRoot(qint32 offset)
{
    putNumber(m_bytes, RootAt, offset);
}

qint32 TreeInfoBlock::count() const
{
    return numberAt(m_bytes, CountAt);
}

void TreeInfoBlock::setCount(qint32 count)
{
    putNumber(m_bytes, CountAt, count);
}

TreeShape TreeInfoBlock::shape() const
{
    return {numberAt(m_bytes, KeyLengthAt), numberAt(m_bytes, HalfOrderAt), numberAt(m_bytes, MinimumFillAt)};
}

} // namespace suite::sitestore
