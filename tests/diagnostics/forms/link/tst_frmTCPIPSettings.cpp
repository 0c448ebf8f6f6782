#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/IcmpSocket.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/forms/link/frmTCPIPSettings.h"
#include "tests/fixtures/FakeSign.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "tests/fixtures/Controls.h"

#include <QTest>
#include <QTimer>

using namespace diagnostics;
using diagnostics::forms::frmTCPIPSettings;

namespace {

namespace store = diagnostics::settings;

// ICMP sockets whose far end echoes every request after a few milliseconds on the clock.
class EchoingSockets final : public IcmpSocketFactory {
public:
    explicit EchoingSockets(platform::Clock &clock) : m_clock(clock) {}
    std::unique_ptr<IcmpSocket> open(IcmpVersion, Failure &failure) override;

private:
    platform::Clock &m_clock;
};

class EchoingSocket final : public IcmpSocket {
public:
    explicit EchoingSocket(platform::Clock &clock) : m_clock(clock) {}

    bool systemSetsIdentifier() const override { return false; }

    qint32 send(const PingAddress &, const QByteArray &message) override
    {
        IcmpAnswer answer;
        answer.identifier = quint16(quint8(message[4]) << 8 | quint8(message[5]));
        answer.sequence = quint16(quint8(message[6]) << 8 | quint8(message[7]));
        answer.data = message.mid(8);
        m_timer = m_clock.createTimer();
        m_timer->setSingleShot(true);
        connect(m_timer.get(), &platform::ClockTimer::timeout, this, [this, answer] {
            m_arrived.append(answer);
            emit answersArrived();
        });
        m_timer->start(3);
        return IpStatus::Success;
    }

    QList<IcmpAnswer> takeAnswers() override { return std::exchange(m_arrived, {}); }

private:
    platform::Clock &m_clock;
    std::unique_ptr<platform::ClockTimer> m_timer;
    QList<IcmpAnswer> m_arrived;
};

std::unique_ptr<IcmpSocket> EchoingSockets::open(IcmpVersion, Failure &failure)
{
    failure = Failure::None;
    return std::make_unique<EchoingSocket>(m_clock);
}

struct Bench {
    LinkTestServices services;
    SignLink &link = services.context.link;
    Globals &globals = services.globals;
    EchoingSockets sockets{services.clock};

    QString stored(const QString &key) { return store::Read(services.settings, store::section::Communication, key); }
};

using fixtures::control;

} // namespace

class tst_frmTCPIPSettings : public QObject {
    Q_OBJECT
private slots:
    void storesOnOkOnly_data();
    void storesOnOkOnly();
    void loadsStoredValues_data();
    void loadsStoredValues();
    void dropsKeysThatAreNoAddress_data();
    void dropsKeysThatAreNoAddress();
    void refusesPastesThatAreNoPort_data();
    void refusesPastesThatAreNoPort();
    void okDropsTheOpenConnection_data();
    void okDropsTheOpenConnection();
    void pingsTheAddress_data();
    void pingsTheAddress();
};

void tst_frmTCPIPSettings::storesOnOkOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tickUdp");
    QTest::addColumn<QString>("storedUdp"); // empty: nothing stored at all
    QTest::newRow("OK with UDP") << QStringLiteral("cmdOK") << true << QStringLiteral("1");
    QTest::newRow("OK with TCP") << QStringLiteral("cmdOK") << false << QStringLiteral("0");
    QTest::newRow("Cancel") << QStringLiteral("cmdCancel") << true << QString();
}

void tst_frmTCPIPSettings::storesOnOkOnly()
{
    QFETCH(QString, button);
    QFETCH(bool, tickUdp);
    QFETCH(QString, storedUdp);
    Bench bench;
    frmTCPIPSettings window(bench.services.context, bench.sockets);
    window.show();
    QTest::keyClicks(control<QLineEdit>(window, "txtIPAddress"), QStringLiteral("10.1.2.3"));
    QTest::keyClicks(control<QLineEdit>(window, "txtPort"), QStringLiteral("3001"));
    if (tickUdp)
        control<QCheckBox>(window, "chkUdp")->click();
    window.findChild<QPushButton *>(button)->click();

    QVERIFY(!window.isVisible());
    const bool ok = !storedUdp.isEmpty();
    QCOMPARE(bench.stored(store::key::IPAddress), ok ? QStringLiteral("10.1.2.3") : QString());
    QCOMPARE(bench.stored(store::key::Port), ok ? QStringLiteral("3001") : QString());
    QCOMPARE(bench.stored(store::key::UseUDP), storedUdp);
    QCOMPARE(bench.globals.gIPAddress, ok ? QStringLiteral("10.1.2.3") : QString());
    QCOMPARE(bench.globals.gPort, ok ? QStringLiteral("3001") : QString());
    QCOMPARE(bench.globals.gUseUDP, ok && tickUdp);
}

