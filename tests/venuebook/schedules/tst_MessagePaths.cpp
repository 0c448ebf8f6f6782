#include "venuebook/schedules/MessagePaths.h"

#include <QTest>

using venuebook::schedules::MessagePath;
using venuebook::schedules::messagePaths;
using venuebook::schedules::splitMessagePath;
using namespace Qt::StringLiterals;

class tst_MessagePaths : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void orderedByName();
};

void tst_MessagePaths::split_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("fileName");

    QTest::newRow("a folder of this system") << "/home/ops/Signs/Lobby.MSW" << QByteArray("/home/ops/Signs/")
                                             << QByteArray("Lobby.MSW");
    QTest::newRow("backslashes") << "C:\\Signs\\Lobby.msw" << QByteArray("C:\\Signs\\") << QByteArray("Lobby.msw");
    QTest::newRow("both, the last one counts") << "/srv/share\\Old Signs/Menu.msw" << QByteArray("/srv/share\\Old Signs/")
                                               << QByteArray("Menu.msw");
    QTest::newRow("a backslash after the last slash")
        << "/srv/share/Old\\Menu.msw" << QByteArray("/srv/share/Old\\") << QByteArray("Menu.msw");
    QTest::newRow("no folder") << "menu.msw" << QByteArray() << QByteArray("menu.msw");
    QTest::newRow("at the root") << "/menu.msw" << QByteArray("/") << QByteArray("menu.msw");
    QTest::newRow("a Windows-1252 letter") << u"/signs/Caf\u00e9.msw"_s << QByteArray("/signs/")
                                           << QByteArray("Caf\xe9.msw");
}

void tst_MessagePaths::split()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, fileName);
    QCOMPARE(splitMessagePath(path), (MessagePath{folder, fileName}));
}

void tst_MessagePaths::orderedByName()
{
    const QList<MessagePath> paths = messagePaths({u"/signs/menu.msw"_s, u"/signs/Lobby.msw"_s, u"/signs/lobby.msw"_s,
                                                   u"/signs/Zoo.msw"_s, u"/signs/a.msw"_s});
    QList<QByteArray> names;
    for (const MessagePath &path : paths) {
        QCOMPARE(path.folder, QByteArray("/signs/"));
        names.append(path.fileName);
    }
    // Byte order: capitals before small letters.
    QCOMPARE(names, (QList<QByteArray>{"Lobby.msw", "Zoo.msw", "a.msw", "lobby.msw", "menu.msw"}));
}

QTEST_APPLESS_MAIN(tst_MessagePaths)
#include "tst_MessagePaths.moc"
