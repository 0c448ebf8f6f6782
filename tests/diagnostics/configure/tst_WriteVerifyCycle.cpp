#include "ConfigureBench.h"

#include "diagnostics/configure/TimeFormatWrite.h"
#include "diagnostics/configure/WriteVerifyCycle.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString TimeFormat = ControlName("cboTimeFormat");
const QByteArray Standard = "Standard AM/PM ";
const QByteArray Military = "24-hour (military)";

// Signs 01 and 02 holding the true military format, both selected, "Standard AM/PM " chosen.
void twoSigns(ConfigureBench &b)
{
    b.sign.setRegister("01", "'", "T");
    b.sign.setRegister("02", "'", "T");
    b.bench.select("01,02,", 2);
    b.controls.choose(TimeFormat, 0, QString::fromLatin1(Standard));
}

QByteArray written(const QByteArray &address, const QByteArray &shown)
{
    return "Address " + address + " time format set to " + shown;
}

QByteArray response(const QByteArray &address, const QByteArray &lines)
{
    return "Response From Address " + address + ":\r\n" + lines;
}

const QByteArray Canceled = "Set Time Format Command Canceled";

} // namespace

class tst_WriteVerifyCycle : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void judgeCountsFromThePrefix_data();
    void judgeCountsFromThePrefix();
    void allAddressesWritesOnceWithoutReadBack();
    void noAddressesCounted();
    void countLargerThanTheList();
    void stops_data();
    void stops();
    void refusedInputSendsNothing();
    void missingLinks_data();
    void missingLinks();
};

// What sign 01's answer to the read-back gives, and that the run goes on to 02 after it.
void tst_WriteVerifyCycle::verdicts_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: the sign answers from its register
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("line");

    const QByteArray framedS = FakeSign::framedReply("'", "S");
    QTest::newRow("written value read back") << QByteArray() << false
                                             << response("01", "Time Format is Standard AM/PM");
    QTest::newRow("another letter")
        << FakeSign::framedReply("'", "M") << false
        << response("01", "Time Format is 24-hour (military) - it should have been set to Standard AM/PM ");
    QTest::newRow("an unknown letter") << FakeSign::framedReply("'", "s") << false
                                       << response("01", "Time Format is  - it should have been set to " + Standard);
    QTest::newRow("noise before the prefix") << "\x06\x15junk" + framedS << false
                                             << response("01", "Time Format is Standard AM/PM");
    QTest::newRow("a character after the EOT")
        << framedS + 'x' << false << "Unrecognizable response  from address 01\r\nResponse: E'S[03]"
                                          + framedS.mid(4, 4) + "[04]x";
    QTest::newRow("no EOT") << framedS.chopped(1) << false
                            << "Unrecognizable response  from address 01\r\nResponse: E'S[03]" + framedS.mid(4, 4);
    QTest::newRow("no prefix") << QByteArray("\x15\x04") << false
                               << QByteArray("Unrecognizable response  from address 01\r\nResponse: [15][04]");
    QTest::newRow("one character short") << "E'" + framedS.mid(3) << false
                                         << "Unrecognizable response  from address 01\r\nResponse: E'[03]"
                                                + framedS.mid(4, 4) + "[04]";
    QTest::newRow("lower-case error shown as it came") << QByteArray("E'error\x04") << false
                                                       << QByteArray("E'error\x04");
    QTest::newRow("upper-case Error is no failure")
        << QByteArray("Error\x04") << false << QByteArray("Unrecognizable response  from address 01\r\nResponse: Error[04]");
    QTest::newRow("silent") << QByteArray() << true << QByteArray("No response from address 01");
}

void tst_WriteVerifyCycle::verdicts()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, silent);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b);
    if (!reply.isEmpty())
        b.sign.setCommandReply("01", "F'", reply);
    if (silent)
        b.sign.staySilent("01");
    b.run(SetTimeFormat);

    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format",
                                                    {written("01", Standard), line, written("02", Standard),
                                                     response("02", "Time Format is Standard AM/PM"), "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E'S", "01 F'", "02 E'S", "02 F'"}));
    QCOMPARE(b.sign.registerData("02", "'"), QByteArray("S"));
    QVERIFY(!b.globals.gCancelFlag);
}

void tst_WriteVerifyCycle::judgeCountsFromThePrefix_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("prefixAt");
    QTest::newRow("exact") << QByteArray("E'S\x03" "0000\x04") << false << int(ReplyVerdict::Valid) << 0;
    QTest::newRow("the first prefix counts") << QByteArray("E'E'S\x03" "000\x04") << false
                                             << int(ReplyVerdict::Unrecognizable) << 0;
    QTest::newRow("EOT anywhere") << QByteArray("xE'\x04S\x03" "0000") << false << int(ReplyVerdict::Valid) << 1;
    QTest::newRow("failure text") << QByteArray("error occurred while sending serially command.") << true
                                  << int(ReplyVerdict::Failure) << -1;
    QTest::newRow("empty") << QByteArray() << false << int(ReplyVerdict::Empty) << -1;
}