void tst_frmTCPIPSettings::loadsStoredValues_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("useUdp");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("UDP on") << QStringLiteral("192.168.10.5") << QStringLiteral("3001") << QStringLiteral("1") << true;
    QTest::newRow("UDP off") << QStringLiteral("sign.example") << QStringLiteral("80") << QStringLiteral("0") << false;
    QTest::newRow("no number") << QString() << QString() << QStringLiteral("yes") << false;
    QTest::newRow("nothing stored") << QString() << QString() << QString() << false;
}

void tst_frmTCPIPSettings::loadsStoredValues()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, useUdp);
    QFETCH(bool, ticked);
    Bench bench;
    store::Write(bench.services.settings, store::section::Communication, store::key::IPAddress, address);
    store::Write(bench.services.settings, store::section::Communication, store::key::Port, port);
    store::Write(bench.services.settings, store::section::Communication, store::key::UseUDP, useUdp);
    frmTCPIPSettings window(bench.services.context, bench.sockets);

    QCOMPARE(window.windowTitle(), QStringLiteral("TCP/IP Setup"));
    QCOMPARE(control<QLineEdit>(window, "txtIPAddress")->text(), address);
    QCOMPARE(control<QLineEdit>(window, "txtPort")->text(), port);
    QCOMPARE(control<QCheckBox>(window, "chkUdp")->isChecked(), ticked);
}

void tst_frmTCPIPSettings::dropsKeysThatAreNoAddress_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4 address") << QStringLiteral("txtIPAddress") << QStringLiteral("10.0.0.g1-x ")
                                  << QStringLiteral("10.0.0.1");
    QTest::newRow("IPv6, hex either case") << QStringLiteral("txtIPAddress") << QStringLiteral("FE80::1aB/64z")
                                           << QStringLiteral("FE80::1aB64");
    QTest::newRow("port takes no letters") << QStringLiteral("txtPort") << QStringLiteral("30a0.1:")
                                           << QStringLiteral("3001");
    QTest::newRow("Backspace passes") << QStringLiteral("txtPort") << QStringLiteral("123\b4")
                                      << QStringLiteral("124");
}

void tst_frmTCPIPSettings::dropsKeysThatAreNoAddress()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Bench bench;
    frmTCPIPSettings window(bench.services.context, bench.sockets);
    window.show();
    auto *edit = window.findChild<QLineEdit *>(box);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void tst_frmTCPIPSettings::refusesPastesThatAreNoPort_data()
{
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byKey"); // Ctrl+V, else the box's paste()
    QTest::addColumn<QString>("port");
    QTest::newRow("digits, Ctrl+V") << QStringLiteral("30") << QStringLiteral("01") << true << QStringLiteral("3001");
    QTest::newRow("digits, paste()") << QStringLiteral("30") << QStringLiteral("01") << false << QStringLiteral("3001");
    QTest::newRow("with a letter, Ctrl+V") << QStringLiteral("30") << QStringLiteral("0a1") << true
                                           << QStringLiteral("30");
    QTest::newRow("with a letter, paste()") << QStringLiteral("30") << QStringLiteral("0a1") << false
                                            << QStringLiteral("30");
    QTest::newRow("with a blank") << QStringLiteral("30") << QStringLiteral(" 01") << false << QStringLiteral("30");
    QTest::newRow("a whole line") << QString() << QStringLiteral("3001\r\n") << true << QString();
    // A stored port with a letter loads as it is and still takes digits, and only digits.
    QTest::newRow("digits after a stored letter") << QStringLiteral("3a") << QStringLiteral("1") << true
                                                  << QStringLiteral("3a1");
    QTest::newRow("a letter after a stored letter") << QStringLiteral("3a") << QStringLiteral("b") << false
                                                    << QStringLiteral("3a");
}

