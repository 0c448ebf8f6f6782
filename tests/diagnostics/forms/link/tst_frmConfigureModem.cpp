#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/SignLink.h"
#include "diagnostics/forms/link/frmConfigureModem.h"
#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include "tests/fixtures/Controls.h"

#include <QTest>
#include <QTimer>

using namespace diagnostics;
using diagnostics::forms::frmConfigureModem;
using platform::Prompter;
using namespace Qt::StringLiterals;

namespace {

const QString Configuration = QStringLiteral("AT&H0&R1&B1&N6&Y0&W0");

struct Bench {
    LinkTestServices services;
    SignLink &link = services.context.link;
    int &mainButtonsEnabled = services.mainButtons.enabled;

    // A plain file: listed as a port, but no serial line opens on it.
    QString deviceFile(const QString &name)
    {
        QDir().mkpath(services.folders.install());
        const QString path = QDir(services.folders.install()).filePath(name);
        QFile file(path);
        [[maybe_unused]] const bool made = file.open(QIODevice::WriteOnly);
        return path;
    }

    std::unique_ptr<frmConfigureModem> window()
    {
        auto form = std::make_unique<frmConfigureModem>(services.context);
        form->show();
        return form;
    }

    // Should a wait never end by itself, its time-out ends it: every two real seconds the
    // clock moves on by 30 s, so a fault fails the test instead of hanging it.
    void endWaitAfterAWhile()
    {
        auto *timer = new QTimer(&link);
        QObject::connect(timer, &QTimer::timeout, &link, [this] { services.clock.advance(30000); });
        timer->start(2000);
    }
};

using fixtures::control;

void choose(QWidget &window, const QString &port, const QString &baudRate, const QString &dataFormat)
{
    control<QComboBox>(window, "cboComPort")->setCurrentText(port);
    control<QComboBox>(window, "cboBaudRate")->setCurrentText(baudRate);
    control<QComboBox>(window, "cboDataFormat")->setCurrentText(dataFormat);
}

QList<bool> controlsEnabled(QWidget &window)
{
    return {control<QPushButton>(window, "cmdConfigureModem")->isEnabled(),
            control<QPushButton>(window, "cmdClose")->isEnabled(),
            control<QComboBox>(window, "cboComPort")->isEnabled(),
            control<QComboBox>(window, "cboBaudRate")->isEnabled(),
            control<QComboBox>(window, "cboDataFormat")->isEnabled()};
}

const QList<bool> AllEnabled(5, true);
const QList<bool> AllDisabled(5, false);

} // namespace

class tst_frmConfigureModem : public QObject {
    Q_OBJECT
private slots:
    void listsSerialPortsLastFirst();
    void refusesEmptyFields_data();
    void refusesEmptyFields();
    void modemThatAnswersOkIsConfigured();
    void modemThatStaysSilentFailsAfter30Seconds();
    void portThatCannotBeUsed_data();
    void portThatCannotBeUsed();
};

void tst_frmConfigureModem::listsSerialPortsLastFirst()
{
    Bench bench;
    QVERIFY(fixtures::mapComPort(2, bench.deviceFile(QStringLiteral("line2"))));
    QVERIFY(fixtures::mapComPort(4, bench.deviceFile(QStringLiteral("line4"))));
    QVERIFY(fixtures::mapModem(QStringLiteral("Office modem"), bench.deviceFile(QStringLiteral("modem"))));
    const auto window = bench.window();

    QCOMPARE(window->windowTitle(), QStringLiteral("Configure Replacement Modem"));
    auto *ports = control<QComboBox>(*window, "cboComPort");
    QStringList mine;
    for (int i = 0; i < ports->count(); ++i) {
        if (QStringList{u"COM2"_s, u"COM4"_s, u"Office modem"_s}.contains(ports->itemText(i)))
            mine.append(ports->itemText(i));
    }
    QCOMPARE(mine, QStringList({u"COM4"_s, u"COM2"_s}));
    for (const char *box : {"cboComPort", "cboBaudRate", "cboDataFormat"})
        QCOMPARE(control<QComboBox>(*window, box)->currentIndex(), -1);
    QCOMPARE(control<QLineEdit>(*window, "txtConfigString")->text(), Configuration);
}

