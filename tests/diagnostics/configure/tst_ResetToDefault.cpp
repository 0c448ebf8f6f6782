#include "ConfigureBench.h"

#include "diagnostics/configure/ResetToDefault.h"

#include "tests/fixtures/PortMapping.h"

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray NoReadBack = "Can not read back this command.";
const QByteArray NoBroadcastReadBack = "Can not read back the broadcast to all addresses.";

} // namespace

class tst_ResetToDefault : public QObject {
    Q_OBJECT
private slots:
    void wording_data();
    void wording();
    void allAddresses();
    void portThatStopsOpening();
    void countLargerThanTheList();
    void noAddressesCounted();
};

// The reset boxes of all three tabs choose the words: the Elderline tab's first.
void tst_ResetToDefault::wording_data()
{
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QByteArrayList>("lines");

    const QByteArrayList dip = {"Reset address 01 to use Dip Switch settings", NoReadBack,
                                "Reset address 02 to use Dip Switch settings", NoReadBack};
    const QByteArrayList byDefault = {"Reset address 01 to use Default settings", NoReadBack,
                                      "Reset address 02 to use Default settings", NoReadBack};
    QTest::newRow("Elderline") << QList<int>{0} << dip;
    QTest::newRow("8300") << QList<int>{1} << byDefault;
    QTest::newRow("Wexmoor/Kelvane") << QList<int>{2} << byDefault;
    QTest::newRow("Elderline and another") << QList<int>{2, 0} << dip;
    QTest::newRow("none") << QList<int>{} << QByteArrayList{NoReadBack, NoReadBack};
}

void tst_ResetToDefault::wording()
{
    QFETCH(QList<int>, boxes);
    QFETCH(QByteArrayList, lines);

    ConfigureBench b;
    b.bench.select("01,02,", 2);
    for (int box : boxes)
        b.controls.checked.insert(ControlName("chkResettoDip", box));
    bool sent = false;

    b.run([&](ConfigureRun &run) { sent = ResetToDip(run); });

    QVERIFY(sent);
    QCOMPARE(b.sent(), (QByteArrayList{"01 EUN", "02 EUN"}));
    QCOMPARE(b.status(), ConfigureBench::lines(lines));
    QVERIFY(b.controls.statusLabels.isEmpty()); // the wait is the caller's
}

void tst_ResetToDefault::allAddresses()
{
    ConfigureBench b;
    b.bench.selectAll();
    b.controls.checked.insert(ControlName("chkResettoDip", 0));
    bool sent = false;

    b.run([&](ConfigureRun &run) { sent = ResetToDip(run); });

    QVERIFY(sent);
    QCOMPARE(b.sent(), QByteArrayList{"00 EUN"});
    QCOMPARE(b.status(), ConfigureBench::lines({"Reset all Units to use Dip Switch settings", NoBroadcastReadBack}));
}

// The port no longer opens after the first address: that one is reset, the rest are not.
void tst_ResetToDefault::portThatStopsOpening()
{
    ConfigureBench b;
    b.bench.select("01,02,03,", 3);
    b.controls.checked.insert(ControlName("chkResettoDip", 1));
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.bench.link, [](const fixtures::ReceivedPacket &) {
        QVERIFY(fixtures::mapComPort(3, QStringLiteral("/nonexistent/tty-of-no-sign")));
    });
    bool sent = true;

    b.run([&](ConfigureRun &run) { sent = ResetToDip(run); });

    QVERIFY(!sent);
    QCOMPARE(b.sent(), QByteArrayList{"01 EUN"});
    QCOMPARE(b.status(),
             ConfigureBench::lines({"Reset address 01 to use Default settings", NoReadBack, "Com Port error"}));
}

void tst_ResetToDefault::countLargerThanTheList()
{
    ConfigureBench b;
    b.bench.select("01,", 2);
    b.controls.checked.insert(ControlName("chkResettoDip", 2));
    bool sent = true;

    b.run([&](ConfigureRun &run) { sent = ResetToDip(run); });

    QVERIFY(!sent);
    QCOMPARE(b.status(), ConfigureBench::lines({"Reset address 01 to use Default settings", NoReadBack,
                                                "Error occurred while sending Set Unit Register command to reset to "
                                                "dip switch/default settings."}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, ResetToDip function")));
    QVERIFY(!b.globals.gCancelFlag);
}

// Nothing to send is no failure: the caller still waits.
void tst_ResetToDefault::noAddressesCounted()
{
    ConfigureBench b;
    b.bench.select("", 0);
    bool sent = false;

    b.run([&](ConfigureRun &run) { sent = ResetToDip(run); });

    QVERIFY(sent);
    QVERIFY(b.sent().isEmpty());
    QVERIFY(b.status().isEmpty());
}

QTEST_MAIN(tst_ResetToDefault)
#include "tst_ResetToDefault.moc"
