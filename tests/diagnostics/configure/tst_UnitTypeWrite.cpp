#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/UnitTypeWrite.h"

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray kTitle = "Set Unit Type";
const QByteArray kCanceled = "Set Unit Type Command Canceled";
const QString kWaitText = QStringLiteral("Status: delay 20 seconds for sign reboot");
const QStringList kEntries{QStringLiteral("Master"), QStringLiteral("Slave"), QStringLiteral("Secondary Master")};
const QByteArrayList kDecoded{"Master unit", "Slave unit", "Secondary Master unit"};

QString unitTypeList(int index)
{
    return ControlName("cboUnitType", index);
}

// Signs 01 and 02, both masters, both selected, silent for 20 s after a unit register
// write; `entry` chosen in the list of tab `index`.
void twoMasters(ConfigureBench &b, int entry = 1, int index = 0)
{
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "UA", "0");
    b.sign.setRestartSilence(20'000);
    b.bench.select("01,02,", 2);
    b.controls.choose(unitTypeList(index), entry, kEntries.at(entry));
}

// The report of a sign that took the type of `entry`.
QByteArray isSetTo(int entry)
{
    return "Unit type is set to " + kDecoded.at(entry);
}

QByteArray written(const char *address, int entry)
{
    return "Address " + QByteArray(address) + " unit type set to " + kEntries.at(entry).toLatin1();
}

} // namespace

class tst_UnitTypeWrite : public QObject {
    Q_OBJECT
private slots:
    void nothingChosenIsRefused();
    void eachWriteWaitsForTheRestart_data();
    void eachWriteWaitsForTheRestart();
    void allAddressesWithoutWaitOrReadBack();
    void readBacks_data();
    void readBacks();
    void stops_data();
    void stops();
    void errorNamesTheCommand();
};

// Only the list of the tab sent from counts: a choice on the other tab does not help.
void tst_UnitTypeWrite::nothingChosenIsRefused()
{
    ConfigureBench b;
    twoMasters(b, 1, 0);
    b.run([](ConfigureRun &run) { SetUnitType(run, 1); });

    verifyRefused(b, QStringLiteral("Please select the unit type setting to use."), unitTypeList(1));
}

// Each address: the write, the 20-second wait (label, hourglass, Stop disabled), then the
// read-back, which the restarting sign would not have answered any earlier.
void tst_UnitTypeWrite::eachWriteWaitsForTheRestart_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("8300 advanced tab") << 0;
    QTest::newRow("Wexmoor/Kelvane advanced tab") << 1;
}

