#include "mimicor/engine/DisplayEngine.h"

#include "mimicor/display/AutomodeList.h"
#include "mimicor/reader/ScreenColor.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/screen/SignScreen.h"

#include "PageFixture.h"
#include "tests/fixtures/ManualClock.h"

#include <QRandomGenerator>
#include <QtTest>

#include <atomic>

using namespace mimicor;
using namespace mimicor::engine;
using namespace pagetest;

namespace {
// A display, its stores and an engine over them; ticks are driven by the test unless the
// engine's thread is started.
struct EngineRig {
    EngineRig(int columns, int rows, quint32 options = 0x3FF, platform::Clock *engineClock = nullptr,
              int colorCount = 3)
        : screen(columns, rows, 0), automodes(0x3FFF)
    {
        EngineSetup setup;
        setup.screen = &screen;
        setup.stores = &stores;
        setup.automodes = &automodes;
        setup.columns = columns;
        setup.capabilities = {rows, colorCount, 0x3FFF, options, 0x77};
        setup.fonts = sevenRowFont;
        setup.clock = engineClock ? engineClock : &clock;
        setup.random = engineClock ? nullptr : &random;
        setup.screenChanged = [this](int) { ++changes; };
        engine = std::make_unique<DisplayEngine>(setup);
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->tick();
    }
    // The lit dots of rows [top, bottom) as they are shown; a screen never drawn is black.
    int litDots(int top = 0, int bottom = -1) const
    {
        if (bottom < 0)
            bottom = screen.rows();
        const int width = screen.paddedColumns();
        QList<quint16> dots(qsizetype(width) * screen.rows());
        screen.readDots(0, 0, width, screen.rows(), dots.data(), width);
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < width; ++x) {
                const quint16 dot = dots[y * width + x] & 0x7FFF;
                lit += dot != OffColor && dot != 0;
            }
        }
        return lit;
    }

    screen::SignScreen screen;
    SignStores stores;
    display::AutomodeList automodes;
    fixtures::ManualClock clock;
    QRandomGenerator random{7};
    std::atomic<int> changes{0};
    std::unique_ptr<DisplayEngine> engine;
};

} // namespace

Q_DECLARE_METATYPE(mimicor::TokenList)

namespace {
// The synthetic font lights the top row of each glyph: 8 dots for a letter.
constexpr int LetterDots = 8;
} // namespace

class tst_DisplayEngine : public QObject {
    Q_OBJECT
private slots:
    void holdsThenStartsAgain();
    void noTextStaysDark();
    void pageStartingWithABlankLineIsShown();
    void noRowsNorColoursStillShow();
    void blinkRepaintsTheWholeDisplay();
    void splitTopKeepsItsPage();
    void resetWithoutThreadParksTicks();
    void replaceDuringLongHoldOnThread();
    void stopDuringLongHoldOnThread();
    void sleepingThroughQuietTicksShowsWhatEveryTickShows_data();
    void sleepingThroughQuietTicksShowsWhatEveryTickShows();
    void stopWhileParked();
};

void tst_DisplayEngine::holdsThenStartsAgain()
{
    EngineRig rig(80, 7);
    rig.stores.storeTextFile('A', Text().mode(Hold).chars("HELLO").mode(Hold).chars("HI").file());
    rig.ticks(1);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
    // The page comes on in one tick and holds 10 x ((5 + 80 / 7 + 3) / 2) + 1 = 91 more.
    rig.ticks(91);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
    rig.ticks(1);
    QCOMPARE(rig.litDots(), 2 * LetterDots);
    // "HI": 10 x ((2 + 11 + 3) / 2) + 1 = 81, then the text starts again.
    rig.ticks(81);
    QCOMPARE(rig.litDots(), 2 * LetterDots);
    rig.ticks(1);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
    QVERIFY(rig.changes > 0);
}

void tst_DisplayEngine::noTextStaysDark()
{
    EngineRig rig(80, 7);
    rig.ticks(60);
    QCOMPARE(rig.litDots(), 0);
}

