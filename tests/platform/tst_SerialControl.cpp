#include "platform/RunTimeError.h"
#include "platform/SerialControl.h"
#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/MemorySerialLine.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using fixtures::FakeSign;
using fixtures::MemorySerialLine;
using platform::LineSettings;
using platform::SerialControl;

Q_DECLARE_METATYPE(QSerialPort::Parity)
Q_DECLARE_METATYPE(QSerialPort::DataBits)
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::FlowControl)

namespace {

constexpr int signPort = 3;
constexpr char EOT = 0x04;
const QString modemName = u"Test modem"_s;

QByteArray wrappedRead(const QByteArray &address, const QByteArray &label)
{
    return ":FF010064" + QByteArray(5, '\0') + "\x01Z" + address + '\x02' + 'F' + label + EOT + "\r\n";
}

// The number of the run-time error `action` raises, 0 when it raises none.
int raisedBy(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::RunTimeError &error) {
        return error.number();
    }
    return 0;
}

// Reads the control until a reply has come in whole (its EOT).
QByteArray replyOf(SerialControl &control)
{
    QByteArray reply;
    for (int pass = 0; pass < 500 && !reply.contains(EOT); ++pass) {
        reply += control.input();
        if (!reply.contains(EOT))
            QTest::qWait(10);
    }
    return reply;
}

} // namespace

class tst_SerialControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opensWritesReadsAndCloses();
    void inputTakesEverythingSinceTheLastRead();
    void aChangedMappingReachesTheNextOpen();
    void settingsReachTheLine_data();
    void settingsReachTheLine();
    void handshakingChoosesFlowControl_data();
    void handshakingChoosesFlowControl();
    void settingsChangeReachesAnOpenLine();
    void badSettingsRaise380_data();
    void badSettingsRaise380();
    void invalidPortRaises8002_data();
    void invalidPortRaises8002();
    void portThatDoesNotOpen_data();
    void portThatDoesNotOpen();
    void misuseRaises();
    void zeroOpenOptionDropsUnreadInput();
    void unreadInputIsBounded();
    void listsPortsWithKinds();

    void dialConnectsToTheSign_data();
    void dialConnectsToTheSign();
    void dialFails_data();
    void dialFails();
    void closingHangsUp();
    void closingCancelsADial();

private:
    std::unique_ptr<SerialControl> memoryControl();
    MemorySerialLine *memoryLine(SerialControl &control) { return static_cast<MemorySerialLine *>(control.line()); }

    fixtures::TestFolders m_folders;
    fixtures::FastClock m_clock;
    FakeSign m_sign;
    fixtures::FakeModem m_modem{&m_sign};
};

void tst_SerialControl::initTestCase()
{
    QVERIFY(m_sign.startPty());
    QVERIFY(m_modem.start());
    QVERIFY(fixtures::mapComPort(signPort, m_sign.ptyPath()));
    QVERIFY(fixtures::mapModem(modemName, m_modem.path()));
    QVERIFY(fixtures::mapComPort(7, u"/nonexistent/ttyX"_s));
    m_sign.setRegister("01", "*", "@");
    m_sign.setRegister("01", "\"", "123456789 and more");
    m_sign.setRegister("02", "U1", "00500010");
}

void tst_SerialControl::init()
{
    m_sign.clearRecords();
    m_sign.answerNormally("01");
    m_sign.answerNormally("02");
    m_modem.setDialResult("CONNECT 9600");
}

std::unique_ptr<SerialControl> tst_SerialControl::memoryControl()
{
    return std::make_unique<SerialControl>(std::make_unique<MemorySerialLine>(), &m_clock);
}

void tst_SerialControl::opensWritesReadsAndCloses()
{
    SerialControl control(&m_clock);
    control.setPortName(u"COM%1"_s.arg(signPort));
    control.setSettings(u"9600,N,8,1"_s);
    control.setPortOpen(true);
    QVERIFY2(control.portOpen(), qPrintable(control.lastError()));
    QVERIFY(control.lastError().isEmpty());
    QTRY_VERIFY(m_sign.pty()->slaveOpen());

    m_sign.answerInPieces("01", 4, 20);
    control.output(wrappedRead("01", "\""));
    QCOMPARE(replyOf(control), FakeSign::framedReply("\"", "123456789 and more"));
    QCOMPARE(control.input(), QByteArray());
    QCOMPARE(control.outputCount(), 0);

    QCOMPARE(m_sign.packets().size(), 1);
    const fixtures::ReceivedPacket packet = m_sign.packets().first();
    QCOMPARE(packet.raw, wrappedRead("01", "\""));
    QCOMPARE(packet.command(), QByteArray("F\""));

    control.setPortOpen(false);
    QVERIFY(!control.portOpen());
    QTRY_VERIFY(!m_sign.pty()->slaveOpen());
    QCOMPARE(control.input(), QByteArray());
    QCOMPARE(control.outputCount(), 0);
}

