#include "diagnostics/actions/LampTestPackets.h"

#include <QTest>

using namespace diagnostics;

Q_DECLARE_METATYPE(diagnostics::LampTestRequest)
Q_DECLARE_METATYPE(diagnostics::LampTestSignType)

namespace {

QByteArray header(const char *typeCode, const char *address)
{
    return QByteArray(5, '\0') + '\x01' + typeCode + address + '\x02';
}

QByteArray times(const QByteArray &text, int count)
{
    return text.repeated(count);
}

LampTestRequest requestOf(LampTestSignType type, LampTestColour colour, const char *rows, const char *columns,
                          QList<QByteArray> rgb = {"128", "128", "128"})
{
    return {type, colour, rows, columns, rgb[0], rgb[1], rgb[2]};
}

const QByteArray Q = "\"";
// The set-up packet of the RGB signs, up to its size fields.
QByteArray rgbSetUp(const char *address, const char *size)
{
    return "]!Z" + QByteArray(address) + "]" + Q + "E>]#]" + Q + "E@150]#]" + Q + "E/FEFE]#]" + Q
        + "E$AAU000AFF00BAL0027FF00]#]" + Q + "E800000001 L" + size + "080000]#]" + Q + "E2BA1]$";
}

} // namespace

class tst_LampTestPackets : public QObject {
    Q_OBJECT
private slots:
    void packets_data();
    void packets();
    void closingText_data();
    void closingText();
};

void tst_LampTestPackets::packets_data()
{
    QTest::addColumn<QByteArray>("typeCode");
    QTest::addColumn<LampTestRequest>("request");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("all signs, green, 24 x 120, all addresses")
        << QByteArray("Z") << requestOf(LampTestSignType::AllSigns, LampTestColour::Green, "24", "120")
        << QByteArray("00")
        << QList<QByteArray>{header("Z", "00") + "E$AAU0100FF00ADL18782000\x04",
                             header("Z", "00") + "IA1878" + times(QByteArray(120, '2') + '\r', 24) + '\x04',
                             header("Z", "00") + "AA\x1B b\x14" "A\x04"};
    QTest::newRow("all signs, red, 8 x 16")
        << QByteArray("Z") << requestOf(LampTestSignType::AllSigns, LampTestColour::Red, "8", "16")
        << QByteArray("01")
        << QList<QByteArray>{header("Z", "01") + "E$AAU0100FF00ADL08101000\x04",
                             header("Z", "01") + "IA0810" + times("1111111111111111\r", 8) + '\x04',
                             header("Z", "01") + "AA\x1B b\x14" "A\x04"};
    QTest::newRow("all signs, amber, 255 x 255")
        << QByteArray("Z") << requestOf(LampTestSignType::AllSigns, LampTestColour::Amber, "255", "255")
        << QByteArray("00")
        << QList<QByteArray>{header("Z", "00") + "E$AAU0100FF00ADLFFFF2000\x04",
                             header("Z", "00") + "IAFFFF" + times(QByteArray(255, '3') + '\r', 255) + '\x04',
                             header("Z", "00") + "AA\x1B b\x14" "A\x04"};
    QTest::newRow("7100 is red whatever colour is chosen")
        << QByteArray("Z") << requestOf(LampTestSignType::Type7100, LampTestColour::Green, "128", "240")
        << QByteArray("0A")
        << QList<QByteArray>{header("Z", "0A") + "E$AAU0100FF00ADL80F01000\x04",
                             header("Z", "0A") + "IA80F0" + times(QByteArray(240, '1') + '\r', 128) + '\x04',
                             header("Z", "0A") + "AA\x1B b\x14" "A\x04"};
    QTest::newRow("8300, 24 x 120, type code Z whatever the sign type")
        << QByteArray("!") << requestOf(LampTestSignType::Type8300, LampTestColour::None, "24", "120")
        << QByteArray("00")
        << QList<QByteArray>{rgbSetUp("00", "00180078"),
                             "]!Z00]\"K00000001 00180078" + times("]177808080]-", 24) + "]$",
                             "]!Z00]\"AB];0b]?P00000001 0000]$"};
    QTest::newRow("8300, 256 columns: one full run")
        << QByteArray("Z") << requestOf(LampTestSignType::Type8300, LampTestColour::None, "2", "256", {"0", "0", "0"})
        << QByteArray("1A")
        << QList<QByteArray>{rgbSetUp("1A", "00020100"),
                             "]!Z1A]\"K00000001 00020100]1FF000000]-]1FF000000]-]$",
                             "]!Z1A]\"AB];0b]?P00000001 0000]$"};
    QTest::newRow("8300, 257 columns: a run of one pixel more")
        << QByteArray("Z") << requestOf(LampTestSignType::Type8300, LampTestColour::None, "1", "257", {"0", "0", "0"})
        << QByteArray("01")
        << QList<QByteArray>{rgbSetUp("01", "00010101"),
                             "]!Z01]\"K00000001 00010101]1FF000000]100000000]-]$",
                             "]!Z01]\"AB];0b]?P00000001 0000]$"};
    QTest::newRow("8300, 128 x 288")
        << QByteArray("Z") << requestOf(LampTestSignType::Type8300, LampTestColour::None, "128", "288", {"255", "0", "16"})
        << QByteArray("01")
        << QList<QByteArray>{rgbSetUp("01", "00800120"),
                             "]!Z01]\"K00000001 00800120" + times("]1FFFF0010]11FFF0010]-", 128) + "]$",
                             "]!Z01]\"AB];0b]?P00000001 0000]$"};
}

void tst_LampTestPackets::packets()
{
    QFETCH(QByteArray, typeCode);
    QFETCH(LampTestRequest, request);
    QFETCH(QByteArray, address);
    QFETCH(QList<QByteArray>, expected);
    const QList<QByteArray> packets = LampTestPackets(request, BuildLampTestRows(request), typeCode, address);
    QCOMPARE(packets.size(), expected.size());
    for (qsizetype k = 0; k < packets.size(); ++k)
        QCOMPARE(packets[k], expected[k]);
}

void tst_LampTestPackets::closingText_data()
{
    QTest::addColumn<LampTestSignType>("type");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("all signs: text file A") << LampTestSignType::AllSigns
                                            << header("!", "01") + "AA\x1B bLamp Test Complete\x04";
    QTest::newRow("7100: text file A") << LampTestSignType::Type7100 << header("!", "01") + "AA\x1B bLamp Test Complete\x04";
    QTest::newRow("8300: text file B, plain form") << LampTestSignType::Type8300
                                                   << header("!", "01") + "AB\x1B bLamp Test Complete\x04";
}

void tst_LampTestPackets::closingText()
{
    QFETCH(LampTestSignType, type);
    QFETCH(QByteArray, expected);
    QCOMPARE(LampTestDonePacket(type, "!", "01"), expected);
}

QTEST_GUILESS_MAIN(tst_LampTestPackets)
#include "tst_LampTestPackets.moc"