void tst_frmConfigureModem::refusesEmptyFields_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataFormat");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString com3 = QStringLiteral("COM3");
    const QString baud = QStringLiteral("9600");
    const QString format = QStringLiteral("8,N,1");
    QTest::newRow("port") << QString() << baud << format << Configuration
                          << QStringLiteral("You must select the Com Port you have the modem to be configured "
                                            "connected to.")
                          << QStringLiteral("cboComPort");
    QTest::newRow("baud rate") << com3 << QString() << format << Configuration
                               << QStringLiteral("You must select the Baud Rate for the com port you have the modem "
                                                 "to be configured connected to.")
                               << QStringLiteral("cboBaudRate");
    QTest::newRow("data format") << com3 << baud << QString() << Configuration
                                 << QStringLiteral("You must select the Data Format for the com port you have the "
                                                   "modem to be configured connected to.")
                                 << QStringLiteral("cboDataFormat");
    QTest::newRow("configuration string") << com3 << baud << format << QString()
                                          << QStringLiteral("You must enter the Configuration String you want sent "
                                                            "to the modem to be configured connected to.")
                                          << QStringLiteral("txtConfigString");
}

void tst_frmConfigureModem::refusesEmptyFields()
{
    QFETCH(QString, port);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);
    QFETCH(QString, configuration);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Bench bench;
    fixtures::FakeSign sign(&bench.services.clock);
    fixtures::FakeModem modem(&sign);
    SerialLineClosedFirst closeFirst{bench.link.SaxComm1()};
    QVERIFY(modem.start());
    QVERIFY(fixtures::mapComPort(3, modem.path()));
    const auto window = bench.window();
    choose(*window, port, baudRate, dataFormat);
    control<QLineEdit>(*window, "txtConfigString")->setText(configuration);
    control<QPushButton>(*window, "cmdConfigureModem")->click();

    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &shown = bench.services.prompter.messages.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, Prompter::Icon::Information);
    QCOMPARE(shown.title, QStringLiteral("Diagnostics"));
    QCOMPARE(window->focusWidget()->objectName(), focus);
    QTest::qWait(20);
    QVERIFY(modem.commands().isEmpty());
    QCOMPARE(controlsEnabled(*window), AllEnabled);
}

