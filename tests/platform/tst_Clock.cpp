#include "platform/Clock.h"
#include "platform/Wakeup.h"
#include "tests/fixtures/ManualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include <thread>

using namespace platform;

class tst_Clock : public QObject {
    Q_OBJECT
private slots:
    void manualTimersFireInTimeOrder();
    void restartCountsFromNow();
    void pumpEventsForEndsOnTheClocksTime();
    void systemTimerFires();
    void sleepServesNoEvents();
    void manualSleepEndsAtOnceWhenWoken();
    void systemSleepIsCutShortByAWakeup();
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

void tst_Clock::manualSleepEndsAtOnceWhenWoken()
{
    fixtures::ManualClock clock;
    Wakeup wakeup;
    QVERIFY(clock.sleepUnlessWoken(95, wakeup));
    QCOMPARE(clock.elapsedMs(), 95);
    wakeup.raise();
    QVERIFY(!clock.sleepUnlessWoken(1000, wakeup));
    QCOMPARE(clock.elapsedMs(), 95);
    // Raised stays raised until cleared.
    QVERIFY(!clock.sleepUnlessWoken(1000, wakeup));
    wakeup.clear();
    QVERIFY(clock.sleepUnlessWoken(10, wakeup));
    QCOMPARE(clock.elapsedMs(), 105);
}

void tst_Clock::systemSleepIsCutShortByAWakeup()
{
    SystemClock clock;
    Wakeup wakeup;
    QVERIFY(clock.sleepUnlessWoken(20, wakeup));

    QElapsedTimer waited;
    waited.start();
    std::thread waker([&wakeup] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        wakeup.raise();
    });
    const bool wholeTime = clock.sleepUnlessWoken(60000, wakeup);
    waker.join();
    QVERIFY(!wholeTime);
    QVERIFY(waited.elapsed() < 30000);
}

QTEST_GUILESS_MAIN(tst_Clock)
#include "tst_Clock.moc"
