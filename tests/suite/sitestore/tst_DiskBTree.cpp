#include "SiteBaseChecker.h"

#include "suite/sitestore/DiskBTree.h"
#include "suite/sitestore/FileSpace.h"
#include "suite/sitestore/PositionedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace suite::sitestore;
using sitebase::numbers;

namespace {

// The bytes of a node of key length 32 and half order 10, unused places as the tree writes them.
QByteArray nodeBytes(const QList<QByteArray> &keys, const QList<qint32> &values, QList<qint32> children = {})
{
    if (children.isEmpty())
        children = QList<qint32>(keys.size() + 1, -1);
    QByteArray bytes = numbers({qint32(keys.size())});
    bytes += numbers(children + QList<qint32>(21 - children.size(), -1));
    bytes += numbers(values + QList<qint32>(20 - values.size(), -1));
    for (const QByteArray &key : keys)
        bytes += key + QByteArray(32 - key.size(), '\0');
    return bytes + QByteArray(32 * (20 - keys.size()), '\0');
}

QByteArray siteName(int number)
{
    return QByteArray("site") + QByteArray::number(number).rightJustified(2, '0');
}

QList<QByteArray> siteNames(int from, int to)
{
    QList<QByteArray> names;
    for (int i = from; i <= to; ++i)
        names.append(siteName(i));
    return names;
}

// A tree on a file of its own; reopen() opens file space and tree again, as the next session does.
struct TreeFile {
    QTemporaryDir folder;
    QFile file{folder.filePath(QStringLiteral("sitebase32.dat"))};
    std::optional<PositionedFile> positioned;
    std::optional<FileSpace> space;
    std::optional<DiskBTree> tree;

    explicit TreeFile(const QByteArray &initial = {}, TreeShape opener = SiteTreeShape)
    {
        file.open(QIODevice::WriteOnly);
        file.write(initial);
        file.close();
        reopen(opener);
    }
    void reopen(TreeShape opener = SiteTreeShape)
    {
        tree.reset();
        space.reset();
        positioned.reset();
        file.close();
        file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        positioned.emplace(file);
        space.emplace(*positioned);
        tree.emplace(*space, opener, true);
    }
    QByteArray bytes() const
    {
        QFile whole(file.fileName());
        whole.open(QIODevice::ReadOnly);
        return whole.readAll();
    }
    QByteArray node(qint32 offset) const { return bytes().mid(offset, 808); }
    QList<QByteArray> keys() const
    {
        QList<QByteArray> keys;
        tree->apply([&](const DiskBTree::Entry &entry) { keys.append(entry.key); });
        return keys;
    }
    // The 21 keys site00 to site20 with the values 1000 to 1020, in ascending order.
    void insertTwentyOne()
    {
        for (int i = 0; i <= 20; ++i)
            tree->insert(siteName(i), 1000 + i);
    }
};

QList<qint32> valuesFrom(int first, int count)
{
    QList<qint32> values;
    for (int i = 0; i < count; ++i)
        values.append(first + i);
    return values;
}

} // namespace

class tst_DiskBTree : public QObject {
    Q_OBJECT
private slots:
    void newTreeWritesItsInfoBlock_data();
    void newTreeWritesItsInfoBlock();
    void twentyFirstKeySplitsTheRoot();
    void keysMatchWithoutCaseOnTheKeyLength_data();
    void keysMatchWithoutCaseOnTheKeyLength();
    void storedKeyLengthRules();
    void olderLayoutIsReadAndUpdated();
    void removalRefillsOrMerges_data();
    void removalRefillsOrMerges();
};

void tst_DiskBTree::newTreeWritesItsInfoBlock_data()
{
    QTest::addColumn<TreeShape>("opener");
    QTest::addColumn<QList<qint32>>("info");

    QTest::newRow("the site tree") << SiteTreeShape << QList<qint32>{-1, -1, 512, 0, 32, 10, 10, -1, 0, 0};
    QTest::newRow("minimum fill above the half order")
        << TreeShape{16, 5, 10} << QList<qint32>{-1, -1, 512, 0, 16, 5, 5, -1, 0, 0};
}