// The mapping is remembered between opens, but not past a change of WIN.INI.
void tst_SerialControl::aChangedMappingReachesTheNextOpen()
{
    SerialControl control(&m_clock);
    control.setPortName(u"COM%1"_s.arg(signPort));
    control.setPortOpen(true);
    QVERIFY2(control.portOpen(), qPrintable(control.lastError()));
    control.setPortOpen(false);

    QVERIFY(fixtures::mapComPort(signPort, u"/nonexistent/ttyY"_s));
    control.setPortOpen(true);
    const bool opened = control.portOpen();
    QVERIFY(fixtures::mapComPort(signPort, m_sign.ptyPath()));
    QVERIFY(!opened);
    QVERIFY2(control.lastError().contains(u"/nonexistent/ttyY"_s), qPrintable(control.lastError()));

    control.setPortOpen(true);
    QVERIFY2(control.portOpen(), qPrintable(control.lastError()));
    control.setPortOpen(false);
}

void tst_SerialControl::inputTakesEverythingSinceTheLastRead()
{
    SerialControl control(&m_clock);
    control.setPortName(m_sign.ptyPath());
    control.setPortOpen(true);
    QVERIFY2(control.portOpen(), qPrintable(control.lastError()));

    // Two replies arrive before anybody reads: one read takes both, the next finds nothing.
    control.output(wrappedRead("01", "*") + wrappedRead("02", "U1"));
    QTRY_COMPARE(m_sign.repliesWritten(), 2);
    const QByteArray both = FakeSign::framedReply("*", "@") + FakeSign::framedReply("U1", "00500010");
    QByteArray got;
    QTRY_COMPARE(got += control.input(), both);
    QCOMPARE(control.input(), QByteArray());
    control.setPortOpen(false);
}

void tst_SerialControl::settingsReachTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("baudRate");
    QTest::addColumn<QSerialPort::Parity>("parity");
    QTest::addColumn<QSerialPort::DataBits>("dataBits");
    QTest::addColumn<QSerialPort::StopBits>("stopBits");
    QTest::newRow("9600,N,8,1") << u"9600,N,8,1"_s << 9600 << QSerialPort::NoParity << QSerialPort::Data8
                                << QSerialPort::OneStop;
    QTest::newRow("38400,E,7,2") << u"38400,E,7,2"_s << 38400 << QSerialPort::EvenParity << QSerialPort::Data7
                                 << QSerialPort::TwoStop;
    QTest::newRow("1200,E,7,1") << u"1200,E,7,1"_s << 1200 << QSerialPort::EvenParity << QSerialPort::Data7
                                << QSerialPort::OneStop;
    QTest::newRow("odd, half stop") << u"57600,O,8,1.5"_s << 57600 << QSerialPort::OddParity << QSerialPort::Data8
                                    << QSerialPort::OneAndHalfStop;
    QTest::newRow("mark") << u"2400,M,7,1"_s << 2400 << QSerialPort::MarkParity << QSerialPort::Data7
                          << QSerialPort::OneStop;
    QTest::newRow("space, lower case, blanks") << u" 4800 , s , 8 , 2 "_s << 4800 << QSerialPort::SpaceParity
                                               << QSerialPort::Data8 << QSerialPort::TwoStop;
}

void tst_SerialControl::settingsReachTheLine()
{
    QFETCH(QString, text);
    QFETCH(qint32, baudRate);
    QFETCH(QSerialPort::Parity, parity);
    QFETCH(QSerialPort::DataBits, dataBits);
    QFETCH(QSerialPort::StopBits, stopBits);
    auto control = memoryControl();
    control->setPortName(u"COM2"_s);
    control->setSettings(text);
    QCOMPARE(control->settings(), text);
    control->setPortOpen(true);
    QVERIFY(control->portOpen());
    const auto &opening = memoryLine(*control)->openings.last();
    QCOMPARE(opening.devicePath, u"/dev/ttyS1"_s);
    QCOMPARE(opening.settings.baudRate, baudRate);
    QCOMPARE(opening.settings.parity, parity);
    QCOMPARE(opening.settings.dataBits, dataBits);
    QCOMPARE(opening.settings.stopBits, stopBits);
}

