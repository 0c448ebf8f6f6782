#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"
#include "ShownTexts.h"

#include "diagnostics/configure/LightSensorWrites.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray kResetTitle = "Light Sensor Reset";
const QByteArray kResetClosing = "No response from this command\r\nDone";
const QString kResetWait = QStringLiteral("Status: waiting 5 seconds for light sensor reboot");

const QByteArray kAddressTitle = "Change Light Sensor Address";
const QString kMatchNote = QStringLiteral(
    "For Korvella Tintara signs, Korvella Wexmoor signs, and Korvella Kelvane signs, you will need to make sure the "
    "photocell and sign address match in order for the photocell to work properly.  Click OK to proceed with the "
    "light sensor address change or Cancel to not change your light sensor address.");

QByteArray resetSentTo(const QByteArray &address)
{
    return "Light Sensor Reset sent to address " + address;
}

// The packet of a reset as ConfigureBench::sent() gives it: the sensor has its sign's address.
QByteArray resetOf(const QByteArray &address)
{
    return address + " EU7L" + address + "E,";
}

QByteArray hex(int number)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(2, '0');
}

// The six digit lists of the light sensor frame of tab member `index`, in the order they are
// checked: sign, current, desired; first digit, then second.
QStringList addressLists(int index)
{
    QStringList lists;
    for (const char *name : {"cboSignAdrs1", "cboSignAdrs2", "cboLSCurrentDigit1", "cboLSCurrentDigit2",
                             "cboLSDesiredDigit1", "cboLSDesiredDigit2"})
        lists.append(ControlName(name, index));
    return lists;
}

// The six lists of tab member `index` show `digits`, in the order of addressLists; an empty
// digit leaves its list without a choice.
void chooseDigits(ConfigureBench &b, int index, const QByteArrayList &digits)
{
    const QStringList lists = addressLists(index);
    for (int i = 0; i < lists.size(); ++i)
        b.controls.texts.insert(lists.at(i), QString::fromLatin1(digits.value(i)));
}

QByteArrayList digitsOf(const QByteArray &sign, const QByteArray &current, const QByteArray &desired)
{
    QByteArrayList digits;
    for (const QByteArray &address : {sign, current, desired}) {
        digits.append(address.left(1));
        digits.append(address.mid(1, 1));
    }
    return digits;
}

// Sign 01 with its light sensor at 01, to become 0A; OK to the reminder.
void sensorToMove(ConfigureBench &b)
{
    b.sign.setRelayAnswer("01", "L01", "F7", "E701");
    chooseDigits(b, 0, digitsOf("01", "01", "0A"));
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Ok);
}

const QByteArray kMovedLine = "Light Sensor Address 01 changed to 0A";

QByteArray signResponse(const QByteArray &sign, const QByteArray &report)
{
    return "Response from sign address " + sign + ":\r\n" + report;
}

void setLightSensorAddress(ConfigureRun &run)
{
    SetLightSensorAddress(run, 0);
}

} // namespace

class tst_LightSensorWrites : public QObject {
    Q_OBJECT
private slots:
    void resetsThenWaitsOnce_data();
    void resetsThenWaitsOnce();
    void resetStopped_data();
    void resetStopped();
    void resetWithoutTheLink_data();
    void resetWithoutTheLink();
    void resetCountLargerThanTheList();

    void refusedAddressInputs_data();
    void refusedAddressInputs();
    void addressChangeCanceled();
    void addressWrittenAndReadBack_data();
    void addressWrittenAndReadBack();
    void readBackVerdicts_data();
    void readBackVerdicts();
    void addressWriteStopped_data();
    void addressWriteStopped();
    void addressWriteWithoutThePort();
};

