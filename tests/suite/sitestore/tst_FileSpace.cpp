#include "SiteBaseChecker.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/FileSpace.h"
#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/TreeInfoBlock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace suite::sitestore;
using sitebase::numbers;

namespace {

// A free-list page of either layout: magic, blocks, count, next page.
QByteArray page(quint16 magic, int capacity, const QList<FreeBlock> &blocks, qint32 next)
{
    QByteArray bytes(12 + 8 * capacity, '\0');
    qToLittleEndian(magic, bytes.data());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        qToLittleEndian(blocks[i].offset, bytes.data() + 4 + 4 * i);
        qToLittleEndian(blocks[i].size, bytes.data() + 4 + 4 * capacity + 4 * i);
    }
    qToLittleEndian(qint32(blocks.size()), bytes.data() + 4 + 8 * capacity);
    qToLittleEndian(next, bytes.data() + 8 + 8 * capacity);
    return bytes;
}

QByteArray currentPage(const QList<FreeBlock> &blocks = {}, qint32 next = 12)
{
    return page(0x1235, 32, blocks, next);
}

// A file space over a file in a folder of its own.
struct SpaceFile {
    QTemporaryDir folder;
    QFile file{folder.filePath(QStringLiteral("sitebase32.dat"))};
    std::optional<PositionedFile> positioned;
    std::optional<FileSpace> space;

    explicit SpaceFile(const QByteArray &initial = {})
    {
        file.open(QIODevice::WriteOnly);
        file.write(initial);
        file.close();
        file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        positioned.emplace(file);
        space.emplace(*positioned);
    }
    // A block in use, its data written as a caller would: the first one the info block of
    // an empty tree, the others zeros.
    qint32 use(qint32 size)
    {
        const qint32 offset = space->allocate(size);
        const bool first = offset == space->startOffset() && size == TreeInfoBlock::Size;
        space->writeData(offset, first ? TreeInfoBlock::created(SiteTreeShape).bytes()
                                       : QByteArray(space->dataSizeAt(offset), '\0'));
        return offset;
    }
    QByteArray bytes() const
    {
        QFile whole(file.fileName());
        whole.open(QIODevice::ReadOnly);
        return whole.readAll();
    }
    qint32 numberAt(qint64 offset) const { return sitebase::numberIn(bytes(), offset); }
    QList<FreeBlock> freeBlocks()
    {
        QList<FreeBlock> all;
        for (const FreeListPage &each : space->freeListPages())
            all += each.blocks;
        return all;
    }
};

} // namespace

Q_DECLARE_METATYPE(QList<FreeBlock>)

class tst_FileSpace : public QObject {
    Q_OBJECT
private slots:
    void emptyFileIsSetUp();
    void firstAllocations();
    void freeingTheLastBlockMovesTheEnd();
    void freeBlockIsReused_data();
    void freeBlockIsReused();
    void smallestFittingBlockIsTaken();
    void freedNeighboursJoin_data();
    void freedNeighboursJoin();
    void fullPageGrowsTheRingAndEmptyPagesLeaveIt_data();
    void fullPageGrowsTheRingAndEmptyPagesLeaveIt();
    void olderPagesAreReadAndUpdatedInTheirLayout();
    void blockFreedTwiceIsRefused();
};

void tst_FileSpace::emptyFileIsSetUp()
{
    SpaceFile file;
    QCOMPARE(file.bytes(), numbers({-1, 280, 268}) + currentPage());
    QCOMPARE(file.space->startOffset(), -1);
}

void tst_FileSpace::firstAllocations()
{
    SpaceFile file;
    QCOMPARE(file.space->allocate(40), 284);
    QCOMPARE(file.bytes().first(12), numbers({284, 324, 268}));
    QCOMPARE(file.numberAt(280), 44);

    QCOMPARE(file.space->allocate(200), 328);
    QCOMPARE(file.numberAt(324), 204);
    QCOMPARE(file.space->endOffset(), 528);
    QCOMPARE(file.bytes().first(12), numbers({284, 528, 268}));
}

