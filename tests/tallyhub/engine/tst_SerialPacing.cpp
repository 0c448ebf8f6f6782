#include "tallyhub/engine/SerialPacing.h"
#include "tallyhub/transport/SerialPort.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/MemorySerialLine.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>
#include <QTimer>

// The pacing after a serial chunk, on a line in memory and a clock that moves on to its next
// timer whenever the test's event loop comes round.
class tst_SerialPacing : public QObject {
    Q_OBJECT
private slots:
    void theTxDelayAddsItsSecondsLessOne_data();
    void theTxDelayAddsItsSecondsLessOne();
};

void tst_SerialPacing::theTxDelayAddsItsSecondsLessOne_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("extraMs");
    // A line that takes the bytes at once (a pseudo-terminal, a USB adapter) has not sent them.
    QTest::newRow("off: the line time, nothing more") << false << 3 << qint64(0);
    QTest::newRow("1 s: the line time, nothing more") << true << 1 << qint64(0);
    QTest::newRow("3 s: two seconds more") << true << 3 << qint64(2000);
    QTest::newRow("0 s: nothing more") << true << 0 << qint64(0);
}

void tst_SerialPacing::theTxDelayAddsItsSecondsLessOne()
{
    QFETCH(bool, enabled);
    QFETCH(int, seconds);
    QFETCH(qint64, extraMs);

    fixtures::TestFolders folders;
    fixtures::ManualClock clock;
    auto line = std::make_unique<fixtures::MemorySerialLine>();
    tallyhub::SerialPort port(std::move(line), clock);
    QVERIFY(port.Open(2, 9600, 8, 'N', false));
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&clock] { clock.advanceToNextTimer(); });
    driver.start(0);

    const QByteArray chunk(4096, 'x');
    QVERIFY(port.Write(chunk));
    const qint64 before = clock.elapsedMs();
    tallyhub::WaitAfterSerialChunk(port, clock, {enabled, seconds});
    const qint64 waited = clock.elapsedMs() - before;
    // The port counts the first byte as gone at once; the other 4095 of 10 bits at 9600 baud
    // take 4266 ms.
    QCOMPARE(waited, qint64(4266) + extraMs);
    QVERIFY(port.IsIdle());
}

QTEST_GUILESS_MAIN(tst_SerialPacing)
#include "tst_SerialPacing.moc"
