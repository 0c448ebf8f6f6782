#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/TemperatureEntry.h"
#include "diagnostics/configure/TemperatureWrites.h"

#include <optional>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray kCanceled = "Temerature Offset Command Canceled";
const QByteArray kNoProbe = "a temperature between -118 and -135 indicates there is either no temperature probe "
                            "connected to the sign or the temperature probe is not communicating to the sign";
const QString kNotValid = QStringLiteral("The value in the Heliox temperature text box is not valid.  Please enter a "
                                         "valid temperature in the format of +075.");

QString offsetList(int index)
{
    return ControlName("cboSetTempOffset", index);
}

QString temperatureBox(int index)
{
    return ControlName("txtTemp", index);
}

// The two commands, as the tables name them.
enum class Command { Offset, Temperature };

void send(ConfigureBench &b, Command command, int index = 0)
{
    b.run([command, index](ConfigureRun &run) {
        if (command == Command::Offset)
            SetTempOffset(run, qint16(index));
        else
            HelioxTempOffset(run, qint16(index));
    });
}

QByteArray titleOf(Command command)
{
    return command == Command::Offset ? "Set Temperature Offset" : "Set Temperature";
}

// Signs 01 and 02 at +072, both selected; offset -3 chosen and "75" typed on tab `index`.
void twoSigns(ConfigureBench &b, int index = 0)
{
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "T", "+072");
    b.bench.select("01,02,", 2);
    b.controls.choose(offsetList(index), 6, QStringLiteral("-3"));
    b.controls.texts.insert(temperatureBox(index), QStringLiteral("75"));
}

// What twoSigns has the command write, and the line after it.
QByteArray writtenData(Command command)
{
    return command == Command::Offset ? "-3" : "+075";
}

QByteArray written(Command command, const char *address)
{
    return "Address " + QByteArray(address)
        + (command == Command::Offset ? " temperature offset set to " : " temperature set to ") + writtenData(command)
        + " degrees.";
}

QByteArray temperatureIs(const QByteArray &reading)
{
    return "Temperature is " + reading + " degrees F";
}

// How sign 02 reports what the command wrote: the offset form for an offset, the
// temperature form for a temperature.
QByteArray writtenReadBack(Command command)
{
    return command == Command::Offset ? "Temperature offset is -3degrees" : temperatureIs("+075");
}

} // namespace

Q_DECLARE_METATYPE(Command)

class tst_TemperatureWrites : public QObject {
    Q_OBJECT
private slots:
    void normalization_data();
    void normalization();
    void refusals_data();
    void refusals();
    void offsetToTwoAddresses();
    void temperatureToTwoAddresses();
    void noProbeNote_data();
    void noProbeNote();
    void allAddressesWithoutReadBack_data();
    void allAddressesWithoutReadBack();
    void readBacks_data();
    void readBacks();
    void stopsBeforeTheNextAddress_data();
    void stopsBeforeTheNextAddress();
    void errorNamesTheCommand_data();
    void errorNamesTheCommand();
};

void tst_TemperatureWrites::normalization_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("data"); // empty: refused

    QTest::newRow("+75") << u"+75"_qs << QByteArray("+075");
    QTest::newRow("75") << u"75"_qs << QByteArray("+075");
    QTest::newRow("075") << u"075"_qs << QByteArray("+075");
    QTest::newRow("+075 as it is") << u"+075"_qs << QByteArray("+075");
    QTest::newRow("5") << u"5"_qs << QByteArray("+005");
    QTest::newRow("+5") << u"+5"_qs << QByteArray("+005");
    QTest::newRow("-5") << u"-5"_qs << QByteArray("-005");
    QTest::newRow("-0") << u"-0"_qs << QByteArray("-000");
    QTest::newRow("no range: +999") << u"+999"_qs << QByteArray("+999");
    QTest::newRow("no range: -999") << u"-999"_qs << QByteArray("-999");

    for (const QString &refused : {u"+"_qs, u"-"_qs, u"7+5"_qs, u"75-"_qs, u"++75"_qs, u"+-75"_qs, u"--75"_qs,
                                   u"-+75"_qs, u"0755"_qs, u"+0755"_qs, u"+7a"_qs, u"7a"_qs, u" 75"_qs, u"75 "_qs})
        QTest::newRow(qPrintable(u"refused: \""_qs + refused + u'"')) << refused << QByteArray();
    QTest::newRow("refused: an EOT") << u"+7\x04"_qs << QByteArray();
    QTest::newRow("refused: digits of another script") << u"+\u0667\u0665"_qs << QByteArray();
    QTest::newRow("refused: empty") << QString() << QByteArray();
}

void tst_TemperatureWrites::normalization()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, data);
    const std::optional<QByteArray> normalized = NormalizeTemperature(typed);
    QCOMPARE(normalized.value_or(QByteArray()), data);
}