void tst_FileSpace::freeingTheLastBlockMovesTheEnd()
{
    SpaceFile file;
    const qint32 start = file.use(40);
    const qint32 first = file.use(200);
    const qint32 last = file.use(100);

    file.space->deallocate(last);
    QCOMPARE(file.space->endOffset(), last - 4);
    file.space->deallocate(first);
    QCOMPARE(file.space->endOffset(), first - 4);
    // The start offset holds the tree's info block, which is never given back.
    file.space->deallocate(start);
    QCOMPARE(file.space->endOffset(), first - 4);
    QCOMPARE(file.bytes().first(12), numbers({284, 324, 268}));
    QVERIFY(file.freeBlocks().isEmpty());
}

void tst_FileSpace::freeBlockIsReused_data()
{
    QTest::addColumn<qint32>("requested");
    QTest::addColumn<qint32>("offset");
    QTest::addColumn<qint32>("length");
    QTest::addColumn<QList<FreeBlock>>("leftFree");

    // The freed block is 204 bytes at 324.
    QTest::newRow("exact fit") << 200 << 328 << 204 << QList<FreeBlock>{};
    QTest::newRow("4 bytes larger: taken whole") << 196 << 328 << 204 << QList<FreeBlock>{};
    QTest::newRow("8 bytes larger: split") << 192 << 328 << 196 << QList<FreeBlock>{{520, 8}};
    QTest::newRow("too small: taken at the end") << 204 << 536 << 208 << QList<FreeBlock>{{324, 204}};
}

void tst_FileSpace::freeBlockIsReused()
{
    QFETCH(qint32, requested);
    QFETCH(qint32, offset);
    QFETCH(qint32, length);
    QFETCH(QList<FreeBlock>, leftFree);

    SpaceFile file;
    file.use(40);
    const qint32 freed = file.use(200);
    file.use(0); // keeps the freed block off the end
    file.space->deallocate(freed);

    QCOMPARE(file.use(requested), offset);
    QCOMPARE(file.numberAt(offset - 4), length);
    QCOMPARE(file.freeBlocks(), leftFree);
    QCOMPARE(sitebase::checkSpace(file.bytes()).problem, QString());
}

void tst_FileSpace::smallestFittingBlockIsTaken()
{
    SpaceFile file;
    file.use(40);
    const qint32 large = file.use(200);
    file.use(0);
    const qint32 small = file.use(100);
    file.use(0);
    const qint32 smaller = file.use(60);
    file.use(0);
    for (const qint32 each : {large, small, smaller})
        file.space->deallocate(each);

    // 100 bytes: the free block of 104, not the first one that holds them; then the larger one,
    // cut from its front.
    QCOMPARE(file.use(96), small);
    QCOMPARE(file.use(96), large);
    QCOMPARE(file.freeBlocks(), (QList<FreeBlock>{{large + 96, 104}, {smaller - 4, 64}}));
    QCOMPARE(sitebase::checkSpace(file.bytes()).problem, QString());
}

void tst_FileSpace::freedNeighboursJoin_data()
{
    QTest::addColumn<QList<int>>("freeOrder"); // of the blocks 0 to 2, each 104 bytes from 324
    QTest::addColumn<QList<FreeBlock>>("free");

    QTest::newRow("after a free block") << QList<int>{0, 1} << QList<FreeBlock>{{324, 208}};
    QTest::newRow("before a free block") << QList<int>{1, 0} << QList<FreeBlock>{{324, 208}};
    QTest::newRow("between two free blocks") << QList<int>{0, 2, 1} << QList<FreeBlock>{{324, 312}};
    QTest::newRow("apart") << QList<int>{2, 0} << QList<FreeBlock>{{324, 104}, {532, 104}};
}

void tst_FileSpace::freedNeighboursJoin()
{
    QFETCH(QList<int>, freeOrder);
    QFETCH(QList<FreeBlock>, free);

    SpaceFile file;
    file.use(40);
    QList<qint32> blocks;
    for (int i = 0; i < 3; ++i)
        blocks.append(file.use(100));
    file.use(0);
    for (const int each : freeOrder)
        file.space->deallocate(blocks[each]);

    QCOMPARE(file.freeBlocks(), free);
    QCOMPARE(file.bytes().mid(12, 268), currentPage(free));
}

void tst_FileSpace::fullPageGrowsTheRingAndEmptyPagesLeaveIt_data()
{
    QTest::addColumn<int>("takenSize");  // of each allocation after the ring has grown
    QTest::addColumn<int>("takenCount");
    QTest::addColumn<bool>("smallLeft"); // the 24-byte block is still free; else the 32 others

    // The second page holds the one block of 24 bytes and is the page the last free used.
    QTest::newRow("the second page empties") << 20 << 1 << false;
    // Too big for the second page's block, these come from the first page; when it is empty
    // it takes over the second page's contents.
    QTest::newRow("the first page empties") << 100 << 32 << true;
}

