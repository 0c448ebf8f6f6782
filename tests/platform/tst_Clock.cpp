#include "platform/Clock.h"
#include "tests/fixtures/ManualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace platform;

class tst_Clock : public QObject {
    Q_OBJECT
private slots:
    void manualTimersFireInTimeOrder();
    void restartCountsFromNow();
    void pumpEventsForEndsOnTheClocksTime();
    void systemTimerFires();
    void sleepServesNoEvents();
};

void tst_Clock::manualTimersFireInTimeOrder()
{
    fixtures::ManualClock clock;
    auto repeating = clock.createTimer();
    auto once = clock.createTimer();
    once->setSingleShot(true);
    QStringList fired;
    connect(repeating.get(), &ClockTimer::timeout, [&] { fired << QStringLiteral("r%1").arg(clock.elapsedMs()); });
    connect(once.get(), &ClockTimer::timeout, [&] { fired << QStringLiteral("o%1").arg(clock.elapsedMs()); });
    repeating->start(100);
    once->start(150);
    clock.advance(320);
    QCOMPARE(fired, (QStringList{u"r100"_qs, u"o150"_qs, u"r200"_qs, u"r300"_qs}));
    QVERIFY(!once->isActive());
    QCOMPARE(clock.elapsedMs(), 320);
    QCOMPARE(clock.now(), QDateTime(QDate(2026, 5, 1), QTime(9, 30, 0, 320)));
}

void tst_Clock::restartCountsFromNow()
{
    fixtures::ManualClock clock;
    auto timer = clock.createTimer();
    QSignalSpy spy(timer.get(), &ClockTimer::timeout);
    timer->start(1000);
    clock.advance(900);
    timer->start(1000);
    clock.advance(900);
    QCOMPARE(spy.count(), 0);
    clock.advance(100);
    QCOMPARE(spy.count(), 1);
}

void tst_Clock::pumpEventsForEndsOnTheClocksTime()
{
    fixtures::ManualClock clock;
    QTimer mover;
    connect(&mover, &QTimer::timeout, [&] { clock.advance(1000); });
    mover.start(1);
    pumpEventsFor(clock, 10'000);
    QCOMPARE(clock.elapsedMs(), 10'000);
}

void tst_Clock::systemTimerFires()
{
    SystemClock clock;
    auto timer = clock.createTimer();
    timer->setSingleShot(true);
    QSignalSpy spy(timer.get(), &ClockTimer::timeout);
    timer->start(5);
    QVERIFY(spy.wait(5000));
    QVERIFY(!timer->isActive());
}

void tst_Clock::sleepServesNoEvents()
{
    SystemClock clock;
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    const qint64 before = clock.elapsedMs();
    clock.sleep(20);
    QVERIFY(clock.elapsedMs() - before >= 20);
    QVERIFY(!served);
    QTRY_VERIFY(served);

    fixtures::ManualClock manual;
    auto timer = manual.createTimer();
    QSignalSpy spy(timer.get(), &ClockTimer::timeout);
    timer->start(100);
    manual.sleep(250);
    QCOMPARE(manual.elapsedMs(), 250);
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(tst_Clock)
#include "tst_Clock.moc"
