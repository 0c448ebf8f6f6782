#include "SiteBaseChecker.h"

#include "platform/FileLock.h"
#include "platform/RunTimeError.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/SiteStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace suite::sitestore;
using platform::FileLock;
using platform::RunTimeError;
using Access = SiteStore::Access;
using namespace std::chrono_literals;
using sitebase::withNumbers;

Q_DECLARE_METATYPE(SiteStore::Access)

namespace {

struct StoreFolder {
    QTemporaryDir folder;

    QString path() const { return folder.filePath(SiteBaseFileName); }
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray &bytes) const
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // What else is in the folder besides the file and its lock file: working copies left behind.
    QStringList leftovers() const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll(SiteBaseFileName);
        names.removeAll(SiteBaseFileName + QStringLiteral(".writelock"));
        return names;
    }
};

QByteArray recordOf(const QByteArray &name, qsizetype size)
{
    QByteArray record;
    while (record.size() < size)
        record += name + '|';
    return record.first(size);
}

// What get and visit give for a record: the record, then up to 7 zero bytes of its block.
bool holds(const QByteArray &got, const QByteArray &record)
{
    return got.startsWith(record) && got.size() - record.size() <= 7
        && got.sliced(record.size()).count('\0') == got.size() - record.size();
}

QList<QPair<QByteArray, QByteArray>> visitAll(const QString &path)
{
    QList<QPair<QByteArray, QByteArray>> sites;
    SiteStore store(path, Access::Read);
    store.visit([&](const QByteArray &name, const QByteArray &record) { sites.append({name, record}); });
    store.close();
    return sites;
}

QList<QByteArray> namesIn(const QString &path)
{
    QList<QByteArray> names;
    for (const auto &site : visitAll(path))
        names.append(site.first);
    return names;
}

// "57 [MAGIC] ..." for a step that raised, empty for one that did not.
template <typename Step>
QString failureOf(Step &&step)
{
    try {
        step();
    } catch (const RunTimeError &error) {
        return QString::number(error.number()) + QLatin1Char(' ') + error.description();
    }
    return QString();
}

QByteArray siteName(int number)
{
    return QByteArray("Site ") + QByteArray::number(number).rightJustified(2, '0');
}

// A file of the store holding the sites "Site 00" onwards, each record 40 bytes and more.
QByteArray fileWithSites(int count)
{
    StoreFolder folder;
    SiteStore store(folder.path(), Access::Change);
    for (int i = 0; i < count; ++i)
        store.insertNew(siteName(i), recordOf(siteName(i), 40 + i));
    store.close();
    return folder.bytes();
}

struct FoldedLess {
    bool operator()(const QByteArray &left, const QByteArray &right) const { return compareSiteKeys(left, right) < 0; }
};

// The sites as they should be: by key, the name as stored and the record.
using Model = std::map<QByteArray, QPair<QByteArray, QByteArray>, FoldedLess>;

} // namespace

class tst_SiteStore : public QObject {
    Q_OBJECT
private slots:
    void firstChangeCreatesTheFileAtItsCommit();
    void nothingToReadYet_data();
    void nothingToReadYet();
    void sitesAreStoredAndFoundWithoutCase();
    void rewriteKeepsOrResizesTheBlock_data();
    void rewriteKeepsOrResizesTheBlock();
    void replace_data();
    void replace();
    void removeAndVisitInKeyOrder();
    void refusedCalls();
    void randomStepsAgainstAMap();
    void olderPageFileIsReadAndUpdated();
    void damagedFileIsRefusedAndLeftAlone_data();
    void damagedFileIsRefusedAndLeftAlone();
    void damagedTreeOrBlocksAreNeverWritten_data();
    void damagedTreeOrBlocksAreNeverWritten();
    void failedSessionLeavesTheOldFile();
    void unclosedSessionChangesNothing();
    void leftoverCopiesGoAtTheNextChange_data();
    void leftoverCopiesGoAtTheNextChange();
    void commitReplacesTheFileKeepingItsPermissions();
    void somethingElseInTheFilesPlace_data();
    void somethingElseInTheFilesPlace();
    void sessionsShareOrExcludeTheLock_data();
    void sessionsShareOrExcludeTheLock();
};