void tst_frmConfigureModem::modemThatAnswersOkIsConfigured()
{
    Bench bench;
    fixtures::FakeSign sign(&bench.services.clock);
    fixtures::FakeModem modem(&sign);
    SerialLineClosedFirst closeFirst{bench.link.SaxComm1()};
    QVERIFY(modem.start());
    QVERIFY(fixtures::mapComPort(3, modem.path()));
    const auto window = bench.window();
    choose(*window, QStringLiteral("COM3"), QStringLiteral("9600"), QStringLiteral("8,N,1"));
    // A dial text left from the modem link must not make the open dial out.
    bench.link.SaxComm1().setDial(QStringLiteral("5551234"));
    QList<bool> enabledWhileWaiting;
    bench.endWaitAfterAWhile();
    QTimer::singleShot(0, window.get(), [&] { enabledWhileWaiting = controlsEnabled(*window); });
    control<QPushButton>(*window, "cmdConfigureModem")->click();

    QCOMPARE(modem.commands(), QList<QByteArray>{Configuration.toLatin1()});
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().text, QStringLiteral("Modem configured properly."));
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QCOMPARE(enabledWhileWaiting, AllDisabled);
    QVERIFY(!bench.link.SaxComm1().portOpen());
    QCOMPARE(bench.link.SaxComm1().dial(), QStringLiteral("5551234"));
    QCOMPARE(controlsEnabled(*window), AllEnabled);
    QCOMPARE(bench.mainButtonsEnabled, 0);

    control<QPushButton>(*window, "cmdClose")->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmConfigureModem::modemThatStaysSilentFailsAfter30Seconds()
{
    Bench bench;
    fixtures::PseudoTerminal line;
    QVERIFY(line.isValid());
    QVERIFY(fixtures::mapComPort(3, line.slavePath()));
    const auto window = bench.window();
    choose(*window, QStringLiteral("COM3"), QStringLiteral("9600"), QStringLiteral("8,N,1"));

    // Once the string is through, the clock runs to just short of 30 s, the user tries to
    // leave, and then the last millisecond passes.
    QByteArray received;
    qsizetype messagesJustBefore = -1;
    bool stayedOpen = false;
    QObject::connect(&line, &fixtures::PseudoTerminal::received, window.get(), [&](const QByteArray &bytes) {
        received += bytes;
        if (!received.contains('\r'))
            return;
        QTimer::singleShot(0, window.get(), [&] {
            bench.services.clock.advance(29999);
            messagesJustBefore = bench.services.prompter.messages.size();
            window->close();
            stayedOpen = window->isVisible();
            bench.services.clock.advance(1);
        });
    });
    bench.endWaitAfterAWhile();
    control<QPushButton>(*window, "cmdConfigureModem")->click();

    QCOMPARE(received, Configuration.toLatin1() + '\r');
    QCOMPARE(messagesJustBefore, 0);
    QVERIFY(stayedOpen);
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().text, QStringLiteral("Modem failed to configure."));
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Critical);
    QVERIFY(!bench.link.SaxComm1().portOpen());
    QCOMPARE(controlsEnabled(*window), AllEnabled);
}

void tst_frmConfigureModem::portThatCannotBeUsed_data()
{
    QTest::addColumn<bool>("heldOpen");
    QTest::addColumn<QString>("message"); // the start of it
    QTest::newRow("no serial line behind the name") << false << QStringLiteral("Could not open the port.\r\n");
    QTest::newRow("control holds another port open")
        << true
        << QStringLiteral("8005\r\nPort already open\r\n\r\nGenerated in: frmConfigureModem, "
                          "cmdConfigureModem_Click function");
}

void tst_frmConfigureModem::portThatCannotBeUsed()
{
    QFETCH(bool, heldOpen);
    QFETCH(QString, message);
    Bench bench;
    QVERIFY(fixtures::mapComPort(5, bench.deviceFile(QStringLiteral("notaline"))));
    fixtures::FakeSign sign(&bench.services.clock);
    SerialLineClosedFirst closeFirst{bench.link.SaxComm1()};
    if (heldOpen) {
        QVERIFY(sign.startPty());
        QVERIFY(fixtures::mapComPort(6, sign.ptyPath()));
        bench.link.SaxComm1().setPortName(QStringLiteral("COM6"));
        bench.link.SaxComm1().setPortOpen(true);
        QVERIFY(bench.link.SaxComm1().portOpen());
    }
    const auto window = bench.window();
    choose(*window, QStringLiteral("COM5"), QStringLiteral("9600"), QStringLiteral("8,N,1"));
    control<QPushButton>(*window, "cmdConfigureModem")->click();

    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &shown = bench.services.prompter.messages.first();
    QVERIFY2(shown.text.startsWith(message) && shown.text.size() > QStringLiteral("Could not open the port.\r\n").size(),
             qPrintable(shown.text));
    QCOMPARE(shown.icon, Prompter::Icon::Critical);
    QCOMPARE(shown.title, QStringLiteral("Diagnostics"));
    QCOMPARE(bench.link.SaxComm1().portOpen(), heldOpen);
    QCOMPARE(controlsEnabled(*window), AllEnabled);
}

QTEST_MAIN(tst_frmConfigureModem)
#include "tst_frmConfigureModem.moc"
