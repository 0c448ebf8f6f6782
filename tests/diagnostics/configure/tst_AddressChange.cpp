#include "ConfigureBench.h"
#include "ShownTexts.h"

#include "diagnostics/configure/AddressChange.h"
#include "diagnostics/link/DiagnosticsSettings.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString CurrentFirst = ControlName("cboCrntAdrsFirstDigit");
const QString CurrentSecond = ControlName("cboCrntAdrsSecondDigit");
const QString DesiredFirst = ControlName("cboDesiredAdrsFirstDigit");
const QString DesiredSecond = ControlName("cboDesiredAdrsScndDigit");

const QString PhotocellNote = QStringLiteral(
    "If you have an Korvella Tintara, Korvella Wexmoor, or Korvella Kelvane sign with a photocell connected, you "
    "will need to set it's address to match your sign.  Click OK to proceed with the address change or Cancel to "
    "not change your signs address.");
const QString AddQuestion = QStringLiteral("Would you like to add the new address to the address list?");

const QByteArray Changed = "Address 01 changed to 05";
const QByteArray ErrorPhrase = "Error occurred while sending Change Address command.";

// Sign 01, a Korvella 8100 without serial errors, selected alone; "01" to become "05".
void signToMove(ConfigureBench &b)
{
    b.sign.setRegister("01", "-", "v01@");
    b.sign.setRegister("01", "7", "01");
    b.controls.texts.insert(CurrentFirst, QStringLiteral("0"));
    b.controls.texts.insert(CurrentSecond, QStringLiteral("1"));
    b.controls.texts.insert(DesiredFirst, QStringLiteral("0"));
    b.controls.texts.insert(DesiredSecond, QStringLiteral("5"));
}

// The report as a status line: the sentence's own closing CR LF is the line's.
QByteArray response(const QByteArray &sentence)
{
    return "Response From Address 05:\r\n" + sentence;
}

const QByteArray Moved = response("The Korvella 8100 at address 05 has NO serial error");

QString stored(ConfigureBench &b, const QString &key)
{
    return settings::Read(b.context.settings, settings::section::AppSettings, key);
}

} // namespace

class tst_AddressChange : public QObject {
    Q_OBJECT
private slots:
    void refusedInputs_data();
    void refusedInputs();
    void cancelAtThePhotocellNote();
    void addingToTheList_data();
    void addingToTheList();
    void verdicts_data();
    void verdicts();
    void recordCutBeforeItsStatus();
    void fullCountIsNotStored();
    void portThatDoesNotOpen();
    void stopDuringTheWrite();
};

// The current address is checked whole before the desired one; "00" would reach every sign.
void tst_AddressChange::refusedInputs_data()
{
    QTest::addColumn<QByteArrayList>("digits"); // current first, second, desired first, second
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString current = QStringLiteral("You must enter a Current address.");
    const QString desired = QStringLiteral("You must enter a Desired address.");
    const QString currentAll = QStringLiteral("The current address can not be 00: 00 reaches every sign.");
    const QString desiredAll = QStringLiteral("The desired address can not be 00: 00 reaches every sign.");

    QTest::newRow("nothing chosen") << QByteArrayList{"", "", "", ""} << current << CurrentFirst;
    QTest::newRow("current second digit missing") << QByteArrayList{"0", "", "0", "5"} << current << CurrentSecond;
    QTest::newRow("current first digit missing") << QByteArrayList{"", "1", "0", "5"} << current << CurrentFirst;
    QTest::newRow("desired missing") << QByteArrayList{"0", "1", "", ""} << desired << DesiredFirst;
    QTest::newRow("desired second digit missing") << QByteArrayList{"0", "1", "0", ""} << desired << DesiredSecond;
    QTest::newRow("current 00") << QByteArrayList{"0", "0", "0", "5"} << currentAll << CurrentFirst;
    QTest::newRow("current 00 before a missing desired") << QByteArrayList{"0", "0", "", ""} << currentAll
                                                         << CurrentFirst;
    QTest::newRow("desired 00") << QByteArrayList{"0", "1", "0", "0"} << desiredAll << DesiredFirst;
}

