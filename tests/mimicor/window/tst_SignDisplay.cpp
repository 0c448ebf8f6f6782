#include "tests/mimicor/window/FakeEngine.h"

#include "mimicor/window/SignDisplay.h"

#include "platform/Clock.h"
#include "platform/InstanceKinds.h"

#include <QTest>

using mimicor::display::DisplayProfile;
using mimicor::window::SignDisplay;

namespace {

struct DisplayBench {
    DisplayBench() : display(SignDisplay::Setup{engines.factory(), {}, &clock, [] { return false; }, [](int) {}}) {}

    bool hasNewPage(quint8 label)
    {
        const auto tokens = display.stores().textFile(label);
        return tokens && tokens->tokens.contains(mimicor::makeToken(mimicor::TokenOp::NewPage, 0));
    }

    platform::SystemClock clock;
    FakeEngines engines;
    SignDisplay display;
};

const DisplayProfile Rows16{QStringLiteral("16 rows"), 80, 16, 3, 0x3FFF, 0x3FF, 0x77};
const DisplayProfile Rows32{QStringLiteral("32 rows"), 80, 32, 3, 0x3FFF, 0x3FF, 0x77};

} // namespace

class tst_SignDisplay : public QObject {
    Q_OBJECT

private slots:
    void startingParsesTheStoredFilesForTheNewDisplay();
    void aReplaceRestartsTheAutomodes();
    void oneEngineAtATime();
};

void tst_SignDisplay::startingParsesTheStoredFilesForTheNewDisplay()
{
    DisplayBench bench;
    bench.display.start(Rows16, 1);
    // A new page only on displays of more than 16 rows.
    bench.display.onCopyData(platform::InstanceKind::SimulatorReplace, "\x02" "AAONE\x0CTWO\x04");
    QVERIFY(!bench.hasNewPage('A'));
    bench.display.start(Rows32, 1);
    QVERIFY(bench.hasNewPage('A'));
    QCOMPARE(bench.display.screen()->rows(), 32);
    bench.display.start(Rows16, 1);
    QVERIFY(!bench.hasNewPage('A'));
}

void tst_SignDisplay::aReplaceRestartsTheAutomodes()
{
    DisplayBench bench;
    bench.display.start(Rows16, 0);
    auto &automodes = *bench.engines.last().setup.automodes;
    QVERIFY(automodes.modes().size() > 1);
    const int first = automodes.next();
    automodes.next();
    bench.display.onCopyData(platform::InstanceKind::SimulatorReplace, "\x02" "AAX\x04");
    QCOMPARE(bench.engines.last().resets, 1);
    QCOMPARE(automodes.next(), first);
}

void tst_SignDisplay::oneEngineAtATime()
{
    DisplayBench bench;
    bench.display.start(Rows16, 0);
    bench.display.start(Rows32, 0);
    QCOMPARE(bench.engines.running(), 1);
    QCOMPARE(bench.engines.last().setup.capabilities.rows, 32);
    bench.display.stop();
    QCOMPARE(bench.engines.running(), 0);
    QVERIFY(!bench.display.isRunning());
}

QTEST_APPLESS_MAIN(tst_SignDisplay)
#include "tst_SignDisplay.moc"