void tst_DiskBTree::newTreeWritesItsInfoBlock()
{
    QFETCH(TreeShape, opener);
    QFETCH(QList<qint32>, info);

    TreeFile file({}, opener);
    const QByteArray bytes = file.bytes();
    QCOMPARE(bytes.size(), 324);
    QCOMPARE(bytes.first(12), numbers({284, 324, 268}));
    QCOMPARE(bytes.mid(280), numbers({44}) + numbers(info));
}

void tst_DiskBTree::twentyFirstKeySplitsTheRoot()
{
    TreeFile file;
    for (int i = 0; i < 20; ++i)
        QVERIFY(file.tree->insert(siteName(i), 1000 + i));
    QCOMPARE(file.tree->root(), 328);
    QVERIFY(file.tree->insert(siteName(20), 1020));

    // The old root keeps the 10 smallest, a new node at the end takes the 10 largest, and a
    // new root after it holds the middle key.
    QCOMPARE(file.tree->root(), 1952);
    QCOMPARE(file.bytes().mid(284, 16), numbers({1952, -1, 512, 21}));
    QCOMPARE(file.node(1952), nodeBytes({siteName(10)}, {1010}, {328, 1140}));
    QCOMPARE(file.node(328), nodeBytes(siteNames(0, 9), valuesFrom(1000, 10)));
    QCOMPARE(file.node(1140), nodeBytes(siteNames(11, 20), valuesFrom(1011, 10)));
    QCOMPARE(file.bytes().first(12), numbers({284, 2760, 268}));
    QCOMPARE(sitebase::checkTree(file.bytes()).problem, QString());
}

void tst_DiskBTree::keysMatchWithoutCaseOnTheKeyLength_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("bothStored");

    const QByteArray thirtyOne(31, 'n');
    QTest::newRow("letter case") << QByteArray("Lobby") << QByteArray("LOBBY") << false;
    QTest::newRow("the same first 32 bytes") << thirtyOne + "x-east" << thirtyOne + "X-west" << false;
    QTest::newRow("differing in the 32nd byte") << thirtyOne + "a" << thirtyOne + "b" << true;
    QTest::newRow("one a prefix of the other") << QByteArray("Lobby") << QByteArray("Lobby 2") << true;
}

void tst_DiskBTree::keysMatchWithoutCaseOnTheKeyLength()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, bothStored);

    TreeFile file;
    QVERIFY(file.tree->insert(first, 1));
    const QByteArray before = file.bytes();
    QCOMPARE(file.tree->insert(second, 2), bothStored);
    if (!bothStored) {
        QCOMPARE(file.bytes(), before);
        const std::optional<DiskBTree::Entry> found = file.tree->find(second);
        QVERIFY(found);
        QCOMPARE(found->key, first.first(std::min<qsizetype>(first.size(), 32)));
        QCOMPARE(found->value, 1);
    }
    file.reopen();
    QCOMPARE(file.keys().size(), bothStored ? 2 : 1);
}

void tst_DiskBTree::storedKeyLengthRules()
{
    const QByteArray sixteen("0123456789abcdef");
    TreeFile file;
    file.tree->insert(sixteen + "-north", 1);
    file.tree->insert(sixteen + "-south", 2);

    file.reopen(TreeShape{16, 10, 10});
    QCOMPARE(file.tree->shape(), SiteTreeShape);
    QCOMPARE(file.tree->find(sixteen + "-SOUTH")->value, 2);
    QVERIFY(!file.tree->find(sixteen));
    QVERIFY(file.tree->insert(sixteen + "-west", 3));
    QCOMPARE(file.keys(), (QList<QByteArray>{sixteen + "-north", sixteen + "-south", sixteen + "-west"}));
}