void tst_SerialControl::handshakingChoosesFlowControl_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSerialPort::FlowControl>("flowControl");
    QTest::newRow("0 none") << 0 << QSerialPort::NoFlowControl;
    QTest::newRow("1 XON/XOFF") << 1 << QSerialPort::SoftwareControl;
    QTest::newRow("2 RTS/CTS") << 2 << QSerialPort::HardwareControl;
    QTest::newRow("3 both") << 3 << QSerialPort::HardwareControl;
    QTest::newRow("4 DTR/DSR") << 4 << QSerialPort::NoFlowControl;
}

void tst_SerialControl::handshakingChoosesFlowControl()
{
    QFETCH(int, mode);
    QFETCH(QSerialPort::FlowControl, flowControl);
    auto control = memoryControl();
    control->setHandshaking(mode);
    control->setPortOpen(true);
    QCOMPARE(memoryLine(*control)->openings.last().settings.flowControl, flowControl);
}

void tst_SerialControl::settingsChangeReachesAnOpenLine()
{
    auto control = memoryControl();
    control->setPortOpen(true);
    control->setSettings(u"19200,E,7,2"_s);
    control->setHandshaking(SerialControl::RtsCts);
    MemorySerialLine *line = memoryLine(*control);
    QCOMPARE(line->current().baudRate, 19200);
    QCOMPARE(line->current().dataBits, QSerialPort::Data7);
    QCOMPARE(line->current().flowControl, QSerialPort::HardwareControl);

    line->refuseApply = true;
    QCOMPARE(raisedBy([&] { control->setSettings(u"2400,N,8,1"_s); }), 8015);
    QCOMPARE(control->settings(), u"19200,E,7,2"_s);
    QCOMPARE(raisedBy([&] { control->setHandshaking(0); }), 8015);
    QCOMPARE(control->handshaking(), int(SerialControl::RtsCts));
}

void tst_SerialControl::badSettingsRaise380_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("three fields") << u"9600,N,8"_s;
    QTest::newRow("five fields") << u"9600,N,8,1,X"_s;
    QTest::newRow("baud no number") << u"fast,N,8,1"_s;
    QTest::newRow("baud negative") << u"-9600,N,8,1"_s;
    QTest::newRow("baud zero") << u"0,N,8,1"_s;
    QTest::newRow("parity") << u"9600,X,8,1"_s;
    QTest::newRow("data bits") << u"9600,N,9,1"_s;
    QTest::newRow("stop bits") << u"9600,N,8,3"_s;
    QTest::newRow("data format first") << u"9600,8,N,1"_s;
}

void tst_SerialControl::badSettingsRaise380()
{
    QFETCH(QString, text);
    auto control = memoryControl();
    try {
        control->setSettings(text);
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), 380);
        QVERIFY(error.description().startsWith(u"Invalid property value. "_s));
    }
    QCOMPARE(control->settings(), u"9600,N,8,1"_s);
    control->setPortOpen(true);
    QCOMPARE(memoryLine(*control)->openings.last().settings, LineSettings());
}

void tst_SerialControl::invalidPortRaises8002_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("COM0") << u"COM0"_s;
    QTest::newRow("COM10") << u"COM10"_s;
    QTest::newRow("LPT1") << u"LPT1"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("missing device") << u"/dev/no-such-tty"_s;
    QTest::newRow("relative name") << u"ttyS0"_s;
}

void tst_SerialControl::invalidPortRaises8002()
{
    QFETCH(QString, port);
    auto control = memoryControl();
    control->setPortName(port);
    QCOMPARE(raisedBy([&] { control->setPortOpen(true); }), int(platform::RunTimeError::InvalidPortNumber));
    QVERIFY(!control->portOpen());
    QVERIFY(memoryLine(*control)->openings.isEmpty());
}

void tst_SerialControl::portThatDoesNotOpen_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("mapped to a missing device") << u"COM7"_s << u"/nonexistent/ttyX"_s;
    QTest::newRow("not a terminal") << u"/dev/null"_s << u"/dev/null"_s;
}

