#include "diagnostics/actions/BroadcastPackets.h"

#include <QTest>

using namespace diagnostics;
using namespace diagnostics::broadcast;

class tst_BroadcastPackets : public QObject {
    Q_OBJECT
private slots:
    void packets_data();
    void packets();
    void continuousText_data();
    void continuousText();
    void markers_data();
    void markers();
};

void tst_BroadcastPackets::packets_data()
{
    QTest::addColumn<QByteArray>("typeCode");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QByteArray>("textPacket");
    const QByteArray nuls(5, '\0');
    QTest::newRow("every sign, every type")
        << QByteArray("Z") << QByteArray("00") << QByteArray("Connection Test")
        << nuls + "\x01Z00\x02" "E$AAU0100FF00\x04"
        << nuls + "\x01Z00\x02" "AA\x1B" "0bConnection Test\x04";
    QTest::newRow("one address, the type chosen, the address appended")
        << QByteArray("1") << QByteArray("1A") << SelectedAddressText("Sign address is ", "1A")
        << nuls + "\x01" "11A\x02" "E$AAU0100FF00\x04"
        << nuls + "\x01" "11A\x02" "AA\x1B" "0bSign address is  1A\x04";
    QTest::newRow("an empty text") << QByteArray("Z") << QByteArray("05") << QByteArray()
                                   << nuls + "\x01Z05\x02" "E$AAU0100FF00\x04" << nuls + "\x01Z05\x02" "AA\x1B" "0b\x04";
}

void tst_BroadcastPackets::packets()
{
    QFETCH(QByteArray, typeCode);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, memory);
    QFETCH(QByteArray, textPacket);
    QCOMPARE(MemoryConfigurationPacket(typeCode, address), memory);
    QCOMPARE(TextPacket(typeCode, address, text), textPacket);
}

void tst_BroadcastPackets::continuousText_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("pass");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("number first") << QByteArray("Message %n for address %a") << 1 << QByteArray("01")
                                  << QByteArray("Message 1 for address 01");
    QTest::newRow("address first") << QByteArray("At %a: pass %n.") << 12 << QByteArray("FE")
                                   << QByteArray("At FE: pass 12.");
    QTest::newRow("capitals") << QByteArray("%N/%A") << 3 << QByteArray("0A") << QByteArray("3/0A");
    QTest::newRow("only the first of each") << QByteArray("%n%n %a%A") << 32767 << QByteArray("02")
                                            << QByteArray("32767%n 02%A");
    QTest::newRow("side by side") << QByteArray("%a%n") << 7 << QByteArray("10") << QByteArray("107");
}

void tst_BroadcastPackets::continuousText()
{
    QFETCH(QByteArray, message);
    QFETCH(int, pass);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, text);
    QCOMPARE(ContinuousText(message, qint16(pass), address), text);
}

void tst_BroadcastPackets::markers_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("both");
    QTest::newRow("both") << QByteArray("Message %n for address %a") << true;
    QTest::newRow("capitals") << QByteArray("%A%N") << true;
    QTest::newRow("no address") << QByteArray("Message %n") << false;
    QTest::newRow("no number") << QByteArray("%a") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_BroadcastPackets::markers()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, both);
    QCOMPARE(HasContinuousMarkers(message), both);
}

QTEST_GUILESS_MAIN(tst_BroadcastPackets)
#include "tst_BroadcastPackets.moc"