void tst_AddressChange::refusedInputs()
{
    QFETCH(QByteArrayList, digits);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    signToMove(b);
    const QString lists[] = {CurrentFirst, CurrentSecond, DesiredFirst, DesiredSecond};
    for (int i = 0; i < 4; ++i)
        b.controls.texts.insert(lists[i], QString::fromLatin1(digits[i]));
    b.run(ChangeAddress);

    QVERIFY(b.status().isEmpty());
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(b.controls.focused, focus);
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

void tst_AddressChange::cancelAtThePhotocellNote()
{
    ConfigureBench b;
    signToMove(b);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Cancel);
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::lines({"Change address canceled"}));
    QVERIFY(b.sent().isEmpty());
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, PhotocellNote);
    QCOMPARE(shown.first().buttons, Prompter::Buttons::OkCancel);
    QCOMPARE(shown.first().icon, Prompter::Icon::None);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// The sign is moved and reports from its new address; Yes adds that address to the list.
void tst_AddressChange::addingToTheList_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("storedList");
    QTest::addColumn<QString>("storedCount");
    QTest::newRow("yes") << true << QByteArray("01,05,") << 2 << QStringLiteral("01,05,") << QStringLiteral("2");
    QTest::newRow("no") << false << QByteArray("01,") << 1 << QString() << QString();
}

void tst_AddressChange::addingToTheList()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, list);
    QFETCH(int, count);
    QFETCH(QString, storedList);
    QFETCH(QString, storedCount);

    ConfigureBench b;
    signToMove(b);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Ok);
    b.bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address", {Changed, Moved, "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E705", "05 F-"}));
    QCOMPARE(b.sign.registerData("05", "7"), QByteArray("05"));
    QCOMPARE(shownTexts(b), (QStringList{PhotocellNote, AddQuestion}));
    const auto &question = b.bench.services.prompter.messages.last();
    QCOMPARE(question.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(question.icon, Prompter::Icon::None);
    QCOMPARE(question.title, QStringLiteral("Diagnostics"));

    QCOMPARE(b.context.addresses.text, list);
    QCOMPARE(int(b.globals.gNumberOfAdrs), count);
    QCOMPARE(stored(b, settings::key::AdrsList), storedList);
    QCOMPARE(stored(b, settings::key::NumberOfAdrs), storedCount);
}

// What the moved sign's answer to "F-" gives between the write's line and "Done".
void tst_AddressChange::verdicts_data()
{
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("asked"); // the question to add the address came

    const QByteArray unrecognizable = "Unrecognizable response  from address 05\r\nResponse: ";
    QTest::newRow("silent") << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); })
                            << QByteArray("No response from address 05") << false;
    QTest::newRow("lower-case error shown as it came")
        << BenchSetup([](ReadBench &b) { b.sign.answerWithText("01", "error"); })
        << FakeSign::framedReply("-", "error") << false;
    QTest::newRow("no E-") << BenchSetup([](ReadBench &b) { b.sign.answerGarbage("01"); })
                           << unrecognizable + "#%&?garbage[7F][04]" << false;
    QTest::newRow("E- without EOT")
        << BenchSetup([](ReadBench &b) { b.sign.setCommandReply("01", "F-", "E-v05@\x03" "1234"); })
        << unrecognizable + "E-v05@[03]1234" << false;
    QTest::newRow("error bits, one line each")
        << BenchSetup([](ReadBench &b) { b.sign.setRegister("01", "-", "v01#"); })
        << response("The Korvella 8100 at address 05 has Parity error (not even parity)\r\n"
                    "Bit framing error (incorrect baud rate)\r\n"
                    "Illegal Command Code, File Label, illegal read or write Spcial Functions\r\n")
        << true;
    QTest::newRow("neither error nor no-error bit")
        << BenchSetup([](ReadBench &b) { b.sign.setRegister("01", "-", "v01\x80"); })
        << response("The Korvella 8100 at address 05 has ") << true;
    QTest::newRow("type code no sign has")
        << BenchSetup([](ReadBench &b) { b.sign.setRegister("01", "-", "Z01@"); })
        << response("The Unknown sign type (Z) at address 05 has NO serial error") << true;
    QTest::newRow("another address named")
        << BenchSetup([](ReadBench &b) { b.sign.setCommandReply("01", "F-", FakeSign::framedReply("-", "107@")); })
        << response("The One-line sign at address 07 has NO serial error") << true;
    QTest::newRow("noise before the record")
        << BenchSetup([](ReadBench &b) {
               FakeSign::Answering answering;
               answering.prefix = "\x06junk";
               b.sign.setAnswering("01", answering);
           })
        << Moved << true;
}