void tst_UnitTypeWrite::eachWriteWaitsForTheRestart()
{
    QFETCH(int, index);
    ConfigureBench b;
    twoMasters(b, 1, index);
    b.controls.choose(unitTypeList(1 - index), 2, kEntries.at(2)); // the other tab's list is not read
    PacketClock clock(b);
    b.run([index](ConfigureRun &run) { SetUnitType(run, qint16(index)); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 1), responseLine("01", isSetTo(1)),
                                                             written("02", 1), responseLine("02", isSetTo(1)),
                                                             "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 EUA1", "01 FUA", "02 EUA1", "02 FUA"}));
    QCOMPARE(b.sign.registerData("01", "UA"), QByteArray("1"));
    QCOMPARE(b.sign.registerData("02", "UA"), QByteArray("1"));

    // The label is set and emptied once between each write and its read-back.
    QCOMPARE(b.controls.statusLabels, (QStringList{kWaitText, QString(), kWaitText, QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true, false, true}));
    QCOMPARE(b.controls.busy, (QList<bool>{true, false, true, false}));
    const QList<qsizetype> labelsSet{0, 2, 2, 4};
    for (qsizetype packet = 0; packet < 4; ++packet)
        QCOMPARE(clock.arrivals.at(packet).labelsSet, labelsSet.at(packet));
    QVERIFY(clock.between(0, 1) >= 20'000);
    QVERIFY(clock.between(2, 3) >= 20'000);
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_UnitTypeWrite::allAddressesWithoutWaitOrReadBack()
{
    ConfigureBench b;
    twoMasters(b, 2);
    b.bench.selectAll();
    b.run([](ConfigureRun &run) { SetUnitType(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {"All signs unit type set to Secondary Master",
                                                             "Can not read back the broadcast to all addresses.",
                                                             "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{"00 EUA2"});
    QCOMPARE(b.sign.registerData("01", "UA"), QByteArray("2"));
    QCOMPARE(b.sign.registerData("02", "UA"), QByteArray("2"));
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
    QVERIFY(b.controls.busy.isEmpty());
}

// How sign 01's read-back is shown; sign 02 then answers with what was written, so the run
// has gone on.
void tst_UnitTypeWrite::readBacks_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("another type") << 0 << reporting("2")
                                  << responseLine("01", "Unit type is set to Secondary Master unit, but should have "
                                                    "been set to Master");
    QTest::newRow("an unknown digit") << 2 << reporting("7")
                                      << responseLine("01", "Unit type is set to , but should have been set to "
                                                        "Secondary Master");
    QTest::newRow("a letter") << 1 << reporting("A")
                              << responseLine("01", "Unit type is set to , but should have been set to Slave");
    QTest::newRow("two characters") << 1 << reporting("11")
                                    << unrecognizableLine("01", FakeSign::framedReply("UA", "11"));
    QTest::newRow("no prefix") << 1 << SignSetup([](FakeSign &sign) { sign.answerGarbage("01"); })
                               << unrecognizableLine("01", FakeSign::defaultGarbage());
    QTest::newRow("holding error") << 1 << SignSetup([](FakeSign &sign) { sign.answerWithText("01"); })
                                   << FakeSign::framedReply("UA", "error");
    QTest::newRow("silent") << 1 << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_UnitTypeWrite::readBacks()
{
    QFETCH(int, entry);
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoMasters(b, entry);
    setup(b.sign);
    b.run([](ConfigureRun &run) { SetUnitType(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", entry), line, written("02", entry),
                                                             responseLine("02", isSetTo(entry)),
                                                             "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A Stop during a write is found after the whole restart wait, before the read-back; one
// during a reply wait, at the next address.
void tst_UnitTypeWrite::stops_data()
{
    QTest::addColumn<QByteArray>("stopAt");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("sent");

    QTest::newRow("during the first write") << QByteArray("01 EUA1") << QByteArrayList{written("01", 1), kCanceled}
                                            << QByteArrayList{"01 EUA1"};
    QTest::newRow("during the first reply wait")
        << QByteArray("01 FUA") << QByteArrayList{written("01", 1), "No response from address 01", kCanceled}
        << QByteArrayList{"01 EUA1", "01 FUA"};
}

void tst_UnitTypeWrite::stops()
{
    QFETCH(QByteArray, stopAt);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    twoMasters(b);
    pressStopAt(b, stopAt);
    b.run([](ConfigureRun &run) { SetUnitType(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, lines));
    QCOMPARE(b.sent(), sent);
    QVERIFY(!b.globals.gCancelFlag);
    QCOMPARE(b.controls.statusLabels, (QStringList{kWaitText, QString()})); // the wait runs to its end
}

// Two counted, one listed: error 5 at the second, under this command's names, with the
// first address's reply.
void tst_UnitTypeWrite::errorNamesTheCommand()
{
    ConfigureBench b;
    twoMasters(b);
    b.bench.select("01,", 2);
    b.run([](ConfigureRun &run) { SetUnitType(run, 0); });

    QCOMPARE(b.status(),
             ConfigureBench::transcript(kTitle, {written("01", 1), responseLine("01", isSetTo(1)),
                                                 "Error occurred while sending Set Unit Type command.",
                                                 unrecognizableLine("01", FakeSign::framedReply("UA", "1"))}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, SetUnitType function")));
}

QTEST_GUILESS_MAIN(tst_UnitTypeWrite)
#include "tst_UnitTypeWrite.moc"
