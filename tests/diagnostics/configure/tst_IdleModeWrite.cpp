#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/IdleModeWrite.h"

#include <functional>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray kTitle = "Set Idle Mode";
const QStringList kEntries{QStringLiteral("On"), QStringLiteral("Off")};
const QString kW5 = ControlName("chkEthernetW5");

QString idleModeList(int index)
{
    return ControlName("cboIdleModeOn", index);
}

// Signs 01 and 02, idle mode on, both selected; `entry` chosen in the list of tab `index`.
void twoSigns(ConfigureBench &b, int entry = 1, int index = 0)
{
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "UI", "0");
    b.bench.select("01,02,", 2);
    b.controls.choose(idleModeList(index), entry, kEntries.at(entry));
}

QByteArray written(const char *address, int entry)
{
    return "Address " + QByteArray(address) + " idle mode set to " + kEntries.at(entry).toLatin1();
}

QByteArray isSetTo(int entry)
{
    return "Idle Mode is set to " + kEntries.at(entry).toLatin1();
}

using ControlsSetup = std::function<void(FakeConfigureControls &)>;

} // namespace

Q_DECLARE_METATYPE(ControlsSetup)

class tst_IdleModeWrite : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void writePauseReadBack_data();
    void writePauseReadBack();
    void allAddressesWithoutReadBack();
    void readBacks_data();
    void readBacks();
    void stops_data();
    void stops();
    void errorNamesTheCommand();
};

void tst_IdleModeWrite::refusals_data()
{
    QTest::addColumn<ControlsSetup>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Only the list of the tab sent from counts: a choice on the other tab does not help.
    QTest::newRow("nothing chosen on this tab")
        << ControlsSetup([](FakeConfigureControls &c) { c.choose(idleModeList(1), -1, QString()); })
        << QStringLiteral("Please select whether the idle mode should be on or off.") << idleModeList(1);
    // On W5 signs "UI" is the IP address: the idle digit would overwrite it.
    QTest::newRow("W5 Ethernet commands ticked")
        << ControlsSetup([](FakeConfigureControls &c) { c.checked.insert(kW5); })
        << QStringLiteral("Idle Mode can not be set while \"Use W5 Ethernet Commands\" is ticked: on those signs "
                          "\"UI\" is the IP address register.")
        << kW5;
}

void tst_IdleModeWrite::refusals()
{
    QFETCH(ControlsSetup, setup);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    twoSigns(b, 1, 0);
    b.controls.choose(idleModeList(1), 1, kEntries.at(1));
    setup(b.controls);
    b.run([](ConfigureRun &run) { SetIdleMode(run, 1); });

    verifyRefused(b, message, focus);
    QCOMPARE(b.sign.registerData("01", "UI"), QByteArray("0"));
}

// Each address: the write, one second's pause, the read-back. On the serial link the send
// itself ends with its 2-second wait (and any wait for the output to drain) before the pause.
void tst_IdleModeWrite::writePauseReadBack_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("8300 advanced tab") << 0;
    QTest::newRow("Wexmoor/Kelvane advanced tab") << 1;
}

