#include "ConfigureBench.h"

#include "diagnostics/configure/RunFileTimeClear.h"

#include <functional>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray kTitle = "Clear File Run Time";
const QByteArray kClear = "E:0999999999999999999999999";

// The count, the internal status, one entry (label, start day, month, year and time, end
// day, month, year and time: 25 characters) and the query status.
const QByteArray oneEntry = "01 00 " "C" "05" "06" "2026" "2215" "06" "06" "2026" "0745" ";05";

QByteArray cleared(const char *address)
{
    return "Address " + QByteArray(address) + " file run time cleared.";
}

QByteArray emptyTable(const char *address)
{
    return "Response From Address " + QByteArray(address) + ":\r\nRun File Times: NONE";
}

// Signs 01 and 02, each holding an entry.
void holdEntries(ConfigureBench &b)
{
    b.bench.select("01,02,", 2);
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, ":", oneEntry);
}

using SignSetup = std::function<void(FakeSign &)>;

SignSetup answering(const FakeSign::Answering &how)
{
    return [how](FakeSign &sign) { sign.setAnswering("01", how); };
}
SignSetup answersWith(const QByteArray &reply)
{
    FakeSign::Answering how;
    how.replaceWith = reply;
    return answering(how);
}

} // namespace

Q_DECLARE_METATYPE(SignSetup)

class tst_RunFileTimeClear : public QObject {
    Q_OBJECT
private slots:
    void allAddresses();
    void readBack_data();
    void readBack();
    void stopDuringTheWriteStillReadsBack();
    void errorNamesTheCommand();
};

void tst_RunFileTimeClear::allAddresses()
{
    ConfigureBench b;
    holdEntries(b);
    b.bench.selectAll();

    b.run(ClearFileRunTime);

    QCOMPARE(b.sent(), QByteArrayList{"00 " + kClear});
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {"All signs file run time cleared.",
                                                             "Can not read back the broadcast to all addresses.",
                                                             "Done"}));
}

// How sign 01's read-back is shown; sign 02 is cleared and answers with the empty table, so
// the run has gone on.
void tst_RunFileTimeClear::readBack_data()
{
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("cleared") << SignSetup([](FakeSign &) {}) << emptyTable("01");
    FakeSign::Answering junkFirst;
    junkFirst.prefix = "\x06";
    QTest::newRow("cleared, junk before the prefix") << answering(junkFirst) << emptyTable("01");

    FakeSign::Answering kept;
    kept.dataInstead = oneEntry;
    QTest::newRow("entry kept") << answering(kept)
                                << QByteArray("Response From Address 01:\r\n"
                                              "Run File Times: \r\n"
                                              "Number of run time entries: 01\r\n"
                                              "Internal Status: OK - no errors\r\n"
                                              "File Label: C\r\n"
                                              "Start: 06/05/2026 at 10:15 PM\r\n"
                                              "End: 06/06/2026 at 7:45 AM\r\n"
                                              "Query Status: Locked - attemped to access a locked file\r\n");
    // "E:", ETX, the checksum 0084, EOT and one more character: not the empty table's length.
    QTest::newRow("one character after the EOT") << answersWith("E:\x03" "0084\x04x")
                                                 << QByteArray("Response From Address 01:\r\n"
                                                               "Run File Times: \r\n"
                                                               "Number of run time entries: \x03" "0\r\n"
                                                               "Internal Status: \r\n"
                                                               "Query Status: \r\n");

    QTest::newRow("no prefix") << answersWith("\x15")
                               << QByteArray("Unrecognizable response  from address 01\r\nResponse: [15]");
    QTest::newRow("no EOT") << answersWith("E:02 00 A")
                            << QByteArray("Unrecognizable response  from address 01\r\nResponse: E:02[20]00[20]A");
    QTest::newRow("holding error") << SignSetup([](FakeSign &sign) { sign.answerWithText("01"); })
                                   << FakeSign::framedReply(":", "error");
    QTest::newRow("silent") << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_RunFileTimeClear::readBack()
{
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    holdEntries(b);
    setup(b.sign);

    b.run(ClearFileRunTime);

    QCOMPARE(b.sent(), (QByteArrayList{"01 " + kClear, "01 F:0", "02 " + kClear, "02 F:0"}));
    QCOMPARE(b.status(),
             ConfigureBench::transcript(kTitle, {cleared("01"), line, cleared("02"), emptyTable("02"), "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// Stop is not looked at after the pause: the address in hand is read back all the same and
// the run ends before the next address. (Sign 01 is silent, so that its line does not depend
// on whether its answer beats the end of the wait.)
void tst_RunFileTimeClear::stopDuringTheWriteStillReadsBack()
{
    ConfigureBench b;
    holdEntries(b);
    b.sign.staySilent("01");
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.bench.link, [&b](const fixtures::ReceivedPacket &packet) {
        if (packet.command() == kClear)
            b.globals.gCancelFlag = true;
    });

    b.run(ClearFileRunTime);

    QCOMPARE(b.sent(), (QByteArrayList{"01 " + kClear, "01 F:0"}));
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {cleared("01"), "No response from address 01",
                                                             "Clear File Run Time Command Canceled"}));
    QVERIFY(!b.globals.gCancelFlag);
}

// More addresses counted than listed: error 5 at the second, under this command's names.
void tst_RunFileTimeClear::errorNamesTheCommand()
{
    ConfigureBench b;
    holdEntries(b);
    b.bench.select("01,", 2);

    b.run(ClearFileRunTime);

    QCOMPARE(b.status(), ConfigureBench::transcript(
                             kTitle, {cleared("01"), emptyTable("01"),
                                      "Error occurred while sending Clear File Run Time command.",
                                      "Unrecognizable response  from address 01\r\nResponse: E:[03]0084[04]"}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, ClearFileRunTime function")));
}

QTEST_GUILESS_MAIN(tst_RunFileTimeClear)
#include "tst_RunFileTimeClear.moc"
