#include "platform/EventPump.h"

#include <QTest>
#include <QTimer>

class tst_EventPump : public QObject {
    Q_OBJECT

private slots:
    void dispatchesOncePerInterval_data();
    void dispatchesOncePerInterval();
};

void tst_EventPump::dispatchesOncePerInterval_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("dispatched");
    QTest::newRow("interval passed") << 0 << true;
    QTest::newRow("within the interval") << 3'600'000 << false;
}

void tst_EventPump::dispatchesOncePerInterval()
{
    QFETCH(int, intervalMs);
    QFETCH(bool, dispatched);
    platform::EventPump pump(intervalMs);
    bool ran = false;
    QMetaObject::invokeMethod(this, [&ran] { ran = true; }, Qt::QueuedConnection);
    pump.pump();
    QCOMPARE(ran, dispatched);
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(tst_EventPump)
#include "tst_EventPump.moc"
