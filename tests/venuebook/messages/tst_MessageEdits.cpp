#include "venuebook/messages/MessageEdits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using suite::sitestore::MsgInfo;
using suite::sitestore::MsgListItem;
using suite::sitestore::SiteInfo;
namespace Edits = venuebook::messages::MessageEdits;

namespace {

// "a" is a.msw in /m/, "x/a" a.msw in /x/.
MsgListItem item(const QByteArray &name)
{
    MsgListItem each;
    const QByteArrayList parts = name.split('/');
    each.fileName = parts.last() + ".msw";
    each.folder = parts.size() > 1 ? "/" + parts.first() + "/" : QByteArray("/m/");
    each.startDayText = "Always";
    return each;
}

QList<MsgListItem> items(const QByteArrayList &names)
{
    QList<MsgListItem> list;
    for (const QByteArray &name : names)
        list.append(item(name));
    return list;
}

// A site whose messages have these names, with the sort keys given (1 to n when none are).
SiteInfo site(const QByteArrayList &names, QList<qint32> keys = {})
{
    SiteInfo info;
    info.siteName = "Lobby";
    for (qsizetype i = 0; i < names.size(); ++i) {
        MsgInfo message;
        item(names.at(i)).copyTo(message);
        message.sortKey = keys.isEmpty() ? qint32(i + 1) : keys.at(i);
        message.reservedMsgInts[0] = qint32(100 + i); // must travel with the message
        info.messages.append(message);
    }
    return info;
}

// The names in list order; fails unless the keys run 1 to n.
QByteArrayList namesOf(const SiteInfo &info)
{
    QByteArrayList names;
    for (qsizetype i = 0; i < info.messages.size(); ++i) {
        const MsgInfo &message = info.messages.at(i);
        if (message.sortKey != i + 1)
            return {"sort key " + QByteArray::number(message.sortKey) + " at " + QByteArray::number(i)};
        const QByteArray name = message.fileName.chopped(4);
        names.append(message.folder == "/m/" ? name : message.folder.mid(1).chopped(1) + "/" + name);
    }
    return names;
}

} // namespace

class tst_MessageEdits : public QObject {
    Q_OBJECT
private slots:
    void insertAboveTheAnchor_data();
    void insertAboveTheAnchor();
    void insertKeepsTheMessagesItMoves();
    void replace_data();
    void replace();
    void remove_data();
    void remove();
    void scheduleKeepsThePlace();
    void newMessageKeepsLetterCase();
    void datesAllowed_data();
    void datesAllowed();
};

void tst_MessageEdits::insertAboveTheAnchor_data()
{
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QList<qint32>>("keys");
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QByteArrayList>("added");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<QByteArrayList>("duplicates");

    QTest::newRow("above the first") << QByteArrayList{"a", "b"} << QList<qint32>() << QByteArray("a")
                                     << QByteArrayList{"c", "d"} << QByteArrayList{"c", "d", "a", "b"}
                                     << QByteArrayList();
    QTest::newRow("above the last") << QByteArrayList{"a", "b", "c"} << QList<qint32>() << QByteArray("c")
                                    << QByteArrayList{"d"} << QByteArrayList{"a", "b", "d", "c"} << QByteArrayList();
    QTest::newRow("keys with gaps are numbered again")
        << QByteArrayList{"a", "b", "c"} << QList<qint32>{2, 7, 9} << QByteArray("b") << QByteArrayList{"d", "e"}
        << QByteArrayList{"a", "d", "e", "b", "c"} << QByteArrayList();
    QTest::newRow("a file the site has is left out")
        << QByteArrayList{"a", "b", "c"} << QList<qint32>() << QByteArray("c") << QByteArrayList{"a", "d"}
        << QByteArrayList{"a", "b", "d", "c"} << QByteArrayList{"a.msw"};
    QTest::newRow("same name in another folder is another message")
        << QByteArrayList{"a", "b"} << QList<qint32>() << QByteArray("b") << QByteArrayList{"x/a"}
        << QByteArrayList{"a", "x/a", "b"} << QByteArrayList();
    QTest::newRow("the anchor is matched by its folder too")
        << QByteArrayList{"x/a", "b", "a"} << QList<qint32>() << QByteArray("a") << QByteArrayList{"c"}
        << QByteArrayList{"x/a", "b", "c", "a"} << QByteArrayList();
    QTest::newRow("anchor gone: at the end")
        << QByteArrayList{"a", "b"} << QList<qint32>() << QByteArray("z") << QByteArrayList{"c"}
        << QByteArrayList{"a", "b", "c"} << QByteArrayList();
    QTest::newRow("only duplicates") << QByteArrayList{"a", "b"} << QList<qint32>{3, 5} << QByteArray("a")
                                     << QByteArrayList{"b"} << QByteArrayList{"sort key 3 at 0"}
                                     << QByteArrayList{"b.msw"};
}