void tst_frmTCPIPSettings::refusesPastesThatAreNoPort()
{
    QFETCH(QString, storedPort);
    QFETCH(QString, clipboard);
    QFETCH(bool, byKey);
    QFETCH(QString, port);
    Bench bench;
    store::Write(bench.services.settings, store::section::Communication, store::key::Port, storedPort);
    frmTCPIPSettings window(bench.services.context, bench.sockets);
    window.show();
    auto *box = control<QLineEdit>(window, "txtPort");
    QGuiApplication::clipboard()->setText(clipboard);
    if (byKey)
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else
        box->paste();
    QCOMPARE(box->text(), port);
    control<QPushButton>(window, "cmdOK")->click();
    QCOMPARE(bench.stored(store::key::Port), port);
}

void tst_frmTCPIPSettings::okDropsTheOpenConnection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("drops");
    QTest::newRow("OK") << QStringLiteral("cmdOK") << true;
    QTest::newRow("Cancel") << QStringLiteral("cmdCancel") << false;
}

void tst_frmTCPIPSettings::okDropsTheOpenConnection()
{
    QFETCH(QString, button);
    QFETCH(bool, drops);
    Bench bench;
    fixtures::FakeSign sign(&bench.services.clock);
    QVERIFY(sign.startTcp());
    bench.link.chooseTCPIP();
    bench.globals.gIPAddress = QStringLiteral("127.0.0.1");
    bench.globals.gPort = QString::number(sign.tcpPort());
    // Should the connection never come up, the connection time-out ends the wait.
    QTimer::singleShot(5000, &bench.link, [&bench] { bench.services.clock.advance(10000); });
    bench.link.MakeTcpipConnection();
    QVERIFY(bench.link.IsEtherConnected());
    QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipConnected);

    frmTCPIPSettings window(bench.services.context, bench.sockets);
    window.show();
    window.findChild<QPushButton *>(button)->click();

    QCOMPARE(bench.link.IsEtherConnected(), !drops);
    QCOMPARE(bench.link.tcpipStatus(), drops ? SignLink::TcpipDisconnected : SignLink::TcpipConnected);
    QVERIFY(bench.services.prompter.messages.isEmpty());
}

void tst_frmTCPIPSettings::pingsTheAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("line");
    QTest::newRow("answering address") << QStringLiteral("127.0.0.9")
                                       << QStringLiteral("Reply from 127.0.0.9: bytes=32 time<10ms");
    QTest::newRow("name that does not resolve") << QStringLiteral("no-such-sign.invalid")
                                                << QStringLiteral("Unknown Message Returned");
}

void tst_frmTCPIPSettings::pingsTheAddress()
{
    QFETCH(QString, host);
    QFETCH(QString, line);
    Bench bench;
    store::Write(bench.services.settings, store::section::Communication, store::key::IPAddress, host);
    frmTCPIPSettings window(bench.services.context, bench.sockets);
    window.show();
    auto *ping = control<QPushButton>(window, "cmdPingIPAddress");
    const QList<QWidget *> locked{ping, control<QLineEdit>(window, "txtIPAddress"),
                                  control<QLineEdit>(window, "txtPort"), control<QPushButton>(window, "cmdOK"),
                                  control<QPushButton>(window, "cmdCancel")};

    // The clock runs from timer to timer; early in the ping the user tries the controls and
    // tries to leave.
    QTimer mover;
    QObject::connect(&mover, &QTimer::timeout, [&bench] { bench.services.clock.advanceToNextTimer(); });
    mover.start(0);
    QList<bool> enabledDuringPing;
    bool stayedOpen = false;
    const std::unique_ptr<platform::ClockTimer> user = bench.services.clock.createTimer();
    user->setSingleShot(true);
    QObject::connect(user.get(), &platform::ClockTimer::timeout, [&] {
        for (QWidget *widget : locked)
            enabledDuringPing.append(widget->isEnabled());
        window.reject();
        stayedOpen = window.isVisible();
    });
    user->start(100);
    ping->click();

    QCOMPARE(enabledDuringPing, QList<bool>(locked.size(), false));
    QVERIFY(stayedOpen);
    for (QWidget *widget : locked)
        QVERIFY(widget->isEnabled());
    const QString shown = QStringLiteral("Pinging ") + host + QStringLiteral(" with 32 bytes of data:\n\n")
                          + (line + u'\n').repeated(4);
    QTRY_COMPARE(control<QPlainTextEdit>(window, "rtbPingReply")->toPlainText(), shown);
}

QTEST_MAIN(tst_frmTCPIPSettings)
#include "tst_frmTCPIPSettings.moc"
