#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/DimLevelWrite.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray kTitle = "Set Dim Level";
const QByteArray kCanceled = "Set Dim Level Command Canceled";
const QStringList kLevels{QStringLiteral("12.5%"), QStringLiteral("25%"), QStringLiteral("37.5%"),
                          QStringLiteral("50%"),   QStringLiteral("62.5%"), QStringLiteral("75%"),
                          QStringLiteral("87.5%"), QStringLiteral("100%")};

// A dimming register: control setting 75%, level 50%, photocell enabled and not dimming,
// display load not dimming, display temperature dimming, dimming time not dimming.
const QByteArray kRegister = "07505010010";

QString levelList(int index)
{
    return ControlName("cboBrightnessLevel", index);
}

QString photocellBox(int index)
{
    return ControlName("chkLightSensorOn", index);
}

QByteArray dimmingRecord(const QByteArray &data = kRegister)
{
    return FakeSign::framedReply("@", data);
}

// Signs 01 and 02, both selected, answering "F@" with kRegister; `entry` chosen on tab
// `index`, the photocell box as given.
void twoSigns(ConfigureBench &b, int entry = 5, int index = 0, bool photocell = true)
{
    for (const char *address : {"01", "02"}) {
        b.sign.setRegister(address, "@", "000");
        b.sign.setCommandReply(address, "F@", dimmingRecord());
    }
    b.bench.select("01,02,", 2);
    b.controls.choose(levelList(index), entry, kLevels.at(entry));
    if (photocell)
        b.controls.checked.insert(photocellBox(index));
}

QByteArray written(const char *address, int entry)
{
    return "Address " + QByteArray(address) + " dim level set to " + kLevels.at(entry).toLatin1();
}

// kRegister as the tab of `index` shows it.
QByteArray decoded(int index)
{
    static const QByteArrayList loadLines{"Display load is currently not causing dimming",
                                          "Display load is currently not causing dimming - NA for 8300",
                                          "Display load is currently not causing dimming - NA for Wexmoor/Kelvane"};
    static const QByteArrayList temperatureLines{
        "Display temperature is currently causing dimming - NA for 7100, 7300, 8100",
        "Display temperature is currently causing dimming - NA for 8300",
        "Display temperature is currently causing dimming - NA for Wexmoor/Kelvane"};
    return "Current Brightness Control Register Setting is 75%\r\n"
           "Current Brightness Level 50%\r\n"
           "Photocell is enabled\r\n"
           "Photocell is not currently causing dimming\r\n"
           + loadLines.at(index) + "\r\n" + temperatureLines.at(index)
           + "\r\n"
             "Dimming time command is not currently causing dimming\r\n";
}

} // namespace

class tst_DimLevelWrite : public QObject {
    Q_OBJECT
private slots:
    void levelCodes_data();
    void levelCodes();
    void nothingChosenIsRefused();
    void eachFamilyReadsBackInItsTexts_data();
    void eachFamilyReadsBackInItsTexts();
    void inputsAreTakenOnce();
    void allAddressesWithoutReadBack();
    void readBacks_data();
    void readBacks();
    void stops_data();
    void stops();
    void registerNotDecodableEndsTheRun();
};

void tst_DimLevelWrite::levelCodes_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("photocell");
    QTest::addColumn<QByteArray>("code");

    const QByteArrayList levels{"12", "25", "37", "50", "62", "75", "87", "99"};
    for (int entry = 0; entry < levels.size(); ++entry) {
        for (const bool photocell : {true, false}) {
            const QByteArray name = kLevels.at(entry).toLatin1() + (photocell ? ", photocell on" : ", photocell off");
            QTest::newRow(name.constData()) << entry << photocell << (photocell ? "1" : "0") + levels.at(entry);
        }
    }
    QTest::newRow("nothing chosen") << -1 << true << QByteArray();
    QTest::newRow("past the list") << 8 << false << QByteArray();
}

void tst_DimLevelWrite::levelCodes()
{
    QFETCH(int, entry);
    QFETCH(bool, photocell);
    QFETCH(QByteArray, code);
    QCOMPARE(DimLevelCode(entry, photocell), code);
}

// Only the list of the tab sent from counts: a choice on another tab does not help.
void tst_DimLevelWrite::nothingChosenIsRefused()
{
    ConfigureBench b;
    twoSigns(b, 5, 0);
    b.run([](ConfigureRun &run) { SetDimLevel(run, 2); });

    verifyRefused(b, QStringLiteral("Please select the brightness level to set the sign to."), levelList(2));
    QCOMPARE(b.sign.registerData("01", "@"), QByteArray("000"));
}

// Each address: the write, half a second, the read-back, the register decoded under the
// tab's family. On the serial link the send itself ends with its 2-second wait.
void tst_DimLevelWrite::eachFamilyReadsBackInItsTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Elderline") << 0;
    QTest::newRow("8300") << 1;
    QTest::newRow("Wexmoor/Kelvane") << 2;
}

