#include "suite/sitestore/SiteKey.h"

#include <QTest>

using namespace suite::sitestore;

class tst_SiteKey : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
};

void tst_SiteKey::order_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("order");

    const QByteArray name32(32, 'x');
    QTest::newRow("letter case") << QByteArray("Lobby") << QByteArray("LOBBY") << SiteKeyLength << 0;
    QTest::newRow("folded to lower case") << QByteArray("A_B") << QByteArray("AAB") << SiteKeyLength << -1;
    QTest::newRow("digits before letters") << QByteArray("Site 9") << QByteArray("site a") << SiteKeyLength
                                           << -1;
    QTest::newRow("prefix first") << QByteArray("Lobby") << QByteArray("Lobby 2") << SiteKeyLength << -1;
    QTest::newRow("NUL padding ends the name")
        << QByteArray("Lobby\0\0\0", 8) << QByteArray("LOBBY") << SiteKeyLength << 0;
    QTest::newRow("nothing after a NUL counts")
        << QByteArray("Lobby\0\0\0 2", 10) << QByteArray("Lobby\0\0\0 1", 10) << SiteKeyLength << 0;
    QTest::newRow("nothing after a NUL counts, close behind it")
        << QByteArray("Lobby\0 2", 8) << QByteArray("Lobby\0 1", 8) << SiteKeyLength << 0;
    QTest::newRow("letter case before the difference")
        << QByteArray("SITE 0001") << QByteArray("site 0002") << SiteKeyLength << -1;
    QTest::newRow("only the first 32 bytes") << name32 + "a" << name32 + "B" << SiteKeyLength << 0;
    QTest::newRow("the 32nd byte counts") << QByteArray(31, 'x') + "a" << QByteArray(31, 'x') + "B"
                                          << SiteKeyLength << -1;
    QTest::newRow("shorter key length") << QByteArray("0123456789abcdefZ") << QByteArray("0123456789ABCDEFa")
                                        << qsizetype(16) << 0;
    QTest::newRow("high bytes by value") << QByteArray("\xe9") << QByteArray("\xc9") << SiteKeyLength << 1;
    QTest::newRow("high bytes after ASCII") << QByteArray("z") << QByteArray("\x80") << SiteKeyLength << -1;
}

void tst_SiteKey::order()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(qsizetype, length);
    QFETCH(int, order);
    QCOMPARE(qBound(-1, compareSiteKeys(left, right, length), 1), order);
    QCOMPARE(qBound(-1, compareSiteKeys(right, left, length), 1), -order);
}

QTEST_GUILESS_MAIN(tst_SiteKey)
#include "tst_SiteKey.moc"