void tst_TemperatureWrites::refusals_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Only the controls of the tab sent from count: twoSigns filled those of tab 0.
    QTest::newRow("no offset chosen on this tab") << Command::Offset << QString()
                                                  << QStringLiteral("Please select the temperature offset to set the sign to.")
                                                  << offsetList(1);
    QTest::newRow("no temperature") << Command::Temperature << QString()
                                    << QStringLiteral("You have not entered a Temperature.") << temperatureBox(1);
    QTest::newRow("a sign after the digits") << Command::Temperature << u"75-"_qs << kNotValid << temperatureBox(1);
    QTest::newRow("four digits") << Command::Temperature << u"0075"_qs << kNotValid << temperatureBox(1);
    QTest::newRow("a letter") << Command::Temperature << u"+7a"_qs << kNotValid << temperatureBox(1);
    QTest::newRow("a control character") << Command::Temperature << u"7\x04"_qs << kNotValid << temperatureBox(1);
}

void tst_TemperatureWrites::refusals()
{
    QFETCH(Command, command);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    twoSigns(b, 0);
    b.controls.texts.insert(temperatureBox(1), typed);
    send(b, command, 1);

    verifyRefused(b, message, focus);
    QCOMPARE(b.sign.registerData("01", "T"), QByteArray("+072"));
}

// The offset is written as listed and read back after a second; the sign may answer with
// its temperature or with its offset. Neither is compared with what was written.
void tst_TemperatureWrites::offsetToTwoAddresses()
{
    ConfigureBench b;
    twoSigns(b, 1);
    b.controls.choose(offsetList(0), 18, QStringLiteral("9")); // another tab's list is not read
    b.sign.setCommandReply("01", "FT", FakeSign::framedReply("T", "+072"));
    PacketClock clock(b);
    send(b, Command::Offset, 1);

    QCOMPARE(b.status(), ConfigureBench::transcript("Set Temperature Offset",
                                                    {written(Command::Offset, "01"), responseLine("01", temperatureIs("+072")),
                                                     written(Command::Offset, "02"),
                                                     responseLine("02", "Temperature offset is -3degrees"), "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 ET-3", "01 FT", "02 ET-3", "02 FT"}));
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 1000, QByteArray::number(writeToRead).constData());
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// The typed text is written as a sign and three digits and read back after half a second.
void tst_TemperatureWrites::temperatureToTwoAddresses()
{
    ConfigureBench b;
    twoSigns(b, 2);
    b.controls.texts.insert(temperatureBox(2), u"-5"_qs);
    b.sign.setCommandReply("01", "FT", FakeSign::framedReply("T", "+068"));
    PacketClock clock(b);
    send(b, Command::Temperature, 2);

    QCOMPARE(b.status(), ConfigureBench::transcript(
                             "Set Temperature", {"Address 01 temperature set to -005 degrees.",
                                                 responseLine("01", temperatureIs("+068")),
                                                 "Address 02 temperature set to -005 degrees.",
                                                 responseLine("02", temperatureIs("-005")), "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 ET-005", "01 FT", "02 ET-005", "02 FT"}));
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 500, QByteArray::number(writeToRead).constData());
}

// A reading below -118 is a missing probe: the note stands on the line right after the
// temperature, and the next line after an empty one.
void tst_TemperatureWrites::noProbeNote_data()
{
    QTest::addColumn<QByteArray>("reading");
    QTest::addColumn<bool>("noted");
    QTest::newRow("-119") << QByteArray("-119") << true;
    QTest::newRow("-118 is a reading") << QByteArray("-118") << false;
    QTest::newRow("-500, below the band") << QByteArray("-500") << true;
    QTest::newRow("+075") << QByteArray("+075") << false;
    QTest::newRow("not a number") << QByteArray("-1x9") << false;
}

void tst_TemperatureWrites::noProbeNote()
{
    QFETCH(QByteArray, reading);
    QFETCH(bool, noted);

    ConfigureBench b;
    twoSigns(b);
    b.sign.setCommandReply("01", "FT", FakeSign::framedReply("T", reading));
    send(b, Command::Temperature);

    const QByteArray report = temperatureIs(reading) + (noted ? "\r\n" + kNoProbe : QByteArray());
    QCOMPARE(b.status(), ConfigureBench::transcript("Set Temperature", {written(Command::Temperature, "01"),
                                                                        responseLine("01", report),
                                                                        written(Command::Temperature, "02"),
                                                                        responseLine("02", temperatureIs("+075")),
                                                                        "Done"}));
}

void tst_TemperatureWrites::allAddressesWithoutReadBack_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("offset") << Command::Offset << QByteArray("All signs temperature offset set to -3 degrees.")
                            << QByteArray("00 ET-3");
    QTest::newRow("temperature") << Command::Temperature << QByteArray("All signs temperature set to +075 degrees.")
                                 << QByteArray("00 ET+075");
}