void tst_DimLevelWrite::eachFamilyReadsBackInItsTexts()
{
    QFETCH(int, index);
    ConfigureBench b;
    twoSigns(b, 5, index, false);
    b.controls.choose(levelList((index + 1) % 3), 0, kLevels.at(0)); // another tab's list is not read
    b.controls.checked.insert(photocellBox((index + 1) % 3));
    PacketClock clock(b);
    b.run([index](ConfigureRun &run) { SetDimLevel(run, qint16(index)); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 5), responseLine("01", decoded(index)),
                                                             written("02", 5), responseLine("02", decoded(index)),
                                                             "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E@075", "01 F@", "02 E@075", "02 F@"}));
    QCOMPARE(b.sign.registerData("02", "@"), QByteArray("075"));
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 500, QByteArray::number(writeToRead).constData());
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// What the lines say is what was sent: the list and the box changed while the first sign is
// read change neither the data nor the lines of the second.
void tst_DimLevelWrite::inputsAreTakenOnce()
{
    ConfigureBench b;
    twoSigns(b, 7, 1, true);
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&b](const fixtures::ReceivedPacket &packet) {
        if (packet.address != "01" || packet.command() != "F@")
            return;
        b.controls.checked.remove(photocellBox(1));
        b.controls.choose(levelList(1), 0, kLevels.at(0));
    });
    b.run([](ConfigureRun &run) { SetDimLevel(run, 1); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 E@199", "01 F@", "02 E@199", "02 F@"}));
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 7), responseLine("01", decoded(1)),
                                                             written("02", 7), responseLine("02", decoded(1)),
                                                             "Done"}));
}

void tst_DimLevelWrite::allAddressesWithoutReadBack()
{
    ConfigureBench b;
    twoSigns(b, 2, 0, false);
    b.bench.selectAll();
    b.run([](ConfigureRun &run) { SetDimLevel(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {"All signs dim level set to 37.5%",
                                                             "Can not read back the Dimming Level.", "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{"00 E@037"});
    QCOMPARE(b.sign.registerData("01", "@"), QByteArray("037"));
    QCOMPARE(b.sign.registerData("02", "@"), QByteArray("037"));
}

// How sign 01's read-back is shown; sign 02 then answers as it should, so the run has gone on.
void tst_DimLevelWrite::readBacks_data()
{
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const auto replying = [](const QByteArray &reply) {
        return SignSetup([reply](FakeSign &sign) { sign.setCommandReply("01", "F@", reply); });
    };
    const QByteArray noise = "\x06\x15junk";
    QTest::newRow("junk before the register") << replying(noise + dimmingRecord())
                                              << responseLine("01", decoded(0));
    const QByteArray shorter = dimmingRecord(kRegister.chopped(1));
    QTest::newRow("one short") << replying(shorter) << unrecognizableLine("01", shorter);
    const QByteArray longer = dimmingRecord(kRegister + '0');
    QTest::newRow("one long") << replying(longer) << unrecognizableLine("01", longer);
    const QByteArray noEot = dimmingRecord().chopped(1) + 'x';
    QTest::newRow("the length without an EOT") << replying(noEot) << unrecognizableLine("01", noEot);
    QTest::newRow("silent") << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
    const QByteArray error = noise + "error" + dimmingRecord();
    QTest::newRow("error") << replying(error) << error;
    QTest::newRow("no prefix") << replying(FakeSign::defaultGarbage())
                               << unrecognizableLine("01", FakeSign::defaultGarbage());
}

void tst_DimLevelWrite::readBacks()
{
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b);
    setup(b.sign);
    b.run([](ConfigureRun &run) { SetDimLevel(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 5), line, written("02", 5),
                                                             responseLine("02", decoded(0)), "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E@175", "01 F@", "02 E@175", "02 F@"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// Stop is looked at before each address only: the address being written is still read back.
void tst_DimLevelWrite::stops_data()
{
    QTest::addColumn<QByteArray>("stopAt");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("sent");

    QTest::newRow("during the first write")
        << QByteArray("01 E@175")
        << QByteArrayList{written("01", 5), "No response from address 01", kCanceled}
        << QByteArrayList{"01 E@175", "01 F@"};
    QTest::newRow("during the last write")
        << QByteArray("02 E@175")
        << QByteArrayList{written("01", 5), responseLine("01", decoded(0)), written("02", 5),
                          "No response from address 02", "Done"}
        << QByteArrayList{"01 E@175", "01 F@", "02 E@175", "02 F@"};
}

void tst_DimLevelWrite::stops()
{
    QFETCH(QByteArray, stopAt);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    twoSigns(b);
    pressStopAt(b, stopAt);
    b.run([](ConfigureRun &run) { SetDimLevel(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, lines));
    QCOMPARE(b.sent(), sent);
}

// A register whose photocell state is no digit cannot be decoded: the error box, the error
// line and that reply; the second sign is not written.
void tst_DimLevelWrite::registerNotDecodableEndsTheRun()
{
    ConfigureBench b;
    twoSigns(b);
    const QByteArray reply = dimmingRecord("0750501x010");
    b.sign.setCommandReply("01", "F@", reply);
    b.run([](ConfigureRun &run) { SetDimLevel(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01", 5),
                                                             "Error occurred while sending Set Dim Level command.",
                                                             unrecognizableLine("01", reply)}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E@175", "01 F@"}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, Prompter::Icon::Exclamation);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("\r\n\r\nGenerated in: frmConfigure, SetDimLevel function")));
}

QTEST_GUILESS_MAIN(tst_DimLevelWrite)
#include "tst_DimLevelWrite.moc"