void tst_DiskBTree::olderLayoutIsReadAndUpdated()
{
    // The start offset's block holds nothing but the root offset; the root at 292 is a full leaf.
    QByteArray bytes = numbers({284, 1100, 268}) + QByteArray(268, '\0');
    qToLittleEndian<quint16>(0x1235, bytes.data() + 12);
    qToLittleEndian<qint32>(12, bytes.data() + 12 + 264);
    bytes += numbers({8, 292, 812});
    bytes += nodeBytes(siteNames(0, 19), valuesFrom(1000, 20));
    TreeFile file(bytes);

    QVERIFY(file.tree->isOlderLayout());
    QCOMPARE(file.tree->count(), -1);
    QCOMPARE(file.tree->shape(), SiteTreeShape);
    QCOMPARE(file.tree->find("SITE07")->value, 1007);
    QCOMPARE(file.keys(), siteNames(0, 19));

    // The split makes a new root, whose offset goes to the start block, alone.
    QVERIFY(file.tree->insert(siteName(20), 1020));
    QCOMPARE(file.bytes().mid(280, 8), numbers({8, 1916}));
    QCOMPARE(file.node(1916), nodeBytes({siteName(10)}, {1010}, {292, 1104}));
    file.reopen();
    QVERIFY(file.tree->isOlderLayout());
    QCOMPARE(file.keys(), siteNames(0, 20));
}

void tst_DiskBTree::removalRefillsOrMerges_data()
{
    QTest::addColumn<QByteArray>("added"); // to the 21 keys site00 to site20, before the removal
    QTest::addColumn<QByteArray>("removed");
    QTest::addColumn<QByteArray>("rootKey"); // empty: the root was merged away
    QTest::addColumn<int>("leftCount");
    QTest::addColumn<int>("rightCount");

    QTest::newRow("from a leaf: merged, the root leaves")
        << QByteArray() << siteName(20) << QByteArray() << 20 << 0;
    QTest::newRow("the root's key: its successor takes its place, then merged")
        << QByteArray() << siteName(10) << QByteArray() << 20 << 0;
    QTest::newRow("from the left sibling") << QByteArray("site05a") << siteName(20) << siteName(9) << 10 << 10;
    QTest::newRow("from the right sibling") << QByteArray("site15a") << siteName(0) << siteName(11) << 10 << 10;
}

void tst_DiskBTree::removalRefillsOrMerges()
{
    QFETCH(QByteArray, added);
    QFETCH(QByteArray, removed);
    QFETCH(QByteArray, rootKey);
    QFETCH(int, leftCount);
    QFETCH(int, rightCount);

    TreeFile file;
    file.insertTwentyOne();
    if (!added.isEmpty())
        file.tree->insert(added, 1);
    QList<QByteArray> expected = file.keys();
    expected.removeOne(removed);

    QCOMPARE(file.tree->remove(removed.toUpper())->key, removed);
    file.reopen();
    QCOMPARE(file.keys(), expected);
    const QByteArray bytes = file.bytes();
    QCOMPARE(sitebase::checkTree(bytes).problem, QString());
    if (rootKey.isEmpty()) {
        // The right node's block is free; the old root's, the last of the file, is not in use.
        QCOMPARE(file.tree->root(), 328);
        QCOMPARE(sitebase::numberIn(bytes, 328), leftCount);
        QCOMPARE(sitebase::numberIn(bytes, 4), 1948);
        QCOMPARE(bytes.mid(12 + 4, 4), numbers({1136}));
        QCOMPARE(bytes.mid(12 + 132, 4), numbers({812}));
    } else {
        QCOMPARE(file.tree->root(), 1952);
        QCOMPARE(file.node(1952).mid(168, rootKey.size()), rootKey);
        QCOMPARE(sitebase::numberIn(bytes, 328), leftCount);
        QCOMPARE(sitebase::numberIn(bytes, 1140), rightCount);
    }
}

QTEST_GUILESS_MAIN(tst_DiskBTree)
#include "tst_DiskBTree.moc"
