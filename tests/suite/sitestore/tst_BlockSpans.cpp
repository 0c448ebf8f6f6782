#include "platform/RunTimeError.h"
#include "suite/sitestore/BlockSpans.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace suite::sitestore;
using Kind = BlockSpans::Kind;

namespace {

struct Block {
    qint32 start;
    qint32 size;
    Kind kind;
};

// Blocks one after the other from 280, of the sizes `sizeOf` gives, records with a node
// before every tenth and a free block now and then.
QList<Block> tiling(int count, const std::function<qint32(int)> &sizeOf)
{
    QList<Block> blocks;
    qint32 at = 280;
    for (int i = 0; i < count; ++i) {
        const Kind kind = i % 10 == 0 ? Kind::TreeNode : i % 7 == 3 ? Kind::FreeBlock : Kind::Record;
        blocks.append({at, sizeOf(i), kind});
        at += sizeOf(i);
    }
    return blocks;
}

} // namespace

Q_DECLARE_METATYPE(Block)

class tst_BlockSpans : public QObject {
    Q_OBJECT
private slots:
    void checkApart_data();
    void checkApart();
};

void tst_BlockSpans::checkApart_data()
{
    QTest::addColumn<QList<Block>>("blocks");
    QTest::addColumn<QString>("failure");

    // Up to 1 GB, so that the starts take every pass of the sort, with blocks of a word
    // between them.
    const auto large = [](int i) { return qint32(i % 13 == 1 ? 4 : 8 + 4 * ((i * 7919) % 25000)); };
    const QList<Block> words = tiling(20000, large);
    QTest::newRow("blocks of a large file") << words << QString();

    QList<Block> reaching = words;
    reaching[12349].size += 4;
    QTest::newRow("a block reaching into the next")
        << reaching
        << QStringLiteral("a site record at %1 and a node of its tree at %2 overlap").arg(words[12349].start).arg(words[12350].start);

    QList<Block> shared = words;
    shared.append({words[4566].start, words[4566].size, Kind::Record});
    QTest::newRow("two records at one start")
        << shared << QStringLiteral("two of its keys lead to the record at %1").arg(words[4566].start + 4);

    QList<Block> inside = words;
    inside.append({words[20].start + 8, 4, Kind::FreeBlock});
    QTest::newRow("a free block inside a node")
        << inside << QStringLiteral("a node of its tree at %1 and a free block at %2 overlap").arg(words[20].start).arg(words[20].start + 8);

    const auto odd = [](int i) { return qint32(1 + (i * 31) % 61); };
    const QList<Block> bytes = tiling(5000, odd);
    QTest::newRow("blocks off the words") << bytes << QString();
    QList<Block> overByOne = bytes;
    overByOne[3001].size += 1;
    QTest::newRow("blocks off the words, one a byte too long")
        << overByOne
        << QStringLiteral("a site record at %1 and a site record at %2 overlap").arg(bytes[3001].start).arg(bytes[3002].start);
}

// The blocks in any order: a check finds them as it walks the tree.
void tst_BlockSpans::checkApart()
{
    QFETCH(QList<Block>, blocks);
    QFETCH(QString, failure);

    std::shuffle(blocks.begin(), blocks.end(), QRandomGenerator(0x5173));
    BlockSpans spans;
    spans.reserve(blocks.size());
    for (const Block &block : std::as_const(blocks))
        spans.add(block.start, block.size, block.kind);
    QString found;
    try {
        spans.checkApart();
    } catch (const platform::RunTimeError &error) {
        found = error.description();
    }
    QCOMPARE(found, failure.isEmpty() ? QString() : QStringLiteral("[DAMAGED] Damaged site database: ") + failure);
}

QTEST_GUILESS_MAIN(tst_BlockSpans)
#include "tst_BlockSpans.moc"