void tst_SiteStore::firstChangeCreatesTheFileAtItsCommit()
{
    StoreFolder folder;
    SiteStore store(folder.path(), Access::Change);
    QVERIFY(!QFile::exists(folder.path()));
    store.close();

    QByteArray expected = withNumbers(QByteArray(324, '\0'), {{0, 284}, {4, 324}, {8, 268}, {12, 0x1235}, {276, 12}});
    expected = withNumbers(expected, {{280, 44}, {284, -1}, {288, -1}, {292, 512}, {296, 0}, {300, 32}, {304, 10},
                                      {308, 10}, {312, -1}, {316, 0}, {320, 0}});
    QCOMPARE(folder.bytes(), expected);
    QCOMPARE(folder.leftovers(), QStringList());
}

void tst_SiteStore::nothingToReadYet_data()
{
    QTest::addColumn<QString>("file"); // within the folder
    QTest::addColumn<bool>("empty");   // a file of 0 bytes is there

    QTest::newRow("no file") << SiteBaseFileName << false;
    QTest::newRow("an empty file") << SiteBaseFileName << true;
    QTest::newRow("no folder") << QStringLiteral("missing/") + SiteBaseFileName << false;
}

void tst_SiteStore::nothingToReadYet()
{
    QFETCH(QString, file);
    QFETCH(bool, empty);

    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    if (empty)
        QFile(path).open(QIODevice::WriteOnly);
    SiteStore store(path, Access::Read);
    QVERIFY(!store.get("Lobby"));
    int visited = 0;
    store.visit([&](const QByteArray &, const QByteArray &) { ++visited; });
    QCOMPARE(visited, 0);
    store.close();
    QCOMPARE(QFile::exists(path), empty);
    QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_SiteStore::sitesAreStoredAndFoundWithoutCase()
{
    StoreFolder folder;
    const QByteArray lobby = recordOf("Lobby", 10);
    {
        SiteStore store(folder.path(), Access::Change);
        QVERIFY(store.insertNew("Lobby", lobby));
        QVERIFY(!store.insertNew("LOBBY", recordOf("LOBBY", 500)));
        // A block of 16 bytes: 12 of data, the record's 10 and 2 bytes of slack.
        QCOMPARE(store.get("lobby"), lobby + QByteArray(2, '\0'));
        QVERIFY(!store.get("Lobby 2"));
        store.close();
    }
    // The refused site took no space.
    const sitebase::Check check = sitebase::check(folder.bytes());
    QCOMPARE(check.problem, QString());
    QCOMPARE(sitebase::numberIn(folder.bytes(), 4), 324 + 812 + 16);

    SiteStore store(folder.path(), Access::Read);
    QCOMPARE(store.get("LOBBY"), lobby + QByteArray(2, '\0'));
    store.close();
    QCOMPARE(visitAll(folder.path()), (QList<QPair<QByteArray, QByteArray>>{{"Lobby", lobby + QByteArray(2, '\0')}}));
}

void tst_SiteStore::rewriteKeepsOrResizesTheBlock_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<qint32>("blockAfter"); // its length word

    // A record of 10 bytes has a block of 16: 12 data bytes.
    QTest::newRow("the same size: in place") << 10 << 10 << 16;
    QTest::newRow("shorter, within the slack: in place") << 10 << 5 << 16;
    QTest::newRow("longer, into the slack: in place") << 10 << 12 << 16;
    QTest::newRow("longer than the block: a new block") << 10 << 13 << 20;
    QTest::newRow("far shorter than the block: a new block") << 100 << 10 << 16;
}

void tst_SiteStore::rewriteKeepsOrResizesTheBlock()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(qint32, blockAfter);

    StoreFolder folder;
    {
        SiteStore store(folder.path(), Access::Change);
        store.insertNew("Lobby", recordOf("Lobby", oldSize));
        store.insertNew("Gate", recordOf("Gate", 10));
        store.close();
    }
    const QByteArray record = recordOf("new", newSize);
    SiteStore store(folder.path(), Access::Change);
    QVERIFY(store.rewrite("LOBBY", record));
    QVERIFY(!store.rewrite("Hall", record));
    QVERIFY(holds(*store.get("Lobby"), record));
    store.close();

    const sitebase::Check check = sitebase::check(folder.bytes());
    QCOMPARE(check.problem, QString());
    QCOMPARE(check.sites.last().name, QByteArray("Lobby"));
    QCOMPARE(sitebase::numberIn(folder.bytes(), check.sites.last().offset - 4), blockAfter);
    QVERIFY(holds(visitAll(folder.path()).last().second, record));
}

