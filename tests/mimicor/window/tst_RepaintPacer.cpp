#include "mimicor/window/RepaintPacer.h"

#include "platform/Clock.h"
#include "tests/fixtures/ManualClock.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

#include <thread>

using mimicor::window::RepaintPacer;

namespace {

// What the engine drew and the window showed: each change is a new version, which a take
// hands over as the height of the changed rectangle.
struct Screen {
    void change()
    {
        QMutexLocker locker(&lock);
        ++drawn;
        pending = true;
    }
    QRect take()
    {
        QMutexLocker locker(&lock);
        if (!pending) {
            if (duringEmptyTake) {
                locker.unlock();
                std::exchange(duringEmptyTake, nullptr)();
            }
            return {};
        }
        pending = false;
        return QRect(0, 0, 1, drawn);
    }
    void show(const QRect &changed)
    {
        lastShown = changed.height();
        ++shows;
    }

    QMutex lock;
    int drawn = 0;
    bool pending = false;
    std::atomic<int> lastShown{0};
    int shows = 0;
    // What the engine does right as a look finds nothing.
    std::function<void()> duringEmptyTake;
};

// A screen brought to the window by a pacer on the given clock.
struct Paced {
    explicit Paced(platform::Clock &clock)
        : pacer(clock, [this] { return screen.take(); }, [this](const QRect &r) { screen.show(r); })
    {
    }
    // The engine changes the screen and says its next tick is `nextTickMs` away.
    void engineDraws(int nextTickMs)
    {
        screen.change();
        pacer.engineChanged(nextTickMs);
    }

    Screen screen;
    RepaintPacer pacer;
};

} // namespace

class tst_RepaintPacer : public QObject {
    Q_OBJECT
private slots:
    void looksByItselfWhileTheEngineMoves();
    void aChangeAsALookGivesUpIsShown();
    void aReplaceDuringALongHoldIsShownAtOnce();
    void everyChangeReachesTheWindow();
};

void tst_RepaintPacer::looksByItselfWhileTheEngineMoves()
{
    fixtures::ManualClock clock;
    Paced paced(clock);
    Screen &screen = paced.screen;
    paced.engineDraws(20);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 1);

    // The engine's next tick is due in 20 ms: the window looks a little later by itself, and
    // the engine's word does not wake it meanwhile.
    paced.engineDraws(20);
    QCoreApplication::processEvents();
    clock.advance(20 + RepaintPacer::MarginMs - 1);
    QCOMPARE(screen.shows, 1);
    clock.advance(1);
    QCOMPARE(screen.shows, 2);
    QCOMPARE(screen.lastShown, 2);

    // A look that finds nothing gives up: only the engine's next word brings a change.
    clock.advance(20 + RepaintPacer::MarginMs);
    screen.change();
    clock.advance(1000);
    QCOMPARE(screen.shows, 2);
    paced.pacer.engineChanged(100);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 3);
    QCOMPARE(screen.lastShown, 3);
}

void tst_RepaintPacer::aChangeAsALookGivesUpIsShown()
{
    fixtures::ManualClock clock;
    Paced paced(clock);
    Screen &screen = paced.screen;
    paced.engineDraws(20);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 1);

    // The engine draws just after the look found nothing, and sees the window still looking.
    screen.duringEmptyTake = [&paced] { paced.engineDraws(20); };
    clock.advance(20 + RepaintPacer::MarginMs);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 2);
    QCOMPARE(screen.lastShown, 2);
}

void tst_RepaintPacer::aReplaceDuringALongHoldIsShownAtOnce()
{
    fixtures::ManualClock clock;
    Paced paced(clock);
    Screen &screen = paced.screen;
    // A page that holds for 9 s: the window plans its next look for the end of the hold.
    paced.engineDraws(9000);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 1);
    clock.advance(1000);

    // A replace clears the display and the new text's first page comes at the next tick.
    paced.engineDraws(10);
    QCoreApplication::processEvents();
    QCOMPARE(screen.shows, 2);
    clock.advance(10);
    QCOMPARE(screen.lastShown, 2);
    // The looks keep in step with the new page's ticks.
    paced.engineDraws(10);
    clock.advance(10 + RepaintPacer::MarginMs);
    QCOMPARE(screen.shows, 3);
    QCOMPARE(screen.lastShown, 3);
}

// An engine thread changing the screen at uneven times while the window looks and gives up:
// the last change is always shown.
void tst_RepaintPacer::everyChangeReachesTheWindow()
{
    platform::SystemClock clock;
    Paced paced(clock);
    constexpr int Changes = 150;
    std::atomic<bool> done{false};
    std::thread engine([&] {
        QRandomGenerator random(11);
        for (int i = 0; i < Changes; ++i) {
            const int next = int(random.bounded(4)) * 10;
            paced.engineDraws(next);
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(next + 5)));
        }
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 60000);
    engine.join();
    QTRY_COMPARE_WITH_TIMEOUT(paced.screen.lastShown.load(), Changes, 10000);
}

QTEST_GUILESS_MAIN(tst_RepaintPacer)
#include "tst_RepaintPacer.moc"