void tst_SerialControl::portThatDoesNotOpen()
{
    QFETCH(QString, port);
    QFETCH(QString, device);
    SerialControl control(&m_clock);
    control.setPortName(port);
    QCOMPARE(raisedBy([&] { control.setPortOpen(true); }), 0);
    QVERIFY(!control.portOpen());
    QVERIFY2(control.lastError().contains(device), qPrintable(control.lastError()));
    QVERIFY(control.lastError().size() > device.size() + 2);
    QCOMPARE(control.input(), QByteArray());
}

void tst_SerialControl::misuseRaises()
{
    auto control = memoryControl();
    QCOMPARE(raisedBy([&] { control->output("x"); }), 8012);
    QCOMPARE(raisedBy([&] { control->setHandshaking(5); }), 380);
    QCOMPARE(raisedBy([&] { control->setHandshaking(-1); }), 380);
    control->setPortOpen(true);
    QCOMPARE(raisedBy([&] { control->setPortOpen(true); }), 8005);
    QCOMPARE(raisedBy([&] { control->setPortName(u"COM2"_s); }), 8005);
    QCOMPARE(raisedBy([&] { control->setPortName(u"COM1"_s); }), 0);
    QVERIFY(control->portOpen());
    control->setPortOpen(false);
    QCOMPARE(raisedBy([&] { control->setPortOpen(false); }), 0);
    QCOMPARE(raisedBy([&] { control->output("x"); }), 8012);
    QCOMPARE(memoryLine(*control)->written, QByteArray());

    memoryLine(*control)->failOpenWith = u"Device is busy"_s;
    control->setPortOpen(true);
    QVERIFY(!control->portOpen());
    QCOMPARE(control->lastError(), u"COM1 (/dev/ttyS0): Device is busy"_s);
}

void tst_SerialControl::zeroOpenOptionDropsUnreadInput()
{
    auto control = memoryControl();
    control->setPortOpen(true);
    MemorySerialLine *line = memoryLine(*control);
    line->deliver("stale reply\x04");
    QTest::qWait(0);
    control->setOpenOption(0);
    QCOMPARE(control->input(), QByteArray());
    line->deliver("fresh");
    QCOMPARE(control->input(), QByteArray("fresh"));

    control->setOpenOption(1);
    line->deliver("kept");
    QTest::qWait(0);
    control->setDialOption(0);
    QCOMPARE(control->input(), QByteArray("kept"));
}

// What arrives while nobody reads is kept up to the limit; the rest is lost, and what comes
// after a read is kept again.
void tst_SerialControl::unreadInputIsBounded()
{
    auto control = memoryControl();
    control->setPortOpen(true);
    MemorySerialLine *line = memoryLine(*control);
    QByteArray arrived;
    for (char fill = 'a'; arrived.size() <= SerialControl::inputLimit; ++fill) {
        const QByteArray piece(256 * 1024, fill);
        line->deliver(piece);
        arrived += piece;
        QTest::qWait(0);
    }
    QVERIFY(control->input() == arrived.first(SerialControl::inputLimit));
    line->deliver("after");
    QCOMPARE(control->input(), QByteArray("after"));
}

void tst_SerialControl::listsPortsWithKinds()
{
    SerialControl control(&m_clock);
    const QList<platform::SerialPortNames::Port> ports = control.ports();
    const platform::SerialPortNames::Port sign{u"COM%1"_s.arg(signPort), m_sign.ptyPath(), 1};
    const platform::SerialPortNames::Port modem{modemName, m_modem.path(), 2};
    QVERIFY(ports.contains(sign));
    QVERIFY(ports.contains(modem));
    QVERIFY(ports.indexOf(sign) < ports.indexOf(modem));
    for (const auto &port : ports)
        QVERIFY2(port.devicePath != u"/nonexistent/ttyX"_s, "a COM name mapped to a missing device is listed");

    QCOMPARE(control.portKind(u"com%1"_s.arg(signPort)), 1);
    QCOMPARE(control.portKind(modemName), 2);
    QCOMPARE(control.portKind(u"COM7"_s), 0);
    const int count = control.portCount();
    QCOMPARE(count, ports.size());
    QCOMPARE(control.portItem(count), ports.last().name);
    QCOMPARE(raisedBy([&] { control.portItem(count + 1); }), 9);
}

