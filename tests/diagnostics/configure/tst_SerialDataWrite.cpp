#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"
#include "ShownTexts.h"
#include "UnitFrameControls.h"

#include "diagnostics/configure/SerialDataCode.h"
#include "diagnostics/configure/SerialDataWrite.h"
#include "diagnostics/link/DiagnosticsSettings.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString Warning = QStringLiteral(
    "If you are communicating through a peripheral device (e.g. modem or wireless transceiver), changing the "
    "displays baud rate and data format could cause communication problems.  Do you wish to continue?");
const QString SwitchAll = QStringLiteral(
    "Would you like the Diagnostics software to use the baud rate and data format you just configured your displays "
    "to?");
const QString SwitchSelected = QStringLiteral(
    "Would you like the Diagnostics software to use the baud rate and data format you just configured your display "
    "to?");
const QString Waiting20 = QStringLiteral("Status: waiting 20 seconds for sign(s) reboot");
const QString Waiting30 = QStringLiteral("Status: waiting 30 seconds for sign(s) reboot");

void serialSigns(ConfigureBench &b, const QByteArray &code = "07")
{
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "U4", code);
    b.bench.select("01,02,", 2);
}

QByteArray written(const QByteArray &address, const QByteArray &shown)
{
    return "Address " + address + " Serial Data set to " + shown;
}

QByteArray readBack(const QByteArray &address, const QByteArray &decoded)
{
    return responseLine(address, "Serial Data Register is set to " + decoded);
}

QString stored(ConfigureBench &b, const QString &key)
{
    return settings::ReadCommunication(b.context.settings, key);
}

} // namespace

class tst_SerialDataWrite : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void switchRule_data();
    void switchRule();
    void declinedWarningSendsNothing();
    void writesAllThenWaitsOnceThenReadsAll();
    void allAddresses();
    void readBackVerdicts_data();
    void readBackVerdicts();
    void switchingTheProgram_data();
    void switchingTheProgram();
    void readBackRunsAtTheNewSettings_data();
    void readBackRunsAtTheNewSettings();
    void noAddressesCounted();
    void countLargerThanTheList();
};

// One entry has one code on every tab, though only the Elderline tab lists "Autobaud".
void tst_SerialDataWrite::codes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("Autobaud, Elderline") << 0 << QStringLiteral("Autobaud") << QByteArray("00");
    for (int index = 0; index <= 2; ++index) {
        const QStringList entries = UnitFrameControls::serialDataEntries(qint16(index));
        const qsizetype first = entries.indexOf(QStringLiteral("1200 (8N1)"));
        for (qsizetype at = first; at < entries.size(); ++at) {
            const QByteArray code = QByteArray::number(at - first + 1, 16).toUpper().rightJustified(2, '0');
            QTest::addRow("%s, tab %d", qPrintable(entries[at]), index) << index << entries[at] << code;
        }
    }
}

void tst_SerialDataWrite::codes()
{
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QByteArray, code);

    const int position = int(UnitFrameControls::serialDataEntries(qint16(index)).indexOf(entry));
    QCOMPARE(SerialDataCode(position, qint16(index)), code);
}

void tst_SerialDataWrite::switchRule_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("baudRate"); // empty: no switch
    QTest::addColumn<QString>("dataFormat");

    QTest::newRow("9600 (8N1)") << QStringLiteral("9600 (8N1)") << QStringLiteral("9600") << QStringLiteral("N,8,1");
    QTest::newRow("19200 (7E2)") << QStringLiteral("19200 (7E2)") << QStringLiteral("19200") << QStringLiteral("E,7,2");
    QTest::newRow("1200 (7E2)") << QStringLiteral("1200 (7E2)") << QStringLiteral("1200") << QStringLiteral("E,7,2");
    QTest::newRow("Autobaud") << QStringLiteral("Autobaud") << QString() << QString();
    QTest::newRow("nothing chosen") << QString() << QString() << QString();
    QTest::newRow("not an entry of the list") << QStringLiteral("9600 8N1") << QString() << QString();
}

void tst_SerialDataWrite::switchRule()
{
    QFETCH(QString, entry);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);

    const std::optional<SerialLineSettings> settings = SerialLineSettingsOf(entry);
    QCOMPARE(settings.has_value(), !baudRate.isEmpty());
    if (settings) {
        QCOMPARE(settings->baudRate, baudRate);
        QCOMPARE(settings->dataFormat, dataFormat);
    }
}

