#include "tallyhub/transport/SerialPort.h"

#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/MemorySerialLine.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using fixtures::MemorySerialLine;
using tallyhub::SerialPort;

Q_DECLARE_METATYPE(QSerialPort::Parity)
Q_DECLARE_METATYPE(QSerialPort::DataBits)
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::FlowControl)

namespace {

constexpr int memoryPort = 4;
constexpr int ptyPort = 5;
const QString memoryDevice = u"/dev/ttyMEM0"_s;

// A port over an in-memory line, which the test keeps a hand on.
struct MemoryPort {
    explicit MemoryPort(platform::Clock &clock)
        : line(new MemorySerialLine), port(std::unique_ptr<platform::SerialLine>(line), clock)
    {
    }
    MemorySerialLine *line;
    SerialPort port;
};

} // namespace

class tst_SerialPort : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void bytesInTransitFollowsTheClock_data();
    void bytesInTransitFollowsTheClock();
    void nothingInTransitWhenClosedOrDone();
    void openSetsTheLine_data();
    void openSetsTheLine();
    void openFails_data();
    void openFails();
    void settersReachAnOpenLine();
    void writeDropsUnreadInput();
    void waitForIoWaitsForTheWriteToLeave();

    void readLineEnds_data();
    void readLineEnds();
    void readTimedStopsAtTheFirstTimeOut_data();
    void readTimedStopsAtTheFirstTimeOut();
    void readFailsWhenTheLineIsLost();

    void opensWritesReadsAndClosesARealPort();

private:
    fixtures::TestFolders m_folders;
    fixtures::FastClock m_fastClock;
};

void tst_SerialPort::initTestCase()
{
    QVERIFY(fixtures::mapComPort(memoryPort, memoryDevice));
}

void tst_SerialPort::bytesInTransitFollowsTheClock_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<char>("parity");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<int>("inTransit");

    // 7E2 is 11 bits a byte, 8N1 10.
    QTest::newRow("9600 7E2, 1000 ms after 4096 bytes") << 9600 << 7 << 'E' << 4096 << 1000 << 3223;
    QTest::newRow("9600 7E2, at once") << 9600 << 7 << 'E' << 4096 << 0 << 4095;
    QTest::newRow("9600 7E2, one byte short of the end") << 9600 << 7 << 'E' << 4096 << 4692 << 1;
    QTest::newRow("9600 7E2, all sent") << 9600 << 7 << 'E' << 4096 << 4693 << 0;
    QTest::newRow("9600 8N1, 1000 ms after 4096 bytes") << 9600 << 8 << 'N' << 4096 << 1000 << 3135;
    QTest::newRow("1200 8N1, 500 ms after 100 bytes") << 1200 << 8 << 'N' << 100 << 500 << 39;
    QTest::newRow("38400 7E2, 100 ms after 4096 bytes") << 38400 << 7 << 'E' << 4096 << 100 << 3746;
    QTest::newRow("20 NULs long gone") << 9600 << 7 << 'E' << 20 << 60000 << 0;
}

void tst_SerialPort::bytesInTransitFollowsTheClock()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(char, parity);
    QFETCH(int, count);
    QFETCH(int, afterMs);
    QFETCH(int, inTransit);

    fixtures::ManualClock clock;
    MemoryPort memory(clock);
    QVERIFY(memory.port.Open(memoryPort, baud, dataBits, parity, false));
    QVERIFY(memory.port.Write(QByteArray(count, 'x')));
    QCOMPARE(memory.port.bytesPending(), count);
    clock.advance(afterMs);
    QCOMPARE(memory.port.BytesInTransit(), inTransit);
    QCOMPARE(memory.port.IsIdle(), inTransit == 0);
}

void tst_SerialPort::nothingInTransitWhenClosedOrDone()
{
    fixtures::ManualClock clock;
    MemoryPort memory(clock);
    QCOMPARE(memory.port.BytesInTransit(), 0);
    QVERIFY(memory.port.Open(memoryPort, 9600, 7, 'E', false));
    QCOMPARE(memory.port.BytesInTransit(), 0);

    QVERIFY(memory.port.Write(QByteArray(100, 'x')));
    clock.advance(10000);
    QCOMPARE(memory.port.BytesInTransit(), 0);
    QCOMPARE(memory.port.bytesPending(), 0);

    QVERIFY(memory.port.Write(QByteArray(4096, 'x')));
    QVERIFY(memory.port.Close());
    QCOMPARE(memory.port.BytesInTransit(), 0);
}