void tst_FileSpace::fullPageGrowsTheRingAndEmptyPagesLeaveIt()
{
    QFETCH(int, takenSize);
    QFETCH(int, takenCount);
    QFETCH(bool, smallLeft);

    SpaceFile file;
    file.use(40);
    // 32 blocks of 104 bytes and one of 24, each followed by one in use so that none join.
    QList<qint32> freed;
    for (int i = 0; i < 33; ++i) {
        freed.append(file.use(i < 32 ? 100 : 20));
        file.use(0);
    }
    const qint32 endBefore = file.space->endOffset();
    for (const qint32 each : freed)
        file.space->deallocate(each);

    // The 33rd finds the first page full: a new page, taken at the end, holds it.
    sitebase::Check check = sitebase::checkSpace(file.bytes());
    QCOMPARE(check.problem, QString());
    QCOMPARE(check.pages, (QList<qint32>{12, endBefore}));
    QCOMPARE(file.bytes().mid(endBefore, 268), currentPage({{freed.last() - 4, 24}}, 12));
    QCOMPARE(file.numberAt(12 + 264), endBefore);

    // The page that leaves the ring gives its block back, the last of the file.
    const QList<qint32> expected = smallLeft ? freed.first(32) : QList<qint32>{freed.last()};
    for (int i = 0; i < takenCount; ++i)
        QCOMPARE(file.use(takenSize), expected[i]);
    check = sitebase::checkSpace(file.bytes());
    QCOMPARE(check.problem, QString());
    QCOMPARE(check.pages, QList<qint32>{12});
    QList<FreeBlock> left;
    for (const qint32 each : smallLeft ? QList<qint32>{freed.last()} : freed.first(32))
        left.append({each - 4, each == freed.last() ? 24 : 104});
    QCOMPARE(file.bytes().mid(12, 268), currentPage(left));
    QCOMPARE(file.space->endOffset(), endBefore);
}

void tst_FileSpace::olderPagesAreReadAndUpdatedInTheirLayout()
{
    // Header, a 92-byte page listing one free block of 104 bytes at 148, a block of 44 at 104
    // (the start offset's), then the free block.
    QByteArray bytes = numbers({108, 252, 92}) + page(0x1234, 10, {{148, 104}}, 12);
    bytes += numbers({44}) + QByteArray(40, 'i') + numbers({104}) + QByteArray(100, 'f');
    SpaceFile file(bytes);

    QCOMPARE(file.space->allocate(96), 152);
    QCOMPARE(file.bytes().mid(12, 92), page(0x1234, 10, {}, 12));
    QCOMPARE(file.bytes().first(12), numbers({108, 252, 92}));

    // Eleven blocks apart: the page holds ten, a new page of 92 bytes takes the eleventh.
    QList<qint32> freed;
    for (int i = 0; i < 11; ++i) {
        freed.append(file.space->allocate(4));
        file.space->allocate(0);
    }
    const qint32 newPage = file.space->endOffset();
    for (const qint32 each : freed)
        file.space->deallocate(each);
    QList<FreeBlock> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({freed[i] - 4, 8});
    QCOMPARE(file.bytes().mid(12, 92), page(0x1234, 10, ten, newPage));
    QCOMPARE(file.bytes().mid(newPage, 92), page(0x1234, 10, {{freed.last() - 4, 8}}, 12));
    QCOMPARE(file.numberAt(4), newPage + 92);
}

void tst_FileSpace::blockFreedTwiceIsRefused()
{
    SpaceFile file;
    file.use(40);
    const qint32 block = file.use(100);
    file.use(0);
    file.space->deallocate(block);
    const QByteArray before = file.bytes();
    try {
        file.space->deallocate(block);
        QFAIL("freed twice");
    } catch (const platform::RunTimeError &error) {
        QVERIFY2(error.description().startsWith(QStringLiteral("[DAMAGED] ")), qPrintable(error.description()));
    }
    QCOMPARE(file.bytes(), before);
}

QTEST_GUILESS_MAIN(tst_FileSpace)
#include "tst_FileSpace.moc"