void tst_SerialDataWrite::declinedWarningSendsNothing()
{
    ConfigureBench b;
    serialSigns(b);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 0);

    b.run([](ConfigureRun &run) { SerialData(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::lines({"Set Serial Data Canceled"}));
    QVERIFY(b.sent().isEmpty());
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, Warning);
    QCOMPARE(shown.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(shown.first().icon, Prompter::Icon::None);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// Never a wait between the addresses: all writes, one wait, one question, all reads.
void tst_SerialDataWrite::writesAllThenWaitsOnceThenReadsAll()
{
    ConfigureBench b;
    serialSigns(b);
    b.sign.setRestartSilence(29'000);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 1);
    frame.serialData(QStringLiteral("2400 (7E2)"));
    const PacketClock clock(b);

    b.run([](ConfigureRun &run) { SerialData(run, 1); });

    QCOMPARE(b.sent(), (QByteArrayList{"01 EU404", "02 EU404", "01 FU4", "02 FU4"}));
    QVERIFY2(clock.between(0, 1) < 10'000, "a wait between the writes");
    QVERIFY2(clock.between(1, 2) >= 30'000, "no restart wait before the read-backs");
    QCOMPARE(clock.arrivals[1].labelsSet, 0);
    QCOMPARE(clock.arrivals[2].labelsSet, 2);
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", "2400 (7E2)"), written("02", "2400 (7E2)"),
                                                readBack("01", "2400 (7E2)"), readBack("02", "2400 (7E2)")}));
    QCOMPARE(shownTexts(b), (QStringList{Warning, SwitchSelected}));
    QCOMPARE(b.controls.statusLabels, (QStringList{Waiting30, QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true}));
    QVERIFY(b.controls.busy.isEmpty());
}

// One write to "00", the wait, the question for "displays", the line and its note on
// adjacent lines; nothing is read back.
void tst_SerialDataWrite::allAddresses()
{
    ConfigureBench b;
    serialSigns(b);
    b.bench.selectAll();
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 0);
    frame.serialData(QStringLiteral("Autobaud"));

    b.run([](ConfigureRun &run) { SerialData(run, 0); });

    QCOMPARE(b.sent(), QByteArrayList{"00 EU400"});
    QCOMPARE(b.sign.registerData("02", "U4"), QByteArray("00"));
    QCOMPARE(b.status(), QByteArray("\r\nAll Units Serial Data Registers set to Autobaud\r\n"
                                    "Can not read back Serial Data register from All Addresses\r\n"));
    QCOMPARE(shownTexts(b), (QStringList{Warning, SwitchAll}));
    QCOMPARE(b.controls.statusLabels, (QStringList{Waiting20, QString()}));
}

// Sign 01's answer to "FU4"; sign 02 is still read after it.
void tst_SerialDataWrite::readBackVerdicts_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("a code no entry has") << FakeSign::framedReply("U4", "0D") << readBack("01", "");
    const QByteArray tooLong = FakeSign::framedReply("U4", "070");
    QTest::newRow("one character too many") << tooLong << unrecognizableLine("01", tooLong);
    QTest::newRow("line noise") << QByteArray("#%&?\x7F\x04") << unrecognizableLine("01", "#%&?\x7F\x04");
    QTest::newRow("lower-case error shown as it came") << QByteArray("EU4error\x04") << QByteArray("EU4error\x04");
}

void tst_SerialDataWrite::readBackVerdicts()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    serialSigns(b);
    b.sign.setCommandReply("01", "FU4", reply);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 2);

    b.run([](ConfigureRun &run) { SerialData(run, 2); });

    QCOMPARE(b.status(), ConfigureBench::lines({written("01", "9600 (8N1)"), written("02", "9600 (8N1)"), line,
                                                readBack("02", "9600 (8N1)")}));
}