void tst_SiteStore::replace_data()
{
    QTest::addColumn<QByteArray>("oldName");
    QTest::addColumn<QByteArray>("newName");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QList<QByteArray>>("names");

    QTest::newRow("a rename") << QByteArray("Lobby") << QByteArray("Atrium") << true
                              << QList<QByteArray>{"Atrium", "Gate"};
    QTest::newRow("the same name in new letters") << QByteArray("lobby") << QByteArray("LOBBY") << true
                                                  << QList<QByteArray>{"Gate", "LOBBY"};
    QTest::newRow("to another site's name") << QByteArray("Lobby") << QByteArray("gate") << false
                                            << QList<QByteArray>{"Gate", "Lobby"};
    QTest::newRow("from a name no site has") << QByteArray("Hall") << QByteArray("Atrium") << false
                                             << QList<QByteArray>{"Gate", "Lobby"};
}

void tst_SiteStore::replace()
{
    QFETCH(QByteArray, oldName);
    QFETCH(QByteArray, newName);
    QFETCH(bool, replaced);
    QFETCH(QList<QByteArray>, names);

    StoreFolder folder;
    {
        SiteStore store(folder.path(), Access::Change);
        store.insertNew("Lobby", recordOf("Lobby", 30));
        store.insertNew("Gate", recordOf("Gate", 30));
        store.close();
    }
    const QByteArray before = folder.bytes();
    const QByteArray record = recordOf(newName, 300);
    SiteStore store(folder.path(), Access::Change);
    QCOMPARE(store.replace(oldName, newName, record), replaced);
    store.close();

    QCOMPARE(namesIn(folder.path()), names);
    QCOMPARE(sitebase::check(folder.bytes()).problem, QString());
    if (replaced)
        QVERIFY(holds(*SiteStore(folder.path(), Access::Read).get(newName), record));
    else
        QCOMPARE(folder.bytes(), before);
}

void tst_SiteStore::removeAndVisitInKeyOrder()
{
    StoreFolder folder;
    SiteStore store(folder.path(), Access::Change);
    for (const char *name : {"AAB", "A_B", "lobby 2", "Lobby", "b", "Z"})
        store.insertNew(name, recordOf(name, 20));
    QList<QByteArray> order;
    store.visit([&](const QByteArray &name, const QByteArray &record) {
        QVERIFY(holds(record, recordOf(name, 20)));
        order.append(name);
    });
    QCOMPARE(order, (QList<QByteArray>{"A_B", "AAB", "b", "Lobby", "lobby 2", "Z"}));

    QVERIFY(store.remove("LOBBY"));
    QVERIFY(!store.remove("Lobby"));
    store.close();
    QCOMPARE(namesIn(folder.path()), (QList<QByteArray>{"A_B", "AAB", "b", "lobby 2", "Z"}));
    QCOMPARE(sitebase::check(folder.bytes()).problem, QString());
}

void tst_SiteStore::refusedCalls()
{
    StoreFolder folder;
    folder.write(fileWithSites(2));
    const QByteArray before = folder.bytes();
    const QString accessError = QStringLiteral("75 Path/File access error");

    SiteStore reading(folder.path(), Access::Read);
    QCOMPARE(failureOf([&] { reading.insertNew("Lobby", "record"); }), accessError);
    QCOMPARE(failureOf([&] { reading.remove(siteName(0)); }), accessError);
    reading.close();
    QCOMPARE(failureOf([&] { reading.get(siteName(0)); }), accessError);

    SiteStore changing(folder.path(), Access::Change);
    // A NUL would end the key early and file the site under "Lob".
    QCOMPARE(failureOf([&] { changing.insertNew(QByteArray("Lob\0by", 6), "record"); }),
             QStringLiteral("5 Invalid procedure call or argument"));
    QCOMPARE(failureOf([&] {
                 changing.visit([&](const QByteArray &name, const QByteArray &) { changing.remove(name); });
             }),
             QStringLiteral("5 Invalid procedure call or argument"));
    changing.close();
    QCOMPARE(folder.bytes(), before);
}

