#include "ReadBench.h"

#include "diagnostics/read/SubDeviceRelay.h"

using namespace diagnostics;
using fixtures::FakeSign;

class tst_SubDeviceRelay : public QObject {
    Q_OBJECT
private slots:
    void turboField_data();
    void turboField();
    void relayedAnswers_data();
    void relayedAnswers();
};

void tst_SubDeviceRelay::turboField_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("1") << QStringLiteral("01") << QByteArray("01");
    QTest::newRow("without its zero") << QStringLiteral("1") << QByteArray("01");
    QTest::newRow("9") << QStringLiteral("09") << QByteArray("09");
    QTest::newRow("10") << QStringLiteral("10") << QByteArray("0A");
    QTest::newRow("15") << QStringLiteral("15") << QByteArray("0F");
    QTest::newRow("16") << QStringLiteral("16") << QByteArray("10");
    QTest::newRow("18 is not 18") << QStringLiteral("18") << QByteArray("12");
    QTest::newRow("leading blank") << QStringLiteral(" 7") << QByteArray("07");
    QTest::newRow("empty") << QString() << QByteArray("00");
    QTest::newRow("three digits") << QStringLiteral("256") << QByteArray("100");
}

void tst_SubDeviceRelay::turboField()
{
    QFETCH(QString, combo);
    QFETCH(QByteArray, field);
    QCOMPARE(TurboField(combo), field);
}

// The firmware answer of turbo adapter 0A, channel 03, behind sign 01: prefix, 8 characters
// and EOT, nothing more.
void tst_SubDeviceRelay::relayedAnswers_data()
{
    QTest::addColumn<QByteArray>("body");  // answered + EOT
    QTest::addColumn<QByteArray>("reply"); // or this reply as it stands
    QTest::addColumn<QByteArray>("lines");

    const QByteArray accepted = ResultLines::responseFrom("01") + "12345678\r\n";
    const QByteArray framed = FakeSign::framedReply("v", "12345678");
    QTest::newRow("accepted") << QByteArray("Ev12345678") << QByteArray() << accepted;
    QTest::newRow("junk before the prefix") << QByteArray("\x06xEv12345678") << QByteArray() << accepted;
    QTest::newRow("ETX and checksum: five too long")
        << QByteArray() << framed << ResultLines::unrecognizable("01", framed);
    QTest::newRow("one short") << QByteArray("Ev1234567") << QByteArray()
                               << ResultLines::unrecognizable("01", "Ev1234567\x04");
    QTest::newRow("no EOT") << QByteArray() << QByteArray("Ev12345678X")
                            << ResultLines::unrecognizable("01", "Ev12345678X");
    QTest::newRow("EV is not Ev") << QByteArray() << QByteArray("EV12345678\x04")
                                  << "Error occurred while sending Relayed Read command."
                                         + ResultLines::unrecognizable("01", "EV12345678\x04");
}

void tst_SubDeviceRelay::relayedAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);

    ReadBench bench;
    bench.useSerial();
    const QByteArray command = RelayCommand(RelayDevice::TurboAdapter, "0A03", "Fv");
    if (reply.isEmpty())
        bench.sign.setRelayAnswer("01", "G0A03", "Fv", body);
    else
        bench.sign.setCommandReply("01", command, reply);
    const ReadRow row{
        .heading = "Relayed Read",
        .command = command,
        .reply = RelayedAnswer("Ev", 8),
        .decoder = [](const QByteArray &got) { return got.mid(got.indexOf("Ev") + 2, 8) + "\r\n"; },
        .routineName = QStringLiteral("RelayedRead"),
        .commandName = "Relayed Read",
    };

    bench.run(row);

    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().command(), QByteArray("EU7G0A03Fv"));
    QCOMPARE(bench.afterHeading(row), lines);
}

QTEST_GUILESS_MAIN(tst_SubDeviceRelay)
#include "tst_SubDeviceRelay.moc"
