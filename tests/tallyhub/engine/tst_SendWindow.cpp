#include "tallyhub/engine/SendWindow.h"

#include <QTest>

class tst_SendWindow : public QObject {
    Q_OBJECT
private slots:
    void theWindowRunsFromStartUpToStop_data();
    void theWindowRunsFromStartUpToStop();
};

void tst_SendWindow::theWindowRunsFromStartUpToStop_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("inWindow");

    QTest::newRow("9-17 at 8:xx waits") << QByteArray("9") << QByteArray("17") << 8 << false;
    QTest::newRow("9-17 at 9:xx goes") << QByteArray("9") << QByteArray("17") << 9 << true;
    QTest::newRow("9-17 at 16:xx goes") << QByteArray("9") << QByteArray("17") << 16 << true;
    QTest::newRow("9-17 at 17:xx waits") << QByteArray("9") << QByteArray("17") << 17 << false;
    QTest::newRow("9-17 at 3:xx waits") << QByteArray("9") << QByteArray("17") << 3 << false;
    QTest::newRow("22-6 at 23:xx goes") << QByteArray("22") << QByteArray("6") << 23 << true;
    QTest::newRow("22-6 at 2:xx goes") << QByteArray("22") << QByteArray("6") << 2 << true;
    QTest::newRow("22-6 at 6:xx waits") << QByteArray("22") << QByteArray("6") << 6 << false;
    QTest::newRow("22-6 at 12:xx waits") << QByteArray("22") << QByteArray("6") << 12 << false;
    QTest::newRow("0-0 any hour") << QByteArray("0") << QByteArray("0") << 5 << true;
    QTest::newRow("8-8 any hour") << QByteArray("8") << QByteArray("8") << 3 << true;
    QTest::newRow("empty items any hour") << QByteArray() << QByteArray() << 14 << true;
    // Item 0 stands for midnight: 0-6 runs from 0:00 to 5:59.
    QTest::newRow("0-6 at 0:xx goes") << QByteArray("0") << QByteArray("6") << 0 << true;
    QTest::newRow("0-6 at 23:xx waits") << QByteArray("0") << QByteArray("6") << 23 << false;
    QTest::newRow("0 and 24 are one hour: any hour") << QByteArray("0") << QByteArray("24") << 10 << true;
    QTest::newRow("an item beyond the day never matches: open") << QByteArray("30") << QByteArray("40") << 10 << true;
    QTest::newRow("9 to an item beyond the day at 8:xx waits") << QByteArray("9") << QByteArray("40") << 8 << false;
    QTest::newRow("the least int as an item") << QByteArray("-2147483648") << QByteArray("5") << 1 << true;
}

void tst_SendWindow::theWindowRunsFromStartUpToStop()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(int, hour);
    QFETCH(bool, inWindow);
    QCOMPARE(tallyhub::IsInSendWindow(start, stop, hour), inWindow);
}

QTEST_APPLESS_MAIN(tst_SendWindow)
#include "tst_SendWindow.moc"