void tst_MessageEdits::insertAboveTheAnchor()
{
    QFETCH(QByteArrayList, messages);
    QFETCH(QList<qint32>, keys);
    QFETCH(QByteArray, anchor);
    QFETCH(QByteArrayList, added);
    QFETCH(QByteArrayList, expected);
    QFETCH(QByteArrayList, duplicates);

    SiteInfo info = site(messages, keys);
    const Edits::InsertOutcome outcome = Edits::insertMessages(info, item(anchor), items(added));
    QCOMPARE(namesOf(info), expected);
    QCOMPARE(outcome.duplicates, duplicates);
    QCOMPARE(outcome.changed, duplicates.size() < added.size());
}

void tst_MessageEdits::insertKeepsTheMessagesItMoves()
{
    SiteInfo info = site({"a", "b"});
    QVERIFY(Edits::insertMessages(info, item("b"), items({"c"})).changed);
    QCOMPARE(info.messages.at(0).reservedMsgInts[0], 100);
    QCOMPARE(info.messages.at(1).fileName, QByteArray("c.msw"));
    QCOMPARE(info.messages.at(1).startDayText, QByteArray("Always"));
    QCOMPARE(info.messages.at(2).reservedMsgInts[0], 101);
}

void tst_MessageEdits::replace_data()
{
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<Edits::ReplaceOutcome>("outcome");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("in the anchor's place") << QByteArrayList{"a", "b", "c"} << QByteArray("b") << QByteArray("d")
                                           << Edits::ReplaceOutcome::Replaced << QByteArrayList{"a", "d", "c"};
    QTest::newRow("the site has it") << QByteArrayList{"a", "b", "c"} << QByteArray("b") << QByteArray("c")
                                     << Edits::ReplaceOutcome::AlreadyContains << QByteArrayList{"a", "b", "c"};
    QTest::newRow("by itself") << QByteArrayList{"a", "b"} << QByteArray("a") << QByteArray("a")
                               << Edits::ReplaceOutcome::AlreadyContains << QByteArrayList{"a", "b"};
    QTest::newRow("anchor gone") << QByteArrayList{"a", "b"} << QByteArray("z") << QByteArray("d")
                                 << Edits::ReplaceOutcome::AnchorMissing << QByteArrayList{"a", "b"};
    QTest::newRow("another folder") << QByteArrayList{"a", "b"} << QByteArray("a") << QByteArray("x/b")
                                    << Edits::ReplaceOutcome::Replaced << QByteArrayList{"x/b", "b"};
}

void tst_MessageEdits::replace()
{
    QFETCH(QByteArrayList, messages);
    QFETCH(QByteArray, anchor);
    QFETCH(QByteArray, replacement);
    QFETCH(Edits::ReplaceOutcome, outcome);
    QFETCH(QByteArrayList, expected);

    SiteInfo info = site(messages);
    MsgListItem replacing = item(replacement);
    replacing.startDay = 3;
    QCOMPARE(Edits::replaceMessage(info, item(anchor), replacing), outcome);
    QCOMPARE(namesOf(info), expected);
    if (outcome == Edits::ReplaceOutcome::Replaced) {
        const qsizetype at = expected.indexOf(replacement);
        // Its own schedule, not that of the message it replaced.
        QCOMPARE(info.messages.at(at).startDay, 3);
        QCOMPARE(info.messages.at(at).reservedMsgInts[0], 0);
    }
}

