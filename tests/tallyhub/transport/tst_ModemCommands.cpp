#include "tallyhub/transport/ModemCommands.h"

#include "tallyhub/transport/SerialPort.h"

#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/MemorySerialLine.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using fixtures::MemorySerialLine;
using tallyhub::ModemCommands;
using tallyhub::SerialPort;

using ModemStep = std::function<bool(ModemCommands &)>;
Q_DECLARE_METATYPE(ModemStep)

namespace {

constexpr int modemPort = 2;

// A modem in memory that answers every write with a script of its own.
struct ScriptedModem {
    explicit ScriptedModem(platform::Clock &clock)
        : line(new MemorySerialLine), port(std::unique_ptr<platform::SerialLine>(line), clock), modem(port)
    {
    }
    bool open() { return port.Open(modemPort, 9600, 8, 'N', false) != nullptr; }
    void answer(const QByteArray &reply)
    {
        line->onWrite = [this, reply](const QByteArray &) { line->deliver(reply); };
    }

    MemorySerialLine *line;
    SerialPort port;
    ModemCommands modem;
};

} // namespace

class tst_ModemCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void commandsSendTheirText_data();
    void commandsSendTheirText();
    void exchangeFindsTheAnswerLine_data();
    void exchangeFindsTheAnswerLine();
    void dialWaitsForTheCarrier();

private:
    fixtures::TestFolders m_folders;
    fixtures::FastClock m_clock;
};

void tst_ModemCommands::initTestCase()
{
    QVERIFY(fixtures::mapComPort(modemPort, u"/dev/ttyMODEM"_s));
}

void tst_ModemCommands::commandsSendTheirText_data()
{
    QTest::addColumn<ModemStep>("step");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("reset") << ModemStep([](ModemCommands &m) { return m.Reset(); }) << QByteArray("ATZ\r");
    QTest::newRow("echo on") << ModemStep([](ModemCommands &m) { return m.SetEcho(true); }) << QByteArray("ATE1\r");
    QTest::newRow("echo off") << ModemStep([](ModemCommands &m) { return m.SetEcho(false); }) << QByteArray("ATE0\r");
    QTest::newRow("F on") << ModemStep([](ModemCommands &m) { return m.SetF(true); }) << QByteArray("ATF1\r");
    QTest::newRow("F off") << ModemStep([](ModemCommands &m) { return m.SetF(false); }) << QByteArray("ATF0\r");
    QTest::newRow("carrier wait") << ModemStep([](ModemCommands &m) { return m.SetCarrierWait(45); })
                                  << QByteArray("ATS7=45\r");
    QTest::newRow("init text gets its CR") << ModemStep([](ModemCommands &m) { return m.SendInit("AT&F1"); })
                                           << QByteArray("AT&F1\r");
    QTest::newRow("init text with a CR") << ModemStep([](ModemCommands &m) { return m.SendInit("AT&F1\r"); })
                                         << QByteArray("AT&F1\r");
    QTest::newRow("escape has no CR") << ModemStep([](ModemCommands &m) { return m.Escape(); }) << QByteArray("+++");
    QTest::newRow("hang up") << ModemStep([](ModemCommands &m) { return m.HangUp(); }) << QByteArray("ATH0\r");
}

void tst_ModemCommands::commandsSendTheirText()
{
    QFETCH(ModemStep, step);
    QFETCH(QByteArray, sent);

    ScriptedModem scripted(m_clock);
    QVERIFY(scripted.open());
    scripted.answer("\r\nOK\r\n");
    QVERIFY(step(scripted.modem));
    QCOMPARE(scripted.line->written, sent);
}

void tst_ModemCommands::exchangeFindsTheAnswerLine_data()
{
    QTest::addColumn<QByteArray>("modemSends");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("commandOk");

    QTest::newRow("verbose answer") << QByteArray("\r\nOK\r\n") << true << QByteArray("OK") << true;
    QTest::newRow("echo skipped") << QByteArray("ATZ\r\r\nOK\r\n") << true << QByteArray("OK") << true;
    QTest::newRow("stray line feed skipped") << QByteArray("\nOK\r\n") << true << QByteArray("OK") << true;
    QTest::newRow("numeric answer") << QByteArray("0\r\n") << true << QByteArray("0") << true;
    QTest::newRow("leading NULs skipped") << QByteArray("\x00\x00\r\nERROR\r\n", 11) << true << QByteArray("ERROR")
                                          << false;
    QTest::newRow("OK with more") << QByteArray("\r\nOK THEN\r\n") << true << QByteArray("OK THEN") << false;
    QTest::newRow("ok in lower case") << QByteArray("\r\nok\r\n") << true << QByteArray("ok") << false;
    QTest::newRow("silence") << QByteArray() << false << QByteArray() << false;
    QTest::newRow("echo, then silence") << QByteArray("ATZ\r") << false << QByteArray("ATZ\r") << false;
}

void tst_ModemCommands::exchangeFindsTheAnswerLine()
{
    QFETCH(QByteArray, modemSends);
    QFETCH(bool, answered);
    QFETCH(QByteArray, reply);
    QFETCH(bool, commandOk);

    ScriptedModem scripted(m_clock);
    QVERIFY(scripted.open());
    scripted.port.SetReadTimeout(500);
    scripted.answer(modemSends);
    QByteArray got;
    QCOMPARE(scripted.modem.Exchange("ATZ\r", got, ModemCommands::CommandReplyRoom), answered);
    QCOMPARE(got, reply);
    QCOMPARE(scripted.modem.Command("ATZ\r"), commandOk);
}

void tst_ModemCommands::dialWaitsForTheCarrier()
{
    ScriptedModem scripted(m_clock);
    QVERIFY(scripted.open());
    scripted.port.setCarrierWait(30);
    scripted.port.SetReadTimeout(1234);
    int timeoutWhileDialling = 0;
    scripted.line->onWrite = [&](const QByteArray &bytes) {
        timeoutWhileDialling = scripted.port.readTimeout();
        scripted.line->deliver(bytes + "\r\nCONNECT 9600\r\n");
    };

    const QByteArray longNumber = QByteArray(100, '5');
    QByteArray answer;
    QVERIFY(scripted.modem.Dial(longNumber, answer, 80));
    QCOMPARE(answer, QByteArray("CONNECT 9600"));
    QCOMPARE(scripted.line->written, "ATDT" + QByteArray(90, '5') + '\r');
    QCOMPARE(timeoutWhileDialling, 30 * 1000 + 3000);
    QCOMPARE(scripted.port.readTimeout(), 1234);
}

QTEST_GUILESS_MAIN(tst_ModemCommands)
#include "tst_ModemCommands.moc"