void tst_DisplayEngine::pageStartingWithABlankLineIsShown()
{
    EngineRig rig(80, 16);
    rig.stores.storeTextFile('A', Text().mode(Hold).op(TokenOp::NewLine).chars("HELLO").file());
    rig.ticks(1);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
}

void tst_DisplayEngine::noRowsNorColoursStillShow()
{
    // A display profile of 0 rows and 0 colours: one row, one colour, autocolour off.
    EngineRig rig(80, 0, 0x3FF, nullptr, 0);
    rig.stores.storeTextFile('A', Text().mode(Hold).op(TokenOp::Color, 0x8000).chars("HELLO").file());
    rig.ticks(200);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
}

void tst_DisplayEngine::blinkRepaintsTheWholeDisplay()
{
    EngineRig rig(80, 7);
    rig.stores.storeTextFile(
        'A', Text().mode(Hold).op(TokenOp::AttributeOn, Attribute::Flash).chars("HELLO").file());
    rig.ticks(1);
    rig.screen.takeChanged();
    int ticks = 0;
    while (rig.screen.shownFrame() == 0 && ticks++ < 60)
        rig.engine->tick();
    QCOMPARE(rig.screen.shownFrame(), 1);
    QCOMPARE(rig.screen.takeChanged(), QRect(0, 0, 80, 7));
}

void tst_DisplayEngine::splitTopKeepsItsPage()
{
    EngineRig rig(80, 32, 0x83FF);
    rig.stores.storeTextFile(
        'A', Text().mode(TopHold).chars("TOP").mode(BottomHold).chars("BOTTOM").mode(BottomHold).chars("HI").file());
    rig.ticks(1);
    QCOMPARE(rig.litDots(0, 8), 3 * LetterDots);
    QCOMPARE(rig.litDots(8), 0);
    // The top page holds 10 x ((3 + 80 / 24 + 3) / 2) + 1 = 41 ticks after its first.
    rig.ticks(42);
    QCOMPARE(rig.litDots(0, 8), 3 * LetterDots);
    QCOMPARE(rig.litDots(8), 6 * LetterDots);
    // The bottom page: 10 x ((6 + 80 / 24 + 3) / 2) + 1 = 61.
    rig.ticks(61);
    QCOMPARE(rig.litDots(0, 8), 3 * LetterDots);
    QCOMPARE(rig.litDots(8), 6 * LetterDots);
    rig.ticks(1);
    QCOMPARE(rig.litDots(0, 8), 3 * LetterDots);
    QCOMPARE(rig.litDots(8), 2 * LetterDots);
}

void tst_DisplayEngine::resetWithoutThreadParksTicks()
{
    EngineRig rig(80, 7);
    rig.stores.storeTextFile('A', Text().mode(Hold).chars("HELLO").file());
    rig.ticks(3);
    QCOMPARE(rig.litDots(), 5 * LetterDots);
    rig.engine->requestReset();
    QCOMPARE(rig.litDots(), 0);
    rig.stores.clearForReplace();
    rig.stores.storeTextFile('A', Text().mode(Hold).chars("NEW").file());
    rig.ticks(5);
    QCOMPARE(rig.litDots(), 0);
    rig.engine->resumeEngine();
    rig.ticks(1);
    QCOMPARE(rig.litDots(), 3 * LetterDots);
}

void tst_DisplayEngine::replaceDuringLongHoldOnThread()
{
    platform::SystemClock clock;
    EngineRig rig(80, 7, 0x3FF, &clock);
    rig.stores.storeTextFile('A', Text().mode(Hold).op(TokenOp::Speed, 60000).chars("LONG").file());
    rig.engine->start();
    QVERIFY(rig.engine->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(rig.litDots(), 4 * LetterDots, 20000);

    rig.engine->requestReset();
    QCOMPARE(rig.litDots(), 0);
    rig.stores.clearForReplace();
    rig.stores.storeTextFile('A', Text().mode(Hold).chars("NEW").mode(Hold).chars("HI").file());
    rig.engine->resumeEngine();
    QTRY_COMPARE_WITH_TIMEOUT(rig.litDots(), 3 * LetterDots, 20000);
    rig.engine->stop();
    QVERIFY(!rig.engine->isRunning());
}

void tst_DisplayEngine::stopDuringLongHoldOnThread()
{
    platform::SystemClock clock;
    EngineRig rig(80, 7, 0x3FF, &clock);
    rig.stores.storeTextFile('A', Text().mode(Hold).op(TokenOp::Speed, 60000).chars("LONG").file());
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.litDots(), 4 * LetterDots, 20000);
    // The engine sleeps through the hold; the stop wakes it.
    rig.engine->stop();
    QVERIFY(!rig.engine->isRunning());
}