void tst_SiteStore::randomStepsAgainstAMap()
{
    QRandomGenerator random(0x5173);
    // Names that often differ in letter case only, some agreeing in their first 32 bytes.
    const auto pickName = [&] {
        QByteArray name = random.bounded(20) == 0 ? QByteArray(29, 'L') + "ab" + QByteArray::number(random.bounded(3))
                                                      + "-tail" + QByteArray::number(random.bounded(9))
                                                  : QByteArray(random.bounded(4) == 0 ? "a_b " : "Site ")
                                                      + QByteArray::number(random.bounded(900));
        for (char &c : name) {
            if (random.bounded(3) == 0)
                c = QChar::toUpper(uchar(c));
        }
        return name;
    };
    const auto pickRecord = [&](const QByteArray &name) { return recordOf(name, 1 + random.bounded(1200)); };

    StoreFolder folder;
    Model model;
    int deepest = 0;
    constexpr int Batches = 20;
    constexpr int StepsPerBatch = 100;
    for (int batch = 0; batch < Batches; ++batch) {
        // Growing for the first 12 batches, shrinking after; every 7th batch is not committed.
        const bool growing = batch < 12;
        const bool committed = batch % 7 != 6;
        Model next = model;
        const QByteArray before = folder.bytes();
        {
            SiteStore store(folder.path(), Access::Change);
            for (int step = 0; step < StepsPerBatch; ++step) {
                const int what = random.bounded(100);
                const QByteArray name = pickName();
                const auto known = next.find(name);
                if (what < (growing ? 60 : 20)) {
                    const QByteArray record = pickRecord(name);
                    QCOMPARE(store.insertNew(name, record), known == next.end());
                    if (known == next.end())
                        next.emplace(name, qMakePair(name.first(std::min<qsizetype>(name.size(), 32)), record));
                } else if (what < 80) {
                    QCOMPARE(store.remove(name), known != next.end());
                    if (known != next.end())
                        next.erase(known);
                } else if (what < 90) {
                    const std::optional<QByteArray> got = store.get(name);
                    QCOMPARE(got.has_value(), known != next.end());
                    if (got)
                        QVERIFY(holds(*got, known->second.second));
                } else if (what < 96) {
                    const QByteArray record = pickRecord(name);
                    QCOMPARE(store.rewrite(name, record), known != next.end());
                    if (known != next.end())
                        known->second.second = record;
                } else {
                    const QByteArray newName = pickName();
                    const QByteArray record = pickRecord(newName);
                    const bool free = !next.count(newName) || compareSiteKeys(name, newName) == 0;
                    QCOMPARE(store.replace(name, newName, record), known != next.end() && free);
                    if (known != next.end() && free) {
                        next.erase(known);
                        next.emplace(newName, qMakePair(newName.first(std::min<qsizetype>(newName.size(), 32)), record));
                    }
                }
            }
            if (committed)
                store.close();
        }
        if (!committed) {
            QCOMPARE(folder.bytes(), before);
            continue;
        }
        model = next;

        const sitebase::Check check = sitebase::check(folder.bytes());
        QCOMPARE(check.problem, QString());
        deepest = std::max(deepest, check.treeDepth);
        const QList<QPair<QByteArray, QByteArray>> sites = visitAll(folder.path());
        QCOMPARE(sites.size(), qsizetype(model.size()));
        auto expected = model.cbegin();
        for (const auto &[name, record] : sites) {
            QCOMPARE(name, expected->second.first);
            QVERIFY2(holds(record, expected->second.second),
                     qPrintable(QStringLiteral("%1: %2 bytes for %3").arg(QString::fromLatin1(name)).arg(record.size()).arg(expected->second.second.size())));
            ++expected;
        }
    }
    QCOMPARE(folder.leftovers(), QStringList());
    // The steps reached a tree of three levels, where refills pass through inner nodes.
    QVERIFY(deepest >= 3);
}