// Yes switches the program to the entry's rate and format and stores them, with All
// Addresses as with selected ones; "Autobaud" and No leave everything as it was.
void tst_SerialDataWrite::switchingTheProgram_data()
{
    QTest::addColumn<bool>("allAddresses");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataFormat");
    QTest::addColumn<QString>("storedBaudRate");
    QTest::addColumn<QString>("storedDataFormat");

    const QString entry = QStringLiteral("19200 (7E2)");
    const QString rate = QStringLiteral("19200");
    const QString format = QStringLiteral("E,7,2");
    const QString was = QStringLiteral("9600");
    const QString wasFormat = QStringLiteral("N,8,1");
    QTest::newRow("all addresses, yes") << true << 1 << entry << true << rate << format << rate << format;
    QTest::newRow("selected, yes") << false << 2 << entry << true << rate << format << rate << format;
    QTest::newRow("selected, no") << false << 0 << entry << false << was << wasFormat << QString() << QString();
    QTest::newRow("Autobaud, yes") << false << 0 << QStringLiteral("Autobaud") << true << was << wasFormat << QString()
                                   << QString();
}

void tst_SerialDataWrite::switchingTheProgram()
{
    QFETCH(bool, allAddresses);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(bool, yes);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);
    QFETCH(QString, storedBaudRate);
    QFETCH(QString, storedDataFormat);

    ConfigureBench b;
    serialSigns(b);
    if (allAddresses)
        b.bench.selectAll();
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    UnitFrameControls frame(b.controls, qint16(index));
    frame.serialData(entry);

    b.run([index](ConfigureRun &run) { SerialData(run, qint16(index)); });

    QCOMPARE(b.globals.gBaudRate, baudRate);
    QCOMPARE(b.globals.gDataFormat, dataFormat);
    QCOMPARE(stored(b, settings::key::SerialBaudRate), storedBaudRate);
    QCOMPARE(stored(b, settings::key::SerialDataFormat), storedDataFormat);
}

// The signs move to 19200 baud with the write; only a program that follows them hears them.
void tst_SerialDataWrite::readBackRunsAtTheNewSettings_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArrayList>("readBacks");
    QTest::newRow("switched") << true
                              << QByteArrayList{readBack("01", "19200 (8N1)"), readBack("02", "19200 (8N1)")};
    QTest::newRow("not switched") << false
                                  << QByteArrayList{"No response from address 01", "No response from address 02"};
}

void tst_SerialDataWrite::readBackRunsAtTheNewSettings()
{
    QFETCH(bool, yes);
    QFETCH(QByteArrayList, readBacks);

    ConfigureBench b;
    serialSigns(b);
    int writes = 0;
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.bench.link, [&](const fixtures::ReceivedPacket &packet) {
        if (packet.command().startsWith("EU4") && ++writes == 2)
            b.sign.setPtyBaudRate(19200);
    });
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 0);
    frame.serialData(QStringLiteral("19200 (8N1)"));

    b.run([](ConfigureRun &run) { SerialData(run, 0); });

    QCOMPARE(b.status(), ConfigureBench::lines(QByteArrayList{written("01", "19200 (8N1)"), written("02", "19200 (8N1)")}
                                               + readBacks));
}

// Nothing to write or read, but the wait and the question come all the same.
void tst_SerialDataWrite::noAddressesCounted()
{
    ConfigureBench b;
    serialSigns(b);
    b.bench.select("", 0);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    UnitFrameControls frame(b.controls, 0);

    b.run([](ConfigureRun &run) { SerialData(run, 0); });

    QVERIFY(b.sent().isEmpty());
    QVERIFY(b.status().isEmpty());
    QCOMPARE(shownTexts(b), (QStringList{Warning, SwitchSelected}));
    QCOMPARE(b.controls.statusLabels, (QStringList{Waiting20, QString()}));
}

// Error 5 in the write pass, where there is no reply to show: no wait, no read-back.
void tst_SerialDataWrite::countLargerThanTheList()
{
    ConfigureBench b;
    serialSigns(b);
    b.bench.select("01,", 2);
    UnitFrameControls frame(b.controls, 0);

    b.run([](ConfigureRun &run) { SerialData(run, 0); });

    QCOMPARE(b.sent(), QByteArrayList{"01 EU407"});
    QCOMPARE(b.status(), ConfigureBench::lines({written("01", "9600 (8N1)"),
                                                "Error occurred while sending Set Unit Serial Data Register command."}));
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(shownTexts(b).last().endsWith(QStringLiteral("Generated in: frmConfigure, SerialData function")));
}

QTEST_MAIN(tst_SerialDataWrite)
#include "tst_SerialDataWrite.moc"