void tst_SerialPort::openSetsTheLine_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<char>("parity");
    QTest::addColumn<bool>("flow");
    QTest::addColumn<QSerialPort::DataBits>("lineDataBits");
    QTest::addColumn<QSerialPort::Parity>("lineParity");
    QTest::addColumn<QSerialPort::StopBits>("lineStopBits");
    QTest::addColumn<QSerialPort::FlowControl>("lineFlow");

    QTest::newRow("7E: two stop bits") << 7 << 'E' << false << QSerialPort::Data7 << QSerialPort::EvenParity
                                       << QSerialPort::TwoStop << QSerialPort::NoFlowControl;
    QTest::newRow("8N: one stop bit") << 8 << 'N' << false << QSerialPort::Data8 << QSerialPort::NoParity
                                      << QSerialPort::OneStop << QSerialPort::NoFlowControl;
    QTest::newRow("8E: one stop bit") << 8 << 'E' << false << QSerialPort::Data8 << QSerialPort::EvenParity
                                      << QSerialPort::OneStop << QSerialPort::NoFlowControl;
    QTest::newRow("7O") << 7 << 'O' << false << QSerialPort::Data7 << QSerialPort::OddParity << QSerialPort::TwoStop
                        << QSerialPort::NoFlowControl;
    QTest::newRow("7M") << 7 << 'M' << false << QSerialPort::Data7 << QSerialPort::MarkParity << QSerialPort::TwoStop
                        << QSerialPort::NoFlowControl;
    QTest::newRow("7S") << 7 << 'S' << false << QSerialPort::Data7 << QSerialPort::SpaceParity << QSerialPort::TwoStop
                        << QSerialPort::NoFlowControl;
    QTest::newRow("lower-case letter means no parity") << 7 << 'e' << false << QSerialPort::Data7
                                                       << QSerialPort::NoParity << QSerialPort::TwoStop
                                                       << QSerialPort::NoFlowControl;
    QTest::newRow("6 data bits") << 6 << 'N' << false << QSerialPort::Data6 << QSerialPort::NoParity
                                 << QSerialPort::TwoStop << QSerialPort::NoFlowControl;
    QTest::newRow("9 data bits are taken as 8") << 9 << 'N' << false << QSerialPort::Data8 << QSerialPort::NoParity
                                                << QSerialPort::OneStop << QSerialPort::NoFlowControl;
    QTest::newRow("flow: hardware handshake") << 7 << 'E' << true << QSerialPort::Data7 << QSerialPort::EvenParity
                                              << QSerialPort::TwoStop << QSerialPort::HardwareControl;
}

void tst_SerialPort::openSetsTheLine()
{
    QFETCH(int, dataBits);
    QFETCH(char, parity);
    QFETCH(bool, flow);
    QFETCH(QSerialPort::DataBits, lineDataBits);
    QFETCH(QSerialPort::Parity, lineParity);
    QFETCH(QSerialPort::StopBits, lineStopBits);
    QFETCH(QSerialPort::FlowControl, lineFlow);

    fixtures::ManualClock clock;
    MemoryPort memory(clock);
    QCOMPARE(memory.port.Open(memoryPort, 2400, dataBits, parity, flow), &memory.port);
    QVERIFY(memory.port.isOpen());
    QCOMPARE(memory.line->openings.size(), 1);
    QCOMPARE(memory.line->openings.last().devicePath, memoryDevice);
    const platform::LineSettings &settings = memory.line->openings.last().settings;
    QCOMPARE(settings.baudRate, 2400);
    QCOMPARE(settings.dataBits, lineDataBits);
    QCOMPARE(settings.parity, lineParity);
    QCOMPARE(settings.stopBits, lineStopBits);
    QCOMPARE(settings.flowControl, lineFlow);
    QCOMPARE(memory.port.readTimeout(), SerialPort::DefaultReadTimeoutMs);
    QCOMPARE(memory.port.carrierWait(), SerialPort::DefaultCarrierWaitSecs);
    QCOMPARE(memory.port.rtsControl(), flow ? SerialPort::RtsHandshake : SerialPort::RtsEnable);
}

void tst_SerialPort::openFails_data()
{
    QTest::addColumn<int>("portNumber");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<QString>("lineRefuses");

    QTest::newRow("the device does not open") << memoryPort << 8 << u"Device busy"_s;
    QTest::newRow("no such COM port") << 12 << 8 << QString();
    QTest::newRow("port 0") << 0 << 8 << QString();
    QTest::newRow("4 data bits cannot be run") << memoryPort << 4 << QString();
}

