#include "suite/sitestore/FreeListPage.h"

#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

#include <QtEndian>

namespace suite::sitestore {

const FreeListLayout FreeListLayout::Current{268, 0x1235, 32};
const FreeListLayout FreeListLayout::Older{92, 0x1234, 10};

const FreeListLayout *FreeListLayout::ofPageSize(qint32 pageSize)
{
    if (pageSize == Current.pageSize)
        return &Current;
    if (pageSize == Older.pageSize)
        return &Older;
    return nullptr;
}

FreeListPage FreeListPage::decode(QByteArrayView bytes, qint32 offset, const FreeListLayout &layout)
{
    Q_ASSERT(bytes.size() >= layout.pageSize);
    const quint16 magic = qFromLittleEndian<quint16>(bytes.data());
    if (magic != layout.magic)
        StoreError::badMagic(magic, layout.magic);
    const qint32 count = numberAt(bytes, layout.countAt());
    if (count < 0 || count > layout.capacity)
        StoreError::damaged(QStringLiteral("the free-list page at %1 counts %2 blocks").arg(offset).arg(count));

    FreeListPage page;
    page.offset = offset;
    page.next = numberAt(bytes, layout.nextAt());
    page.blocks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        page.blocks.append({numberAt(bytes, layout.offsetsAt() + 4 * i), numberAt(bytes, layout.sizesAt() + 4 * i)});
    return page;
}

QByteArray FreeListPage::encode(const FreeListLayout &layout) const
{
    Q_ASSERT(blocks.size() <= layout.capacity);
    QByteArray bytes(layout.pageSize, '\0');
    qToLittleEndian<quint16>(layout.magic, bytes.data());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        putNumber(bytes, layout.offsetsAt() + 4 * i, blocks[i].offset);
        putNumber(bytes, layout.sizesAt() + 4 * i, blocks[i].size);
    }
    putNumber(bytes, layout.countAt(), qint32(blocks.size()));
    putNumber(bytes, layout.nextAt(), next);
    return bytes;
}

} // namespace suite::sitestore