// Every reset goes out first, with no wait between them; then one 5-second wait with the
// label, the hourglass and Stop disabled; then the closing line, one line of two.
void tst_LightSensorWrites::resetsThenWaitsOnce_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint16>("count");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArrayList>("lines");

    QByteArrayList everySensor;
    QByteArrayList everyLine;
    for (int number = 1; number <= 255; ++number) {
        everySensor.append(resetOf(hex(number)));
        everyLine.append(resetSentTo(hex(number)));
    }
    QTest::newRow("all addresses, one by one") << true << QByteArray() << qint16(0) << everySensor
                                               << everyLine + QByteArrayList{kResetClosing};
    QTest::newRow("three addresses") << false << QByteArray("01,0A,1F,") << qint16(3)
                                     << QByteArrayList{resetOf("01"), resetOf("0A"), resetOf("1F")}
                                     << QByteArrayList{resetSentTo("01"), resetSentTo("0A"), resetSentTo("1F"),
                                                       kResetClosing};
    QTest::newRow("no address counted") << false << QByteArray("01,") << qint16(0) << QByteArrayList{}
                                        << QByteArrayList{kResetClosing};
}

void tst_LightSensorWrites::resetsThenWaitsOnce()
{
    QFETCH(bool, all);
    QFETCH(QByteArray, list);
    QFETCH(qint16, count);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArrayList, lines);

    ConfigureBench b;
    b.bench.select(list, count);
    if (all)
        b.bench.selectAll();
    PacketClock clock(b);
    b.run(LightSensorReset);

    QCOMPARE(b.status(), ConfigureBench::transcript(kResetTitle, lines));
    QCOMPARE(b.sent(), sent);
    for (const PacketClock::Arrival &arrival : clock.arrivals)
        QCOMPARE(arrival.labelsSet, 0); // no wait before or between the resets
    const qint64 lastReset = clock.arrivals.isEmpty() ? 0 : clock.arrivals.last().atMs;
    QVERIFY(b.bench.services.clock.elapsedMs() - lastReset >= 5'000);
    QCOMPARE(b.controls.statusLabels, (QStringList{kResetWait, QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true}));
    QCOMPARE(b.controls.busy, (QList<bool>{true, false}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A Stop taken while the second reset goes out ends the command before the third, without
// the wait; the cancel text tells where the addresses came from.
void tst_LightSensorWrites::resetStopped_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QByteArray>("cancelText");
    QTest::newRow("all addresses") << true << QByteArray("Light Sensor Reset Command Canceled");
    QTest::newRow("address list") << false << QByteArray("Reset Light Sensor Command Canceled");
}

void tst_LightSensorWrites::resetStopped()
{
    QFETCH(bool, all);
    QFETCH(QByteArray, cancelText);

    ConfigureBench b;
    b.bench.select("01,02,03,", 3);
    if (all)
        b.bench.selectAll();
    pressStopAt(b, resetOf("02"));
    b.run(LightSensorReset);

    QCOMPARE(b.sent(), (QByteArrayList{resetOf("01"), resetOf("02")}));
    QCOMPARE(b.status(), ConfigureBench::transcript(kResetTitle, {resetSentTo("01"), resetSentTo("02"), cancelText}));
    QVERIFY(!b.globals.gCancelFlag);
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
}

// Without its link the command ends at the first address, and the sensors get no wait.
void tst_LightSensorWrites::resetWithoutTheLink_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("serial port that does not open") << QStringLiteral("serial") << QByteArray("Com Port error");
    QTest::newRow("modem not dialled") << QStringLiteral("modem") << QByteArray("Modem not connected");
    QTest::newRow("network not connected") << QStringLiteral("tcp") << QByteArray("No TCPIP connection");
}

void tst_LightSensorWrites::resetWithoutTheLink()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    b.bench.selectAll();
    b.missingLink(route);
    b.run(LightSensorReset);

    QCOMPARE(b.status(), ConfigureBench::transcript(kResetTitle, {line}));
    QVERIFY(b.sent().isEmpty());
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
}

// Two counted, one listed: error 5 after the first reset, under this command's names, no wait.
void tst_LightSensorWrites::resetCountLargerThanTheList()
{
    ConfigureBench b;
    b.bench.select("01,", 2);
    b.run(LightSensorReset);

    QCOMPARE(b.status(), ConfigureBench::transcript(
                             kResetTitle, {resetSentTo("01"), "Error occurred while sending Light Sensor Reset command."}));
    QCOMPARE(shownTexts(b), QStringList{QStringLiteral("The software was unable to determine what was returned from the "
                                                       "sign.\r\n\r\nGenerated in: frmConfigure, LightSensorReset "
                                                       "function")});
    QVERIFY(b.controls.statusLabels.isEmpty());
}