void tst_SerialPort::openFails()
{
    QFETCH(int, portNumber);
    QFETCH(int, dataBits);
    QFETCH(QString, lineRefuses);

    fixtures::ManualClock clock;
    MemoryPort memory(clock);
    memory.line->failOpenWith = lineRefuses;
    QCOMPARE(memory.port.Open(portNumber, 9600, dataBits, 'N', false), nullptr);
    QVERIFY(!memory.port.isOpen());
    QVERIFY(!memory.port.lastError().isEmpty());
    QVERIFY(!memory.port.Write("x"));
    QVERIFY(!memory.port.Close());
}

void tst_SerialPort::settersReachAnOpenLine()
{
    fixtures::ManualClock clock;
    MemoryPort memory(clock);
    QVERIFY(memory.port.SetFlow(true)); // closed: only kept
    QVERIFY(memory.port.Open(memoryPort, 9600, 7, 'E', false));
    QCOMPARE(memory.line->current().flowControl, QSerialPort::NoFlowControl);

    QVERIFY(memory.port.SetFlow(true));
    QCOMPARE(memory.line->current().flowControl, QSerialPort::HardwareControl);
    QVERIFY(memory.port.SetBaud(1200));
    QCOMPARE(memory.line->current().baudRate, 1200);
    QVERIFY(memory.port.SetStopBits(SerialPort::OneAndHalfStop));
    QCOMPARE(memory.line->current().stopBits, QSerialPort::OneAndHalfStop);
    QVERIFY(memory.port.SetParity(SerialPort::OddParity));
    QCOMPARE(memory.line->current().parity, QSerialPort::OddParity);
    QVERIFY(memory.port.SetDataBits(8));
    QCOMPARE(memory.line->current().dataBits, QSerialPort::Data8);
    QVERIFY(memory.port.SetFlow(false));
    QCOMPARE(memory.line->current().flowControl, QSerialPort::NoFlowControl);

    memory.line->refuseApply = true;
    QVERIFY(!memory.port.SetBaud(300));
}

void tst_SerialPort::writeDropsUnreadInput()
{
    MemoryPort memory(m_fastClock);
    QVERIFY(memory.port.Open(memoryPort, 9600, 8, 'N', false));
    memory.line->deliver("stale reply\x04");
    QTest::qWait(1);
    QVERIFY(memory.port.Write("E4"));
    QCOMPARE(memory.line->written, QByteArray("E4"));
    memory.line->deliver("fresh\x04");

    QByteArray reply;
    QCOMPARE(memory.port.ReadLine(reply, 160, SerialPort::Eot), 6);
    QCOMPARE(reply, QByteArray("fresh\x04"));
}

void tst_SerialPort::waitForIoWaitsForTheWriteToLeave()
{
    MemoryPort memory(m_fastClock);
    QVERIFY(memory.port.Open(memoryPort, 9600, 8, 'N', false));
    QVERIFY(memory.port.Write(QByteArray(50, 'x')));
    memory.line->pendingOutput = 50; // the line has not taken them yet
    QVERIFY(!memory.port.IsIdle());
    QTimer::singleShot(20, memory.line, [line = memory.line] { line->pendingOutput = 0; });
    memory.port.WaitForIo();
    QCOMPARE(memory.line->bytesToWrite(), 0);
}

void tst_SerialPort::readLineEnds_data()
{
    QTest::addColumn<QByteArray>("arriving");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("endByte");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("stored");

    const int eot = SerialPort::Eot;
    QTest::newRow("raw reply up to EOT") << QByteArray("\x01" "0000\x02" "E20\x04" "more") << 160 << eot << 10
                                         << QByteArray("\x01" "0000\x02" "E20\x04");
    QTest::newRow("bracket reply ends at ]$") << QByteArray("]!0000]\"E20]$") << 160 << eot << 13
                                              << QByteArray("]!0000]\"E20]$");
    QTest::newRow("hex reply ends at _04") << QByteArray("_010000_02E20_04") << 160 << eot << 16
                                           << QByteArray("_010000_02E20_04");
    QTest::newRow("leading NULs skipped") << QByteArray("\x00\x00" "OK\n", 5) << 96 << int('\n') << 3
                                          << QByteArray("OK\n");
    QTest::newRow("full room") << QByteArray("ABCDEFGH") << 5 << eot << 4 << QByteArray("ABCD");
    QTest::newRow("time-out before the end: 0, what came is kept") << QByteArray("\x01" "0000\x02" "E2") << 160 << eot
                                                                   << 0 << QByteArray("\x01" "0000\x02" "E2");
    QTest::newRow("nothing arrives") << QByteArray() << 160 << eot << 0 << QByteArray();
    QTest::newRow("only NULs arrive") << QByteArray(20, '\0') << 160 << eot << 0 << QByteArray();
}