void tst_SerialControl::dialConnectsToTheSign_data()
{
    QTest::addColumn<QString>("init");
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("number only") << QString() << u"5551234"_s << QByteArray("ATDT5551234");
    QTest::newRow("init, prefix, number") << QString() << u"ATX3DT9,5551234"_s << QByteArray("ATX3DT9,5551234");
    QTest::newRow("init as its own command") << u"ATZ"_s << u"9,5551234"_s << QByteArray("ATDT9,5551234");
    QTest::newRow("init without AT") << u"&F"_s << u"5551234"_s << QByteArray("ATDT5551234");
}

void tst_SerialControl::dialConnectsToTheSign()
{
    QFETCH(QString, init);
    QFETCH(QString, dial);
    QFETCH(QByteArray, command);
    SerialControl control(&m_clock);
    control.setDialInit(init);
    control.setDialOption(0);
    control.setPortName(modemName);
    control.setSettings(u"9600,N,8,1"_s);
    control.setHandshaking(SerialControl::RtsCts);
    control.setDial(dial);
    control.setOpenOption(0);
    control.setPortOpen(true);
    QVERIFY2(control.portOpen(), qPrintable(control.lastError()));
    QVERIFY(control.isDialled());
    QVERIFY(m_modem.online());
    QCOMPARE(m_modem.commands().last(), command);
    if (!init.isEmpty())
        QCOMPARE(m_modem.commands().at(m_modem.commands().size() - 2),
                 init.startsWith(u"AT"_s) ? init.toLatin1() : "AT" + init.toLatin1());

    // Nothing of the modem's talk is left in the input: the reply is the sign's alone.
    control.output(wrappedRead("01", "*"));
    QCOMPARE(replyOf(control), FakeSign::framedReply("*", "@"));
    QCOMPARE(m_sign.packets().last().command(), QByteArray("F*"));

    control.setPortOpen(false);
    QTRY_VERIFY(!m_modem.callUp());
}

void tst_SerialControl::dialFails_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("lastError");
    QTest::newRow("BUSY") << QByteArray("BUSY") << u"BUSY"_s;
    QTest::newRow("NO CARRIER") << QByteArray("NO CARRIER") << u"NO CARRIER"_s;
    QTest::newRow("NO DIALTONE") << QByteArray("NO DIALTONE") << u"NO DIALTONE"_s;
    QTest::newRow("no answer in time") << QByteArray() << u"The modem did not connect within 5 seconds."_s;
}

void tst_SerialControl::dialFails()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, lastError);
    m_modem.setDialResult(answer);
    SerialControl control(&m_clock);
    control.setPortName(modemName);
    control.setDial(u"5551234"_s);
    control.setDialTimeoutMs(5000);
    control.setPortOpen(true);
    QVERIFY(!control.portOpen());
    QVERIFY(!control.isDialled());
    QCOMPARE(control.lastError(), lastError);
    QCOMPARE(m_modem.lastDial(), QByteArray("T5551234"));
    QVERIFY(!m_modem.callUp());
    QTRY_VERIFY(!m_modem.online());
}

void tst_SerialControl::closingHangsUp()
{
    SerialControl control(&m_clock);
    control.setPortName(modemName);
    control.setDial(u"5551234"_s);
    control.setPortOpen(true);
    QVERIFY2(control.isDialled(), qPrintable(control.lastError()));
    const int hangUps = m_modem.hangUps();

    control.setPortOpen(false);
    QVERIFY(!control.portOpen());
    QVERIFY(!control.isDialled());
    QCOMPARE(m_modem.hangUps(), hangUps + 1);
    QVERIFY(!m_modem.callUp());
    QCOMPARE(m_modem.commands().last(), QByteArray("ATH0"));
}

void tst_SerialControl::closingCancelsADial()
{
    m_modem.setDialResult(QByteArray());
    SerialControl control(&m_clock);
    control.setPortName(modemName);
    control.setDial(u"5551234"_s);
    bool openWhileDialling = false;
    QTimer::singleShot(50, &control, [&] {
        openWhileDialling = control.portOpen();
        control.setPortOpen(false);
    });
    control.setPortOpen(true);
    QVERIFY(openWhileDialling);
    QVERIFY(!control.portOpen());
    QCOMPARE(control.lastError(), u"The dial was cancelled."_s);
    QCOMPARE(raisedBy([&] { control.output("x"); }), 8012);
}

QTEST_GUILESS_MAIN(tst_SerialControl)
#include "tst_SerialControl.moc"