void tst_SiteStore::olderPageFileIsReadAndUpdated()
{
    // A file of the older page layout: header, a 92-byte page listing a free block of 64
    // bytes, the info block, a root leaf holding "Gate" and "Lobby", their records, the free
    // block.
    const qint32 infoAt = 108;
    const qint32 rootAt = infoAt + 44;
    const qint32 gateAt = rootAt + 812;
    const qint32 lobbyAt = gateAt + 16;
    const qint32 freeAt = lobbyAt - 4 + 16;
    const qint32 end = freeAt + 64;
    QByteArray bytes(end, '\0');
    bytes = withNumbers(bytes, {{0, infoAt}, {4, end}, {8, 92}, {12, 0x1234}, {12 + 4, freeAt}, {12 + 44, 64},
                                {12 + 84, 1}, {12 + 88, 12}});
    bytes = withNumbers(bytes, {{infoAt - 4, 44}, {infoAt, rootAt}, {infoAt + 4, -1}, {infoAt + 8, 512}, {infoAt + 12, 2},
                                {infoAt + 16, 32}, {infoAt + 20, 10}, {infoAt + 24, 10}, {infoAt + 28, -1}});
    bytes = withNumbers(bytes, {{rootAt - 4, 812}, {rootAt, 2}});
    for (int i = 0; i <= 20; ++i)
        bytes = withNumbers(bytes, {{rootAt + 4 + 4 * i, -1}});
    bytes = withNumbers(bytes, {{rootAt + 88, gateAt}, {rootAt + 92, lobbyAt}, {gateAt - 4, 16}, {lobbyAt - 4, 16},
                                {freeAt, 64}});
    bytes.replace(rootAt + 168, 4, "Gate");
    bytes.replace(rootAt + 200, 5, "Lobby");
    bytes.replace(gateAt, 12, recordOf("Gate", 12));
    bytes.replace(lobbyAt, 12, recordOf("Lobby", 12));
    StoreFolder folder;
    folder.write(bytes);

    QCOMPARE(visitAll(folder.path()), (QList<QPair<QByteArray, QByteArray>>{{"Gate", recordOf("Gate", 12)},
                                                                           {"Lobby", recordOf("Lobby", 12)}}));
    // A record of 57 bytes takes a block of 64: the free block, whole; the page is left empty.
    SiteStore store(folder.path(), Access::Change);
    QVERIFY(store.insertNew("Atrium", recordOf("Atrium", 57)));
    QVERIFY(store.remove("gate"));
    store.close();

    const QByteArray after = folder.bytes();
    QCOMPARE(after.first(12), withNumbers(QByteArray(12, '\0'), {{0, infoAt}, {4, end}, {8, 92}}));
    QCOMPARE(after.mid(12, 92), withNumbers(QByteArray(92, '\0'), {{0, 0x1234}, {4, gateAt - 4}, {44, 16}, {84, 1}, {88, 12}}));
    QCOMPARE(namesIn(folder.path()), (QList<QByteArray>{"Atrium", "Lobby"}));
    QCOMPARE(SiteStore(folder.path(), Access::Read).get("ATRIUM"), recordOf("Atrium", 57) + QByteArray(3, '\0'));
}