void tst_TemperatureWrites::allAddressesWithoutReadBack()
{
    QFETCH(Command, command);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, packet);

    ConfigureBench b;
    twoSigns(b);
    b.bench.selectAll();
    send(b, command);

    QCOMPARE(b.status(), ConfigureBench::transcript(titleOf(command),
                                                    {line, "Can not read back the broadcast to all addresses.", "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{packet});
    QCOMPARE(b.sign.registerData("02", "T"), writtenData(command));
}

// How sign 01's read-back is shown; sign 02 then reads back what was written, so the run
// has gone on.
void tst_TemperatureWrites::readBacks_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const auto replying = [](const QByteArray &reply) {
        return SignSetup([reply](FakeSign &sign) { sign.setCommandReply("01", "FT", reply); });
    };
    const QByteArray offset = FakeSign::framedReply("T", "-3");
    QTest::newRow("offset form, offset") << Command::Offset << replying(offset)
                                         << responseLine("01", "Temperature offset is -3degrees");
    QTest::newRow("offset form, temperature") << Command::Temperature << replying(offset)
                                              << unrecognizableLine("01", offset);
    const QByteArray noise = "\x06junk";
    QTest::newRow("temperature form after junk")
        << Command::Offset << replying(noise + FakeSign::framedReply("T", "+072"))
        << responseLine("01", temperatureIs("+072"));
    for (const Command command : {Command::Offset, Command::Temperature}) {
        const char *name = command == Command::Offset ? "offset" : "temperature";
        const QByteArray eleven = FakeSign::framedReply("T", "+07");
        QTest::addRow("11 from the prefix, %s", name) << command << replying(eleven) << unrecognizableLine("01", eleven);
        const QByteArray noEot = FakeSign::framedReply("T", "+072").chopped(1) + 'x';
        QTest::addRow("no EOT, %s", name) << command << replying(noEot) << unrecognizableLine("01", noEot);
        QTest::addRow("no prefix, %s", name) << command << replying(FakeSign::defaultGarbage())
                                             << unrecognizableLine("01", FakeSign::defaultGarbage());
    }
    const QByteArray error = "error\x04";
    QTest::newRow("error") << Command::Temperature << replying(error) << error;
    QTest::newRow("silent") << Command::Offset << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_TemperatureWrites::readBacks()
{
    QFETCH(Command, command);
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b);
    setup(b.sign);
    send(b, command);

    QCOMPARE(b.status(), ConfigureBench::transcript(titleOf(command),
                                                    {written(command, "01"), line, written(command, "02"),
                                                     responseLine("02", writtenReadBack(command)), "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A Stop during an address's write is seen only before the next address: that address is
// still read back (its wait cut short), then the run ends without "Done".
void tst_TemperatureWrites::stopsBeforeTheNextAddress_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("offset") << Command::Offset;
    QTest::newRow("temperature") << Command::Temperature;
}

void tst_TemperatureWrites::stopsBeforeTheNextAddress()
{
    QFETCH(Command, command);
    ConfigureBench b;
    twoSigns(b);
    pressStopAt(b, "01 ET" + writtenData(command));
    send(b, command);

    QCOMPARE(b.status(), ConfigureBench::transcript(titleOf(command), {written(command, "01"),
                                                                       "No response from address 01", kCanceled}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 ET" + writtenData(command), "01 FT"}));
    QVERIFY(!b.globals.gCancelFlag);
}

// Two counted, one listed: error 5 at the second, under each command's names, with the
// first address's reply.
void tst_TemperatureWrites::errorNamesTheCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<QString>("routine");
    QTest::newRow("offset") << Command::Offset << QByteArray("Error occurred while sending Set Temp Offset command.")
                            << u"SetTempOffset"_qs;
    QTest::newRow("temperature") << Command::Temperature
                                 << QByteArray("Error occurred while sending Heliox Temp Offset command.")
                                 << u"HelioxTempOffset"_qs;
}

void tst_TemperatureWrites::errorNamesTheCommand()
{
    QFETCH(Command, command);
    QFETCH(QByteArray, phrase);
    QFETCH(QString, routine);

    ConfigureBench b;
    twoSigns(b);
    b.bench.select("01,", 2);
    send(b, command);

    const QByteArray reply = FakeSign::framedReply("T", writtenData(command));
    QCOMPARE(b.status(), ConfigureBench::transcript(titleOf(command),
                                                    {written(command, "01"), responseLine("01", writtenReadBack(command)),
                                                     phrase, unrecognizableLine("01", reply)}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, u"The software was unable to determine what was returned from the sign.\r\n\r\n"
                                 "Generated in: frmConfigure, "_qs
                                     + routine + u" function"_qs);
}

QTEST_GUILESS_MAIN(tst_TemperatureWrites)
#include "tst_TemperatureWrites.moc"
