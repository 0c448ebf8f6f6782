#include "quillpad/document/RecentFileList.h"

#include <QTemporaryDir>
#include <QTest>

using quillpad::document::RecentFileList;

class tst_RecentFileList : public QObject {
    Q_OBJECT

private slots:
    void listsTheLastFourMostRecentFirst();
    void removedPathLeavesTheList();
};

void tst_RecentFileList::listsTheLastFourMostRecentFirst()
{
    QTemporaryDir folder;
    RecentFileList list(platform::ProfileFile(folder.filePath(QStringLiteral("Quillpad.ini"))));
    QVERIFY(list.paths().isEmpty());
    for (const char *path : {"/a.msw", "/b.msw", "/c.msw", "/d.msw", "/e.msw", "/c.msw"})
        QVERIFY(list.add(QString::fromLatin1(path)));
    QCOMPARE(list.paths(), (QStringList{QStringLiteral("/c.msw"), QStringLiteral("/e.msw"), QStringLiteral("/d.msw"), QStringLiteral("/b.msw")}));
    platform::ProfileFile file(folder.filePath(QStringLiteral("Quillpad.ini")));
    QCOMPARE(file.text(RecentFileList::Section, QStringLiteral("File1")), QStringLiteral("/c.msw"));
    QVERIFY(!file.contains(RecentFileList::Section, QStringLiteral("File5")));
}

void tst_RecentFileList::removedPathLeavesTheList()
{
    QTemporaryDir folder;
    RecentFileList list(platform::ProfileFile(folder.filePath(QStringLiteral("Quillpad.ini"))));
    QVERIFY(list.add(QStringLiteral("/a.msw")));
    QVERIFY(list.add(QStringLiteral("/b.msw")));
    QVERIFY(list.remove(QStringLiteral("/b.msw")));
    QCOMPARE(list.paths(), QStringList{QStringLiteral("/a.msw")});
}

QTEST_GUILESS_MAIN(tst_RecentFileList)
#include "tst_RecentFileList.moc"