// The lists are checked in order; a sign address "00" would have every sign on the line
// answer the read-back, so it is refused as well.
void tst_LightSensorWrites::refusedAddressInputs_data()
{
    QTest::addColumn<QByteArrayList>("digits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus"); // which of the six lists

    const QString sign = QStringLiteral("You must enter a Sign address.");
    const QString current = QStringLiteral("You must enter a Current light sensor address.");
    const QString desired = QStringLiteral("You must enter a Desired light sensor address.");
    const QString everySign = QStringLiteral("The sign address can not be 00: 00 reaches every sign.");

    QTest::newRow("nothing chosen") << QByteArrayList{"", "", "", "", "", ""} << sign << 0;
    QTest::newRow("sign second digit missing") << QByteArrayList{"0", "", "0", "1", "0", "A"} << sign << 1;
    QTest::newRow("sign 00") << digitsOf("00", "01", "0A") << everySign << 0;
    QTest::newRow("sign 00 before a missing current") << QByteArrayList{"0", "0", "", "", "0", "A"} << everySign
                                                      << 0;
    QTest::newRow("current first digit missing") << QByteArrayList{"0", "1", "", "1", "0", "A"} << current << 2;
    QTest::newRow("current second digit missing") << QByteArrayList{"0", "1", "0", "", "", ""} << current << 3;
    QTest::newRow("desired first digit missing") << QByteArrayList{"0", "1", "0", "1", "", "A"} << desired << 4;
    QTest::newRow("desired second digit missing") << QByteArrayList{"0", "1", "0", "1", "0", ""} << desired << 5;
}

void tst_LightSensorWrites::refusedAddressInputs()
{
    QFETCH(QByteArrayList, digits);
    QFETCH(QString, message);
    QFETCH(int, focus);

    ConfigureBench b;
    b.sign.setRelayAnswer("01", "L01", "F7", "E701");
    chooseDigits(b, 1, digits);
    chooseDigits(b, 0, digitsOf("01", "01", "0A")); // the other tab's lists are not read
    b.run([](ConfigureRun &run) { SetLightSensorAddress(run, 1); });

    verifyRefused(b, message, addressLists(1).at(focus));
}

// Cancel adds its line alone: no heading, no line break before it, nothing sent.
void tst_LightSensorWrites::addressChangeCanceled()
{
    ConfigureBench b;
    sensorToMove(b);
    b.bench.services.prompter.answers.clear();
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Cancel);
    b.run(setLightSensorAddress);

    QCOMPARE(b.status(), QByteArray("Change light sensor address canceled\r\n"));
    QCOMPARE(b.controls.box.caret(), b.status().size());
    QVERIFY(b.sent().isEmpty());
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kMatchNote);
    QCOMPARE(shown.first().buttons, Prompter::Buttons::OkCancel);
    QCOMPARE(shown.first().icon, Prompter::Icon::None);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// The sign relays the new address to the sensor at its current address, and after the pause
// the sensor answers under the new one. Only the lists of the command's own tab count.
void tst_LightSensorWrites::addressWrittenAndReadBack_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("sign");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("desired");

    QTest::newRow("8300 advanced tab") << 0 << QByteArray("01") << QByteArray("01") << QByteArray("0A");
    QTest::newRow("Wexmoor/Kelvane advanced tab") << 1 << QByteArray("01") << QByteArray("01") << QByteArray("0A");
    QTest::newRow("sensor at 00 behind sign 3F") << 1 << QByteArray("3F") << QByteArray("00") << QByteArray("1A");
}

