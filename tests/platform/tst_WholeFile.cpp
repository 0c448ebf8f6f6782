#include "platform/WholeFile.h"
#include "tests/platform/PlantedLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_WholeFile : public QObject {
    Q_OBJECT
private slots:
    void followsOnlyALinkNoOtherUserCouldHavePlanted_data();
    void followsOnlyALinkNoOtherUserCouldHavePlanted();
};

void tst_WholeFile::followsOnlyALinkNoOtherUserCouldHavePlanted_data()
{
    QTest::addColumn<int>("folderMode"); // of the folder that holds the link
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<bool>("otherGroup"); // the folder's group is another user's
    QTest::addColumn<QString>("refusal"); // how it goes on after the link's name; empty: written

    const QString mayChange = u" is a symbolic link in a folder other users may change: it is not followed."_s;
    const QString foreign = u" is a symbolic link that belongs to another user: it is not followed."_s;
    QTest::newRow("own link in a private folder") << 0700 << false << false << QString();
    QTest::newRow("own link in a sticky folder") << 01777 << false << false << QString();
    QTest::newRow("own link in a folder others may write") << 0777 << false << false << mayChange;
    QTest::newRow("own link in a folder another group may write") << 0770 << false << true << mayChange;
    QTest::newRow("another user's link in a private folder") << 0700 << true << false << foreign;
    QTest::newRow("another user's link in a sticky folder") << 01777 << true << false << foreign;
}

void tst_WholeFile::followsOnlyALinkNoOtherUserCouldHavePlanted()
{
    QFETCH(int, folderMode);
    QFETCH(bool, foreign);
    QFETCH(bool, otherGroup);
    QFETCH(QString, refusal);
    if ((foreign || otherGroup) && !PlantedLink::canHandOver())
        QSKIP("Only the administrator can give a link or a folder to another user.");

    QTemporaryDir root;
    // The user's file that a planted link would have the write land on.
    const QString target = root.filePath(u"own.txt"_s);
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's own") == 14);
    file.close();
    const PlantedLink link(root.filePath(u"data"_s), mode_t(folderMode), u"Venuebook.ini"_s, target);
    QVERIFY(link.made());
    if (foreign)
        QVERIFY(link.handToOtherUser());
    if (otherGroup)
        QVERIFY(link.handFolderToOtherGroup());

    const QString why = platform::WholeFile::write(link.path(), "written");
    QCOMPARE(why, refusal.isEmpty() ? QString() : QDir::toNativeSeparators(link.path()) + refusal);
    QCOMPARE(contents(target), refusal.isEmpty() ? QByteArray("written") : QByteArray("the user's own"));
    // The link is still there, as it was.
    QVERIFY(QFileInfo(link.path()).isSymLink());
    QCOMPARE(QDir(QFileInfo(link.path()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_WholeFile.moc"