void tst_DisplayEngine::sleepingThroughQuietTicksShowsWhatEveryTickShows_data()
{
    QTest::addColumn<TokenList>("text");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<int>("rows");
    const quint32 plain = 0x3FF;
    for (int mode = 1; mode <= 27; ++mode)
        QTest::addRow("mode %d", mode)
            << Text().mode(quint16(mode)).chars("AB CD").mode(Hold).chars("E").file() << plain << 16;
    QTest::newRow("flashing text") << Text()
                                          .mode(Hold)
                                          .op(TokenOp::AttributeOn, Attribute::Flash)
                                          .chars("AB")
                                          .op(TokenOp::AttributeOff, Attribute::Flash)
                                          .chars("C")
                                          .mode(Rotate)
                                          .chars("D")
                                          .file()
                                   << plain << 16;
    const TokenList split = Text()
                                .mode(TopHold)
                                .op(TokenOp::AttributeOn, Attribute::Flash)
                                .chars("TOP")
                                .mode(BottomHold)
                                .chars("LOW")
                                .mode(Rotate)
                                .chars("R")
                                .file();
    QTest::newRow("split, flashing") << split << plain << 32;
    QTest::newRow("split blinking") << split << (plain | display::OptionBit::SplitBlink) << 32;
    QTest::newRow("split with its companion page")
        << split << (plain | display::OptionBit::SplitBlink | display::OptionBit::CompanionPage) << 32;
}

// The thread sleeps through the ticks its page only counts, then passes them at once: what is
// shown at every tick is what ticking every period shows.
void tst_DisplayEngine::sleepingThroughQuietTicksShowsWhatEveryTickShows()
{
    QFETCH(TokenList, text);
    QFETCH(quint32, options);
    QFETCH(int, rows);
    constexpr int Ticks = 700;
    EngineRig everyTick(48, rows, options);
    EngineRig sleeping(48, rows, options);
    everyTick.stores.storeTextFile('A', text);
    sleeping.stores.storeTextFile('A', text);

    QList<QImage> shown;
    for (int tick = 0; tick < Ticks; ++tick) {
        everyTick.engine->tick();
        shown << everyTick.screen.frame(everyTick.screen.shownFrame());
    }
    int slept = 0;
    int tick = 0;
    while (tick < Ticks) {
        const int quiet = sleeping.engine->work(slept);
        const QImage now = sleeping.screen.frame(sleeping.screen.shownFrame());
        // The tick worked and the quiet ones after it look alike.
        for (int i = tick; i <= tick + quiet && i < Ticks; ++i)
            QVERIFY2(now == shown[i], qPrintable(QStringLiteral("tick %1 (worked at %2)").arg(i).arg(tick)));
        tick += 1 + quiet;
        slept = quiet;
    }
}

void tst_DisplayEngine::stopWhileParked()
{
    platform::SystemClock clock;
    EngineRig rig(80, 7, 0x3FF, &clock);
    rig.stores.storeTextFile('A', Text().mode(Hold).chars("HELLO").file());
    rig.engine->start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.litDots(), 5 * LetterDots, 20000);
    rig.engine->requestReset();
    rig.engine->stop();
    QVERIFY(!rig.engine->isRunning());
    QCOMPARE(rig.litDots(), 0);
}

QTEST_GUILESS_MAIN(tst_DisplayEngine)
#include "tst_DisplayEngine.moc"