void tst_MessageEdits::remove_data()
{
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QList<qint32>>("keys");
    QTest::addColumn<QByteArrayList>("removed");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("middle") << QByteArrayList{"a", "b", "c"} << QList<qint32>() << QByteArrayList{"b"} << true
                            << QByteArrayList{"a", "c"};
    QTest::newRow("several, keys with gaps")
        << QByteArrayList{"a", "b", "c", "d"} << QList<qint32>{4, 6, 8, 20} << QByteArrayList{"a", "c"} << true
        << QByteArrayList{"b", "d"};
    QTest::newRow("all") << QByteArrayList{"a", "b"} << QList<qint32>() << QByteArrayList{"b", "a"} << true
                         << QByteArrayList();
    QTest::newRow("other folder stays") << QByteArrayList{"a", "x/a"} << QList<qint32>() << QByteArrayList{"a"}
                                        << true << QByteArrayList{"x/a"};
    QTest::newRow("none of them") << QByteArrayList{"a"} << QList<qint32>() << QByteArrayList{"z"} << false
                                  << QByteArrayList{"a"};
}

void tst_MessageEdits::remove()
{
    QFETCH(QByteArrayList, messages);
    QFETCH(QList<qint32>, keys);
    QFETCH(QByteArrayList, removed);
    QFETCH(bool, changed);
    QFETCH(QByteArrayList, expected);

    SiteInfo info = site(messages, keys);
    QCOMPARE(Edits::removeMessages(info, items(removed)), changed);
    if (changed)
        QCOMPARE(namesOf(info), expected);
}

void tst_MessageEdits::scheduleKeepsThePlace()
{
    SiteInfo info = site({"a", "b", "c"}, {2, 5, 9});
    QList<MsgListItem> rescheduled = items({"c", "a", "z"});
    for (MsgListItem &each : rescheduled) {
        each.startDay = 11;
        each.startDayText = "Immediate";
        each.stopTime = 2;
        each.sortKey = 77; // the list's copy: the site keeps its own key
        each.imageIndex = 0;
    }
    info.messages[2].imageIndex = 1;
    QVERIFY(Edits::scheduleMessages(info, rescheduled));
    QCOMPARE(info.messages.at(0).startDay, 11);
    QCOMPARE(info.messages.at(0).sortKey, 2);
    QCOMPARE(info.messages.at(1).startDay, 0);
    QCOMPARE(info.messages.at(1).sortKey, 5);
    QCOMPARE(info.messages.at(2).startDayText, QByteArray("Immediate"));
    QCOMPARE(info.messages.at(2).stopTime, 2);
    QCOMPARE(info.messages.at(2).sortKey, 9);
    QCOMPARE(info.messages.at(2).imageIndex, 0);
    QCOMPARE(info.messages.at(2).reservedMsgInts[0], 102);

    SiteInfo without = site({"b"});
    QVERIFY(!Edits::scheduleMessages(without, rescheduled));
    QCOMPARE(without.messages.at(0).startDay, 0);
}

void tst_MessageEdits::newMessageKeepsLetterCase()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Msg Files");
    const MsgListItem made = Edits::newMessage(folder + QStringLiteral("/Lunch Menu.MSW"));
    QCOMPARE(made.fileName, QByteArray("Lunch Menu.MSW"));
    QCOMPARE(made.folder, QFile::encodeName(folder) + '/');
    QCOMPARE(made.startDayText, QByteArray("Always"));
    QCOMPARE(made.fileTime, QByteArray()); // no such file

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("b.msw")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QDateTime when(QDate(2003, 7, 4), QTime(21, 5));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(Edits::newMessage(file.fileName()).fileTime, QByteArray("07/04/03 09:05PM"));
    QCOMPARE(Edits::newMessage(dir.path() + QStringLiteral("\\b.msw")).fileName, QByteArray("b.msw"));
}

void tst_MessageEdits::datesAllowed_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("3 and 4") << QList<int>{3, 4} << true;
    QTest::newRow("one at 2") << QList<int>{4, 2, 3} << false;
    QTest::newRow("level 0") << QList<int>{0} << false;
    QTest::newRow("level 1") << QList<int>{1} << false;
}

void tst_MessageEdits::datesAllowed()
{
    QFETCH(QList<int>, levels);
    QFETCH(bool, allowed);
    QCOMPARE(Edits::datesAllowed(levels), allowed);
}

QTEST_GUILESS_MAIN(tst_MessageEdits)
#include "tst_MessageEdits.moc"