void tst_IdleModeWrite::writePauseReadBack()
{
    QFETCH(int, index);
    ConfigureBench b;
    twoSigns(b, 1, index);
    b.controls.choose(idleModeList(1 - index), 0, kEntries.at(0)); // the other tab's list is not read
    PacketClock clock(b);
    b.run([index](ConfigureRun &run) { SetIdleMode(run, qint16(index)); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 1), responseLine("01", isSetTo(1)),
                                                             written("02", 1), responseLine("02", isSetTo(1)),
                                                             "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 EUI1", "01 FUI", "02 EUI1", "02 FUI"}));
    QCOMPARE(b.sign.registerData("02", "UI"), QByteArray("1"));
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 1000 && writeToRead < 2000 + 1500, QByteArray::number(writeToRead).constData());
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
    QVERIFY(b.controls.busy.isEmpty());
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_IdleModeWrite::allAddressesWithoutReadBack()
{
    ConfigureBench b;
    twoSigns(b, 0);
    b.sign.setRegister("01", "UI", "1");
    b.bench.selectAll();
    b.run([](ConfigureRun &run) { SetIdleMode(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {"All signs idle mode set to On",
                                                             "Can not read back the broadcast to all addresses.",
                                                             "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{"00 EUI0"});
    QCOMPARE(b.sign.registerData("01", "UI"), QByteArray("0"));
}

// How sign 01's read-back is shown; sign 02 then answers with what was written, so the run
// has gone on.
void tst_IdleModeWrite::readBacks_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const QByteArray shouldHave = ", but should have been set to ";
    QTest::newRow("on, reported off") << 0 << reporting("1")
                                      << responseLine("01", "Idle Mode is set to off (1)" + shouldHave + "On");
    QTest::newRow("off, reported on") << 1 << reporting("0")
                                      << responseLine("01", "Idle Mode is set to on (0)" + shouldHave + "Off");
    QTest::newRow("another digit reads as off")
        << 1 << reporting("7") << responseLine("01", "Idle Mode is set to off (1)" + shouldHave + "Off");
    QTest::newRow("a letter") << 0 << reporting("x") << responseLine("01", "Idle Mode is set to " + shouldHave + "On");
    const QByteArray twoCharacters = FakeSign::framedReply("UI", "11");
    QTest::newRow("two characters") << 1 << reporting("11")
                                    << unrecognizableLine("01", twoCharacters);
    QTest::newRow("no prefix") << 1 << SignSetup([](FakeSign &sign) { sign.answerGarbage("01"); })
                               << unrecognizableLine("01", FakeSign::defaultGarbage());
    QTest::newRow("silent") << 1 << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_IdleModeWrite::readBacks()
{
    QFETCH(int, entry);
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b, entry);
    setup(b.sign);
    b.run([](ConfigureRun &run) { SetIdleMode(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", entry), line, written("02", entry),
                                                             responseLine("02", isSetTo(entry)), "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A Stop found before an address and one found after the pause have texts of their own.
void tst_IdleModeWrite::stops_data()
{
    QTest::addColumn<QByteArray>("stopAt");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("sent");

    QTest::newRow("during the first write")
        << QByteArray("01 EUI1") << QByteArrayList{written("01", 1), "Set Idle Mode Command Canceled"}
        << QByteArrayList{"01 EUI1"};
    QTest::newRow("during the first reply wait")
        << QByteArray("01 FUI")
        << QByteArrayList{written("01", 1), "No response from address 01", "Set Idle Mode Canceled"}
        << QByteArrayList{"01 EUI1", "01 FUI"};
}

void tst_IdleModeWrite::stops()
{
    QFETCH(QByteArray, stopAt);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    twoSigns(b);
    pressStopAt(b, stopAt);
    b.run([](ConfigureRun &run) { SetIdleMode(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, lines));
    QCOMPARE(b.sent(), sent);
    QVERIFY(!b.globals.gCancelFlag);
}

// Two counted, one listed: error 5 at the second, under this command's names, with the
// first address's reply.
void tst_IdleModeWrite::errorNamesTheCommand()
{
    ConfigureBench b;
    twoSigns(b);
    b.bench.select("01,", 2);
    b.run([](ConfigureRun &run) { SetIdleMode(run, 0); });

    QCOMPARE(b.status(),
             ConfigureBench::transcript(kTitle, {written("01", 1), responseLine("01", isSetTo(1)),
                                                 "Error occurred while sending Set Idle Mode command.",
                                                 unrecognizableLine("01", FakeSign::framedReply("UI", "1"))}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, SetIdleMode function")));
}

QTEST_GUILESS_MAIN(tst_IdleModeWrite)
#include "tst_IdleModeWrite.moc"