void tst_AddressChange::verdicts()
{
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(bool, asked);

    ConfigureBench b;
    signToMove(b);
    setup(b.bench);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Ok);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address", {Changed, lines, "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 E705", "05 F-"}));
    QCOMPARE(shownTexts(b).contains(AddQuestion), asked);
    QCOMPARE(b.context.addresses.text, QByteArray("01,"));
}

// "E-" and an EOT, but the answer ends before the status character: error 5, and the answer
// shown as unrecognizable.
void tst_AddressChange::recordCutBeforeItsStatus()
{
    ConfigureBench b;
    signToMove(b);
    b.sign.setCommandReply("01", "F-", "E-v0\x04");
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address",
                                                    {Changed, "Response From Address 05:", ErrorPhrase,
                                                     "Unrecognizable response  from address 05\r\nResponse: E-v0[04]"}));
    QCOMPARE(shownTexts(b),
             (QStringList{PhotocellNote, QStringLiteral("The software was unable to determine what was returned from "
                                                        "the sign.\r\n\r\nGenerated in: frmConfigure, ChangeAddress "
                                                        "function")}));
    QCOMPARE(b.bench.services.prompter.messages.last().icon, Prompter::Icon::Information);
}

// A count that can not grow is an overflow: nothing of the list changes and nothing is stored.
void tst_AddressChange::fullCountIsNotStored()
{
    ConfigureBench b;
    signToMove(b);
    b.globals.gNumberOfAdrs = 32767;
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Ok);
    b.bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);
    b.run(ChangeAddress);

    const QByteArray reply = FakeSign::framedReply("-", "v05@");
    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address",
                                                    {Changed, Moved, ErrorPhrase,
                                                     "Unrecognizable response  from address 05\r\nResponse: E-v05@[03]"
                                                         + reply.mid(7, 4) + "[04]"}));
    const auto &box = b.bench.services.prompter.messages.last();
    QCOMPARE(box.text, QStringLiteral("6\r\nOverflow\r\n\r\nGenerated in: frmConfigure, ChangeAddress function"));
    QCOMPARE(box.icon, Prompter::Icon::Exclamation);
    QCOMPARE(int(b.globals.gNumberOfAdrs), 32767);
    QCOMPARE(b.context.addresses.text, QByteArray("01,"));
    QVERIFY(stored(b, settings::key::AdrsList).isEmpty());
    QVERIFY(stored(b, settings::key::NumberOfAdrs).isEmpty());
}

void tst_AddressChange::portThatDoesNotOpen()
{
    ConfigureBench b;
    signToMove(b);
    b.missingLink(QStringLiteral("serial"));
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address", {"Com Port error"}));
    QVERIFY(b.sent().isEmpty());
}

// A Stop taken while the write goes out is found after the pause: the query is not sent.
void tst_AddressChange::stopDuringTheWrite()
{
    ConfigureBench b;
    signToMove(b);
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&](const fixtures::ReceivedPacket &packet) {
        if (packet.command().startsWith("E7"))
            b.globals.gCancelFlag = true;
    });
    b.run(ChangeAddress);

    QCOMPARE(b.status(), ConfigureBench::transcript("Change Address", {Changed, "Change Address Command Canceled"}));
    QCOMPARE(b.sent(), QByteArrayList{"01 E705"});
    QVERIFY(!b.globals.gCancelFlag);
}

QTEST_MAIN(tst_AddressChange)
#include "tst_AddressChange.moc"