void tst_SiteStore::damagedFileIsRefusedAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("readerFails"); // else only a change, which reads the free list, fails

    const QByteArray base = fileWithSites(25);
    const sitebase::Check check = sitebase::check(base);
    QVERIFY(check.problem.isEmpty());
    const qint32 root = sitebase::numberIn(base, 284);
    const qint32 leaf = sitebase::numberIn(base, root + 4);
    const qint32 record = check.sites[3].offset;
    const QString damaged = QStringLiteral("57 [DAMAGED] Damaged site database: ");
    const auto cutAt = [&](qsizetype size) {
        return damaged + QStringLiteral("its end offset %1 lies outside the file of %2 bytes").arg(base.size()).arg(size);
    };

    QTest::newRow("cut in the header") << base.first(6) << QStringLiteral("57 [READERR] Read error") << true;
    QTest::newRow("cut in the first page") << base.first(200) << QStringLiteral("57 [READERR] Read error") << true;
    QTest::newRow("cut in the info block") << base.first(300) << cutAt(300) << true;
    QTest::newRow("cut in a node") << base.first(root + 100) << cutAt(root + 100) << true;
    QTest::newRow("cut in the last record") << base.chopped(8) << cutAt(base.size() - 8) << true;
    QTest::newRow("page size of neither layout")
        << withNumbers(base, {{8, 100}}) << QStringLiteral("57 [FLIST] Free list size error: expected 268, got 100") << true;
    QTest::newRow("first page without its magic")
        << withNumbers(base, {{12, 0x1234}}) << QStringLiteral("57 [MAGIC] Bad magic number: 4660 (should be 4661)") << true;
    QTest::newRow("start offset outside the blocks")
        << withNumbers(base, {{0, 2000000}}) << damaged + QStringLiteral("its start offset 2000000 lies outside its blocks")
        << true;
    QTest::newRow("record length past its block")
        << withNumbers(base, {{record - 4, 100000}})
        << damaged + QStringLiteral("the block at %1 has the length 100000, which passes the end of the file's blocks").arg(record - 4)
        << true;
    QTest::newRow("node block too short")
        << withNumbers(base, {{root - 4, 100}}) << damaged + QStringLiteral("the block at %1 is too short for 808 bytes").arg(root - 4)
        << true;
    QTest::newRow("node counting 21 keys")
        << withNumbers(base, {{root, 21}}) << damaged + QStringLiteral("the tree node at %1 counts 21 keys").arg(root) << true;
    QTest::newRow("child leading back to the root")
        << withNumbers(base, {{root + 4, root}}) << damaged + QStringLiteral("its tree leads to more nodes than the file holds")
        << true;
    QTest::newRow("record offset outside the blocks")
        << withNumbers(base, {{leaf + 88, 3}}) << damaged + QStringLiteral("no block has its data at 3") << true;
    QTest::newRow("tree shape out of range")
        << withNumbers(base, {{284 + 24, 11}})
        << damaged + QStringLiteral("its tree has the key length 32, half order 10 and minimum fill 11") << true;
    QTest::newRow("first page counting 33 blocks")
        << withNumbers(base, {{12 + 260, 33}}) << damaged + QStringLiteral("the free-list page at 12 counts 33 blocks") << true;
    QTest::newRow("ring leading outside the file")
        << withNumbers(base, {{12 + 264, 5000000}})
        << damaged + QStringLiteral("the free-list page at 12 leads to 5000000, outside the file's blocks") << false;
    QTest::newRow("free block outside the file")
        << withNumbers(base, {{12 + 260, 1}, {12 + 4, 5000000}, {12 + 132, 8}})
        << damaged + QStringLiteral("the free-list page at 12 lists a block of 8 bytes at 5000000") << false;
    QTest::newRow("free blocks overlapping")
        << withNumbers(base, {{12 + 260, 2}, {12 + 4, 400}, {12 + 8, 408}, {12 + 132, 16}, {12 + 136, 16}})
        << damaged + QStringLiteral("the free-list page at 12 lists a block of 16 bytes at 408") << false;
}

void tst_SiteStore::damagedFileIsRefusedAndLeftAlone()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, failure);
    QFETCH(bool, readerFails);

    StoreFolder folder;
    folder.write(file);
    const auto readEverything = [](SiteStore &store) {
        store.visit([&](const QByteArray &name, const QByteArray &) { store.get(name); });
    };
    QCOMPARE(failureOf([&] {
                 SiteStore store(folder.path(), Access::Read);
                 readEverything(store);
                 store.close();
             }),
             readerFails ? failure : QString());
    QCOMPARE(failureOf([&] {
                 SiteStore store(folder.path(), Access::Change);
                 readEverything(store);
                 store.remove(siteName(24));
                 store.insertNew("Added site", recordOf("Added site", 400));
                 store.close();
             }),
             failure);
    QCOMPARE(folder.bytes(), file);
    QCOMPARE(folder.leftovers(), QStringList());
}

void tst_SiteStore::damagedTreeOrBlocksAreNeverWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("failure");

    // 25 sites: a root holding "Site 10" over a leaf of "Site 00" to "Site 09" and one of
    // "Site 11" to "Site 24".
    const QByteArray base = fileWithSites(25);
    const sitebase::Check check = sitebase::check(base);
    QVERIFY(check.problem.isEmpty());
    const qint32 root = sitebase::numberIn(base, 284);
    const qint32 left = sitebase::numberIn(base, root + 4);
    const qint32 right = sitebase::numberIn(base, root + 8);
    const auto keyAt = [](qint32 node, int index) { return node + 168 + 32 * index; };
    const auto valueAt = [](qint32 node, int index) { return node + 88 + 4 * index; };
    const QString damaged = QStringLiteral("57 [DAMAGED] Damaged site database: ");

    QByteArray swapped = base;
    swapped.replace(keyAt(right, 0), 32, base.mid(keyAt(right, 1), 32));
    swapped.replace(keyAt(right, 1), 32, base.mid(keyAt(right, 0), 32));
    QTest::newRow("keys out of order in a node")
        << swapped << damaged + QStringLiteral("its tree holds the key Site 11 after the key Site 12");

    QByteArray past = base;
    past.replace(keyAt(left, 9), 8, "Site 10x");
    QTest::newRow("a key after the separator above it")
        << past << damaged + QStringLiteral("its tree holds the key Site 10 after the key Site 10x");

    const qint32 record = sitebase::numberIn(base, valueAt(left, 3));
    QTest::newRow("two keys on one record")
        << withNumbers(base, {{valueAt(left, 4), record}})
        << damaged + QStringLiteral("two of its keys lead to the record at %1").arg(record);

    const qint32 recordSize = sitebase::numberIn(base, record - 4);
    QTest::newRow("a free block over a record")
        << withNumbers(base, {{12 + 260, 1}, {12 + 4, record - 4}, {12 + 132, recordSize}})
        << damaged + QStringLiteral("a site record at %1 and a free block at %1 overlap").arg(record - 4);
    QTest::newRow("a free block in a node")
        << withNumbers(base, {{12 + 260, 1}, {12 + 4, left + 100}, {12 + 132, 16}})
        << damaged + QStringLiteral("a node of its tree at %1 and a free block at %2 overlap").arg(left - 4).arg(left + 100);
}