void tst_WriteVerifyCycle::judgeCountsFromThePrefix()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, failed);
    QFETCH(int, verdict);
    QFETCH(int, prefixAt);
    qsizetype at = -2;
    QCOMPARE(int(JudgeReply(reply, failed, "E'", 9, at)), verdict);
    QCOMPARE(at, qsizetype(prefixAt));
}

void tst_WriteVerifyCycle::allAddressesWritesOnceWithoutReadBack()
{
    ConfigureBench b;
    twoSigns(b);
    b.bench.selectAll();
    b.controls.choose(TimeFormat, 1, QString::fromLatin1(Military));
    b.run(SetTimeFormat);

    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format",
                                                    {"All signs time format set to " + Military,
                                                     "Can not read back the broadcast to all addresses.", "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{"00 E'M"});
    QCOMPARE(b.sign.registerData("01", "'"), QByteArray("M"));
    QCOMPARE(b.sign.registerData("02", "'"), QByteArray("M"));
}

void tst_WriteVerifyCycle::noAddressesCounted()
{
    ConfigureBench b;
    twoSigns(b);
    b.globals.gNumberOfAdrs = 0;
    b.run(SetTimeFormat);
    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format", {"Done"}));
    QVERIFY(b.sent().isEmpty());
}

// Three counted, two listed: both are handled, then the missing third is error 5, reported
// with the reply of the last address.
void tst_WriteVerifyCycle::countLargerThanTheList()
{
    ConfigureBench b;
    twoSigns(b);
    b.globals.gNumberOfAdrs = 3;
    b.run(SetTimeFormat);

    const QByteArray reply02 = FakeSign::framedReply("'", "S");
    QCOMPARE(b.status(),
             ConfigureBench::transcript(
                 "Set Time Format",
                 {written("01", Standard), response("01", "Time Format is Standard AM/PM"), written("02", Standard),
                  response("02", "Time Format is Standard AM/PM"),
                  "Error occurred while sending Set Time Format command.",
                  "Unrecognizable response  from address 02\r\nResponse: E'S[03]" + reply02.mid(4, 4) + "[04]"}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("The software was unable to determine what was returned from the "
                                                "sign.\r\n\r\nGenerated in: frmConfigure, SetTimeFormat function"));
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
}

// Where a Stop falls decides what it ends: during a write, the read-back of that address is
// not sent; during a reply wait, that address gets its line and the next one ends the run.
void tst_WriteVerifyCycle::stops_data()
{
    QTest::addColumn<QByteArray>("stopAt"); // the packet during whose exchange Stop is pressed
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<bool>("flagAfter");

    QTest::newRow("during the first write")
        << QByteArray("01 E'S") << QByteArrayList{written("01", Standard), Canceled} << QByteArrayList{"01 E'S"}
        << false;
    QTest::newRow("during the first reply wait")
        << QByteArray("01 F'") << QByteArrayList{written("01", Standard), "No response from address 01", Canceled}
        << QByteArrayList{"01 E'S", "01 F'"} << false;
    QTest::newRow("during the last reply wait")
        << QByteArray("02 F'")
        << QByteArrayList{written("01", Standard), response("01", "Time Format is Standard AM/PM"),
                          written("02", Standard), "No response from address 02", "Done"}
        << QByteArrayList{"01 E'S", "01 F'", "02 E'S", "02 F'"} << true;
}

void tst_WriteVerifyCycle::stops()
{
    QFETCH(QByteArray, stopAt);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, sent);
    QFETCH(bool, flagAfter);

    ConfigureBench b;
    twoSigns(b);
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&](const fixtures::ReceivedPacket &packet) {
        if (packet.address + ' ' + packet.command() != stopAt)
            return;
        b.globals.gCancelFlag = true;
        b.sign.staySilent(packet.address); // the stopped wait sees nothing come
    });
    b.run(SetTimeFormat);

    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format", lines));
    QCOMPARE(b.sent(), sent);
    QCOMPARE(b.globals.gCancelFlag, flagAfter);
}

void tst_WriteVerifyCycle::refusedInputSendsNothing()
{
    ConfigureBench b;
    twoSigns(b);
    b.controls.choose(TimeFormat, -1, QString());
    b.run(SetTimeFormat);

    QVERIFY(b.status().isEmpty());
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(b.controls.focused, TimeFormat);
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Please select a time format."));
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// A link that is not there ends the command after the heading with its line.
void tst_WriteVerifyCycle::missingLinks_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("box");
    QTest::newRow("modem not dialled") << QStringLiteral("modem") << QByteArray("Modem not connected")
                                       << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no network connection") << QStringLiteral("tcp") << QByteArray("No TCPIP connection")
                                           << QStringLiteral("You do not have a TCPIP connection.");
    QTest::newRow("serial port that does not open") << QStringLiteral("serial") << QByteArray("Com Port error")
                                                    << QString();
}

void tst_WriteVerifyCycle::missingLinks()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, line);
    QFETCH(QString, box);

    ConfigureBench b;
    twoSigns(b);
    b.missingLink(route);
    b.run(SetTimeFormat);

    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format", {line}));
    QVERIFY(b.sent().isEmpty());
    if (!box.isEmpty())
        QCOMPARE(b.bench.services.prompter.messages.last().text, box);
}

QTEST_MAIN(tst_WriteVerifyCycle)
#include "tst_WriteVerifyCycle.moc"