void tst_SerialPort::readLineEnds()
{
    QFETCH(QByteArray, arriving);
    QFETCH(int, room);
    QFETCH(int, endByte);
    QFETCH(int, result);
    QFETCH(QByteArray, stored);

    MemoryPort memory(m_fastClock);
    QVERIFY(memory.port.Open(memoryPort, 9600, 8, 'N', false));
    memory.port.SetReadTimeout(500);
    memory.line->deliver(arriving);
    QByteArray buffer("left over");
    QCOMPARE(memory.port.ReadLine(buffer, room, char(endByte)), result);
    QCOMPARE(buffer, stored);
}

void tst_SerialPort::readTimedStopsAtTheFirstTimeOut_data()
{
    QTest::addColumn<QByteArray>("arriving");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("result");

    QTest::newRow("two acknowledgements, then silence") << QByteArray("\x06\x06") << 4 << 2;
    QTest::newRow("room for three") << QByteArray("\x06\x15\x06\x06") << 4 << 3;
    QTest::newRow("silence") << QByteArray() << 4 << 0;
}

void tst_SerialPort::readTimedStopsAtTheFirstTimeOut()
{
    QFETCH(QByteArray, arriving);
    QFETCH(int, room);
    QFETCH(int, result);

    MemoryPort memory(m_fastClock);
    QVERIFY(memory.port.Open(memoryPort, 9600, 8, 'N', false));
    memory.line->deliver(arriving);
    QByteArray buffer;
    QCOMPARE(memory.port.ReadTimed(buffer, room, 300), result);
    QCOMPARE(buffer, arriving.left(result));
    QCOMPARE(memory.port.readTimeout(), SerialPort::DefaultReadTimeoutMs);
}

void tst_SerialPort::readFailsWhenTheLineIsLost()
{
    MemoryPort memory(m_fastClock);
    QByteArray buffer;
    QCOMPARE(memory.port.ReadLine(buffer, 160, SerialPort::Eot), -1);

    QVERIFY(memory.port.Open(memoryPort, 9600, 8, 'N', false));
    memory.line->deliver("\x01" "00");
    QTimer::singleShot(10, memory.line, [line = memory.line] {
        line->close();
        emit line->broken(u"The device went away."_s);
    });
    memory.port.SetReadTimeout(60000);
    QCOMPARE(memory.port.ReadLine(buffer, 160, SerialPort::Eot), -1);
    QCOMPARE(buffer, QByteArray("\x01" "00"));
    QCOMPARE(memory.port.ReadTimed(buffer, 4, 300), -1);
}

void tst_SerialPort::opensWritesReadsAndClosesARealPort()
{
    fixtures::PseudoTerminal pty;
    QVERIFY2(pty.isValid(), qPrintable(pty.errorString()));
    QVERIFY(fixtures::mapComPort(ptyPort, pty.slavePath()));
    QByteArray received;
    connect(&pty, &fixtures::PseudoTerminal::received, this, [&received](const QByteArray &bytes) { received += bytes; });

    SerialPort port(m_fastClock);
    QVERIFY2(port.Open(ptyPort, 2400, 8, 'N', false), qPrintable(port.lastError()));
    QTRY_VERIFY(pty.slaveOpen());
    QCOMPARE(pty.slaveBaudRate(), 2400);

    const QByteArray frame = QByteArray(20, '\0') + "\x01Z01\x02" "E4\x04";
    QVERIFY(port.Write(frame));
    port.WaitForIo();
    QTRY_COMPARE(received, frame);

    pty.write(QByteArray(3, '\0') + "\x01" "0000\x02" "E00\x04");
    QByteArray reply;
    QCOMPARE(port.ReadLine(reply, 160, SerialPort::Eot), 10);
    QCOMPARE(reply, QByteArray("\x01" "0000\x02" "E00\x04"));

    QVERIFY(port.Close());
    QVERIFY(!port.Close());
    QVERIFY(!port.isOpen());
}

QTEST_GUILESS_MAIN(tst_SerialPort)
#include "tst_SerialPort.moc"