void tst_SiteStore::damagedTreeOrBlocksAreNeverWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, failure);

    StoreFolder folder;
    folder.write(file);
    const auto change = [&](StoreVerdict *verdict) {
        return failureOf([&] {
            SiteStore store(folder.path(), Access::Change, FileLock::DefaultWait, verdict);
            store.insertNew("Added site", recordOf("Added site", 400));
            store.close();
        });
    };
    QCOMPARE(change(nullptr), failure);
    QCOMPARE(folder.bytes(), file);
    QCOMPARE(folder.leftovers(), QStringList());

    // A reader that keeps a verdict finds the damage as it visits the file, and a change that
    // goes by the verdict is refused at once.
    StoreVerdict verdict;
    QCOMPARE(failureOf([&] {
                 SiteStore store(folder.path(), Access::Read, FileLock::DefaultWait, &verdict);
                 store.visit([](const QByteArray &, const QByteArray &) {});
             }),
             failure);
    QVERIFY(verdict.damage());
    QCOMPARE(change(&verdict), failure);
    QCOMPARE(folder.bytes(), file);
}

void tst_SiteStore::failedSessionLeavesTheOldFile()
{
    StoreFolder folder;
    folder.write(fileWithSites(25));
    const QByteArray before = folder.bytes();

    // A damaged file is refused when it is opened for a change (damagedFileIsRefusedAndLeftAlone);
    // a session fails on its way when it is given a record the file's 32-bit offsets cannot
    // hold, whose bytes it never gets to read.
    SiteStore store(folder.path(), Access::Change);
    QVERIFY(store.insertNew("Added site", recordOf("Added site", 400)));
    const char huge = 'h';
    const QString failure = failureOf([&] { store.insertNew("Huge site", QByteArrayView(&huge, qsizetype(1) << 31)); });
    QCOMPARE(failure, QStringLiteral("61 [FULL] The site database cannot grow any further"));
    // Nothing after the failure goes through, the close included.
    QCOMPARE(failureOf([&] { store.insertNew("Other site", "record"); }), failure);
    QCOMPARE(failureOf([&] { store.close(); }), failure);
    QCOMPARE(folder.bytes(), before);
    QCOMPARE(folder.leftovers(), QStringList());
    QVERIFY(!SiteStore(folder.path(), Access::Read).get("Added site"));
}

void tst_SiteStore::unclosedSessionChangesNothing()
{
    StoreFolder folder;
    folder.write(fileWithSites(3));
    const QByteArray before = folder.bytes();
    {
        SiteStore store(folder.path(), Access::Change);
        QVERIFY(store.remove(siteName(1)));
        QVERIFY(store.insertNew("Added site", "record"));
    }
    QCOMPARE(folder.bytes(), before);
    QCOMPARE(folder.leftovers(), QStringList());
}