void tst_LightSensorWrites::addressWrittenAndReadBack()
{
    QFETCH(int, index);
    QFETCH(QByteArray, sign);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, desired);

    ConfigureBench b;
    b.sign.setRelayAnswer(sign, "L" + current, "F7", "E7" + current);
    chooseDigits(b, index, digitsOf(sign, current, desired));
    chooseDigits(b, 1 - index, digitsOf("02", "02", "02"));
    PacketClock clock(b);
    b.run([index](ConfigureRun &run) { SetLightSensorAddress(run, qint16(index)); });

    QCOMPARE(b.status(),
             ConfigureBench::transcript(kAddressTitle, {"Light Sensor Address " + current + " changed to " + desired,
                                                        signResponse(sign, "Light sensor address " + desired),
                                                        "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{sign + " EU7L" + current + "E7" + desired, sign + " EU7L" + desired + "F7"}));
    QVERIFY2(clock.between(0, 1) >= 2000 + 500, "no pause before the read-back"); // the serial send's 2 s, the pause
    QCOMPARE(shownTexts(b), QStringList{kMatchNote});
    QVERIFY(b.controls.statusLabels.isEmpty());
}

// What the sensor's answer under the new address 0A gives between the write's line and
// "Done". The answers are set at 0A, with no sensor at 01 to move there.
void tst_LightSensorWrites::readBackVerdicts_data()
{
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const auto answering = [](const QByteArray &body) {
        return SignSetup([body](FakeSign &sign) { sign.setRelayAnswer("01", "L0A", "F7", body); });
    };
    const QByteArray unrecognizable = "Unrecognizable response  from sign address 01\r\nResponse: ";

    QTest::newRow("silent") << SignSetup([](FakeSign &sign) { sign.setRelayAnswer("01", "L03", "F7", "E703"); })
                            << QByteArray("No response from address 0A");
    QTest::newRow("noise before the record")
        << SignSetup([](FakeSign &sign) {
               sign.setRelayAnswer("01", "L0A", "F7", "E70A");
               FakeSign::Answering how;
               how.prefix = "\x06junk";
               sign.setAnswering("01", how);
           })
        << signResponse("01", "Light sensor address 0A");
    QTest::newRow("another address") << answering("E70B")
                                     << signResponse("01", "Light sensor address 0B and it should have been set to 0A");
    QTest::newRow("lower-case digit differs") << answering("E70a")
                                              << signResponse("01",
                                                              "Light sensor address 0a and it should have been set to 0A");
    QTest::newRow("lower-case error shown as it came") << answering("error") << QByteArray("error\x04");
    QTest::newRow("one character after the address") << answering("E70Ax") << unrecognizable + "E70Ax[04]";
    QTest::newRow("with ETX and checksum") << answering("E70A\x03" "1234") << unrecognizable + "E70A[03]1234[04]";
    QTest::newRow("without EOT")
        << SignSetup([](FakeSign &sign) { sign.setCommandReply("01", "EU7L0AF7", "E70A"); })
        << unrecognizable + "E70A";
    QTest::newRow("without E7") << answering("#%&?garbage") << unrecognizable + "#%&?garbage[04]";
}

void tst_LightSensorWrites::readBackVerdicts()
{
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    setup(b.sign);
    chooseDigits(b, 0, digitsOf("01", "01", "0A"));
    b.run(setLightSensorAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript(kAddressTitle, {kMovedLine, line, "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 EU7L01E70A", "01 EU7L0AF7"}));
    QCOMPARE(shownTexts(b), QStringList{kMatchNote});
}

// Stop is looked at only after the pause: one pressed before Send or during the write lets
// the write go out and keeps the read-back back.
void tst_LightSensorWrites::addressWriteStopped_data()
{
    QTest::addColumn<bool>("beforeSend");
    QTest::newRow("pressed before Send") << true;
    QTest::newRow("pressed during the write") << false;
}

void tst_LightSensorWrites::addressWriteStopped()
{
    QFETCH(bool, beforeSend);

    ConfigureBench b;
    sensorToMove(b);
    if (beforeSend)
        b.globals.gCancelFlag = true;
    else
        pressStopAt(b, "01 EU7L01E70A");
    b.run(setLightSensorAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript(kAddressTitle, {kMovedLine, "Set Light Sensor Address Canceled"}));
    QCOMPARE(b.sent(), QByteArrayList{"01 EU7L01E70A"});
    QVERIFY(!b.globals.gCancelFlag);
}

void tst_LightSensorWrites::addressWriteWithoutThePort()
{
    ConfigureBench b;
    sensorToMove(b);
    b.missingLink(QStringLiteral("serial"));
    b.run(setLightSensorAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript(kAddressTitle, {"Com Port error"}));
    QVERIFY(b.sent().isEmpty());
}

QTEST_GUILESS_MAIN(tst_LightSensorWrites)
#include "tst_LightSensorWrites.moc"
