#include "tallyhub/transport/ModemCall.h"

#include "tallyhub/transport/ModemLog.h"
#include "tallyhub/transport/SerialPort.h"

#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>

using tallyhub::DialOutcome;
using tallyhub::ModemDialing;
using tallyhub::SerialPort;

Q_DECLARE_METATYPE(DialOutcome)

namespace {

constexpr int modemPort = 6;

struct RecordingLog final : tallyhub::ModemLog {
    struct Line {
        QByteArray text;
        bool logSwitch;
    };
    void WriteLogText(const QByteArray &text, bool logSwitch) override { lines.append({text, logSwitch}); }
    QList<Line> lines;
};

ModemDialing officeModem()
{
    ModemDialing dialing;
    dialing.dialPrefix = QStringLiteral("9,");
    dialing.address = "5551234";
    dialing.modemInitString = QStringLiteral("AT&F1");
    dialing.waitForCarrierSecs = 1;
    return dialing;
}

} // namespace

class tst_ModemCall : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialModemLogsTheOutcome_data();
    void dialModemLogsTheOutcome();
    void dialModemWithoutInitText();
    void hangUpModemEscapesWithGuardTimes();

private:
    fixtures::TestFolders m_folders;
    fixtures::FastClock m_clock;
    fixtures::FakeSign m_sign;
    std::unique_ptr<fixtures::FakeModem> m_modem;
};

void tst_ModemCall::init()
{
    m_modem = std::make_unique<fixtures::FakeModem>(&m_sign);
    QVERIFY(m_modem->start());
    QVERIFY(fixtures::mapComPort(modemPort, m_modem->path()));
}

void tst_ModemCall::cleanup()
{
    m_modem.reset();
}

void tst_ModemCall::dialModemLogsTheOutcome_data()
{
    QTest::addColumn<QByteArray>("dialResult");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<DialOutcome>("outcome");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("connect") << QByteArray("CONNECT 9600") << false << DialOutcome::Connected
                             << QByteArray("Status:\tConnected\r\n");
    QTest::newRow("connect, echoing modem") << QByteArray("CONNECT 9600") << true << DialOutcome::Connected
                                            << QByteArray("Status:\tConnected\r\n");
    QTest::newRow("busy") << QByteArray("BUSY") << true << DialOutcome::Busy << QByteArray("Status:\tBusy\r\n");
    QTest::newRow("no carrier") << QByteArray("NO CARRIER") << false << DialOutcome::NoCarrier
                                << QByteArray("Status:\tNo carrier\r\n");
    QTest::newRow("no carrier in lower case") << QByteArray("no carrier") << false << DialOutcome::NoCarrier
                                              << QByteArray("Status:\tNo carrier\r\n");
    QTest::newRow("no answer") << QByteArray("NO ANSWER") << false << DialOutcome::NoAnswer
                               << QByteArray("Status:\tNo answer\r\n");
    QTest::newRow("silence") << QByteArray() << true << DialOutcome::UnknownError
                             << QByteArray("Status:\tUnknown error\r\n");
}

void tst_ModemCall::dialModemLogsTheOutcome()
{
    QFETCH(QByteArray, dialResult);
    QFETCH(bool, echo);
    QFETCH(DialOutcome, outcome);
    QFETCH(QByteArray, logged);

    m_modem->setDialResult(dialResult);
    m_modem->setEcho(echo);
    SerialPort port(m_clock);
    QVERIFY2(port.Open(modemPort, 9600, 8, 'N', false), qPrintable(port.lastError()));

    RecordingLog log;
    DialOutcome got = DialOutcome::UnknownError;
    QCOMPARE(tallyhub::DialModem(port, officeModem(), log, true, &got), outcome == DialOutcome::Connected);
    QCOMPARE(got, outcome);
    QCOMPARE(log.lines.size(), 1);
    QCOMPARE(log.lines.first().text, logged);
    QVERIFY(log.lines.first().logSwitch);

    QCOMPARE(m_modem->commandBytes(), QByteArray("ATZ\rATE0\rATF1\rATS7=1\rAT&F1\rATDT9,5551234\r"));
    QCOMPARE(m_modem->lastDial(), QByteArray("T9,5551234"));
    QCOMPARE(port.carrierWait(), 1);
    QCOMPARE(port.readTimeout(), SerialPort::DefaultReadTimeoutMs);
    QCOMPARE(m_modem->online(), outcome == DialOutcome::Connected);
}

void tst_ModemCall::dialModemWithoutInitText()
{
    SerialPort port(m_clock);
    QVERIFY(port.Open(modemPort, 9600, 8, 'N', false));
    ModemDialing dialing = officeModem();
    dialing.modemInitString.clear();
    dialing.dialPrefix.clear();
    RecordingLog log;
    QVERIFY(tallyhub::DialModem(port, dialing, log, false));
    QCOMPARE(m_modem->commands(), (QList<QByteArray>{"ATZ", "ATE0", "ATF1", "ATS7=1", "ATDT5551234"}));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(!log.lines.first().logSwitch);
}

void tst_ModemCall::hangUpModemEscapesWithGuardTimes()
{
    m_modem->setGuardTime(&m_clock, 1000);
    SerialPort port(m_clock);
    QVERIFY(port.Open(modemPort, 9600, 8, 'N', false));
    RecordingLog log;
    QVERIFY(tallyhub::DialModem(port, officeModem(), log, true));
    QVERIFY(m_modem->online());

    QVERIFY(port.Write(QByteArray(20, '\0') + "\x01Z01\x02" "E4\x04"));
    QVERIFY(tallyhub::HangUpModem(port));
    QCOMPARE(m_modem->escapes(), 1);
    QCOMPARE(m_modem->hangUps(), 1);
    QVERIFY(!m_modem->callUp());
    QCOMPARE(m_modem->commands().last(), QByteArray("ATH0"));
}

QTEST_GUILESS_MAIN(tst_ModemCall)
#include "tst_ModemCall.moc"