void tst_SiteStore::leftoverCopiesGoAtTheNextChange_data()
{
    QTest::addColumn<QString>("name"); // in the database's folder
    QTest::addColumn<bool>("held");    // the lock of the file a rebuild's copy was made of
    QTest::addColumn<bool>("removed");

    QTest::newRow("a change's copy") << QStringLiteral("sitebase32.dat.change-0123abcd") << false << true;
    QTest::newRow("a rebuild's copy") << QStringLiteral("sitebase32.dat.Ab12Cd.change-89abcdef") << false << true;
    QTest::newRow("a rebuild's copy its session holds")
        << QStringLiteral("sitebase32.dat.Ab12Cd.change-89abcdef") << true << false;
    QTest::newRow("not a copy's name") << QStringLiteral("sitebase32.dat.change-backup") << false << false;
    QTest::newRow("a file of the user's") << QStringLiteral("sitebase32.dat.backup") << false << false;
    QTest::newRow("another file's copy") << QStringLiteral("other.dat.change-0123abcd") << false << false;
}

void tst_SiteStore::leftoverCopiesGoAtTheNextChange()
{
    QFETCH(QString, name);
    QFETCH(bool, held);
    QFETCH(bool, removed);

    StoreFolder folder;
    folder.write(fileWithSites(2));
    const QString leftover = folder.folder.filePath(name);
    QFile file(leftover);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'x'));
    file.close();
    std::optional<platform::FileLock> holder;
    if (held)
        holder.emplace(folder.folder.filePath(name.section(QLatin1Char('.'), 0, 2)));

    // A reader leaves it, whoever holds it.
    SiteStore(folder.path(), Access::Read).close();
    QVERIFY(QFile::exists(leftover));
    SiteStore store(folder.path(), Access::Change);
    QCOMPARE(QFile::exists(leftover), !removed);
    store.close();
    QCOMPARE(QFile::exists(leftover), !removed);
    QCOMPARE(namesIn(folder.path()), (QList<QByteArray>{siteName(0), siteName(1)}));
}

void tst_SiteStore::commitReplacesTheFileKeepingItsPermissions()
{
    StoreFolder folder;
    folder.write(fileWithSites(3));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(folder.path(), permissions);
    const QByteArray before = folder.bytes();

    SiteStore store(folder.path(), Access::Change);
    QVERIFY(store.insertNew("Added site", "record"));
    // The change is in a copy beside the file until the close.
    QCOMPARE(folder.bytes(), before);
    QCOMPARE(folder.leftovers().size(), 1);
    store.close();

    QVERIFY(SiteStore(folder.path(), Access::Read).get("Added site"));
    QCOMPARE(QFile::permissions(folder.path()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permissions);
    QCOMPARE(folder.leftovers(), QStringList());
}

void tst_SiteStore::somethingElseInTheFilesPlace_data()
{
    QTest::addColumn<Access>("access");
    QTest::newRow("reading") << Access::Read;
    QTest::newRow("changing") << Access::Change;
}

void tst_SiteStore::somethingElseInTheFilesPlace()
{
    QFETCH(Access, access);

    // A file that cannot be opened is never made anew in its place.
    StoreFolder folder;
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/kept")));
    QCOMPARE(failureOf([&] { SiteStore(folder.path(), access).close(); }), QStringLiteral("75 Path/File access error"));
    QVERIFY(QFileInfo(folder.path() + QStringLiteral("/kept")).isDir());
    QCOMPARE(folder.leftovers(), QStringList());
}

void tst_SiteStore::sessionsShareOrExcludeTheLock_data()
{
    QTest::addColumn<Access>("holder");
    QTest::addColumn<Access>("second");
    QTest::addColumn<bool>("together");

    QTest::newRow("two readers") << Access::Read << Access::Read << true;
    QTest::newRow("a reader, then a change") << Access::Read << Access::Change << false;
    QTest::newRow("a change, then a reader") << Access::Change << Access::Read << false;
    QTest::newRow("two changes") << Access::Change << Access::Change << false;
}

void tst_SiteStore::sessionsShareOrExcludeTheLock()
{
    QFETCH(Access, holder);
    QFETCH(Access, second);
    QFETCH(bool, together);

    StoreFolder folder;
    folder.write(fileWithSites(2));
    std::optional<SiteStore> first;
    first.emplace(folder.path(), holder);
    QCOMPARE(failureOf([&] { SiteStore(folder.path(), second, 0ms).close(); }),
             together ? QString() : QStringLiteral("70 Permission denied"));
    first->close();
    first.reset();
    QCOMPARE(failureOf([&] { SiteStore(folder.path(), second, 0ms).close(); }), QString());
}

QTEST_GUILESS_MAIN(tst_SiteStore)
#include "tst_SiteStore.moc"
