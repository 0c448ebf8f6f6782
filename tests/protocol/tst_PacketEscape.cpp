#include "protocol/PacketEscape.h"

#include <QTest>

#include <algorithm>

using namespace protocol;

Q_DECLARE_METATYPE(protocol::PacketForm)

namespace {

QByteArray allByteValues()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

} // namespace

class tst_PacketEscape : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void roundTrip_data();
    void roundTrip();
    void decodes_data();
    void decodes();
    void skipsToFirstCommand_data();
    void skipsToFirstCommand();
};

void tst_PacketEscape::escapes_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("bracket");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("NUL") << QByteArray(1, '\0') << QByteArray("] ") << QByteArray("_00");
    QTest::newRow("SOH") << QByteArray("\x01") << QByteArray("]!") << QByteArray("_01");
    QTest::newRow("STX") << QByteArray("\x02") << QByteArray("]\"") << QByteArray("_02");
    QTest::newRow("ETX") << QByteArray("\x03") << QByteArray("]#") << QByteArray("_03");
    QTest::newRow("EOT") << QByteArray("\x04") << QByteArray("]$") << QByteArray("_04");
    QTest::newRow("ACK") << QByteArray("\x06") << QByteArray("]&") << QByteArray("_06");
    QTest::newRow("0x08") << QByteArray("\x08") << QByteArray("](") << QByteArray("_08");
    QTest::newRow("ESC") << QByteArray("\x1B") << QByteArray("];") << QByteArray("_1B");
    QTest::newRow("0x1F") << QByteArray("\x1F") << QByteArray("]?") << QByteArray("_1F");
    QTest::newRow("]") << QByteArray("]") << QByteArray("_5D") << QByteArray("]");
    QTest::newRow("^") << QByteArray("^") << QByteArray("_5E") << QByteArray("^");
    QTest::newRow("_") << QByteArray("_") << QByteArray("_5F") << QByteArray("_5F");
    QTest::newRow("~") << QByteArray("~") << QByteArray("_7E") << QByteArray("~");
    QTest::newRow("plain text") << QByteArray("Az 09 \"$") << QByteArray("Az 09 \"$")
                                << QByteArray("Az 09 \"$");
    QTest::newRow("high bytes") << QByteArray("\x7F\x80\xFF") << QByteArray("\x7F\x80\xFF")
                                << QByteArray("\x7F\x80\xFF");
}

void tst_PacketEscape::escapes()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, bracket);
    QFETCH(QByteArray, hex);
    QCOMPARE(BracketEscape(raw), bracket);
    QCOMPARE(HexEscape(raw), hex);
    QCOMPARE(escape(raw, PacketForm::Raw), raw);
}

void tst_PacketEscape::roundTrip_data()
{
    QTest::addColumn<PacketForm>("form");
    QTest::addColumn<QByteArray>("raw");
    const QByteArray all = allByteValues();
    QByteArray reversed = all;
    std::reverse(reversed.begin(), reversed.end());
    const QByteArray lookalikes("_41]!_5d]\"_");
    for (const auto &[name, form] : {std::pair{"bracket", PacketForm::BracketEscape},
                                     std::pair{"hex", PacketForm::HexEscape}}) {
        QTest::addRow("%s, all byte values", name) << form << all;
        QTest::addRow("%s, all byte values reversed", name) << form << reversed;
        QTest::addRow("%s, data that looks escaped", name) << form << lookalikes;
    }
}

void tst_PacketEscape::roundTrip()
{
    QFETCH(PacketForm, form);
    QFETCH(QByteArray, raw);
    const QByteArray written = escape(raw, form);
    QCOMPARE(decode(written, form), raw);
    // A packet begins with a control byte, which names its form.
    const QByteArray packet = '\x01' + raw;
    QCOMPARE(formOf(escape(packet, form)), form);
    QCOMPARE(decode(escape(packet, form)), packet);
}

void tst_PacketEscape::decodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("bracket packet") << QByteArray("]!Z01]\"E$]#006E]$")
                                    << QByteArray("\x01Z01\x02" "E$\x03" "006E\x04");
    QTest::newRow("bracket reads _HH") << QByteArray("]!A_5D_5e") << QByteArray("\x01" "A]^");
    QTest::newRow("bracket, lower-case digits") << QByteArray("]!_5d") << QByteArray("\x01]");
    QTest::newRow("hex keeps ] as data") << QByteArray("_01Z01]!_02")
                                         << QByteArray("\x01Z01]!\x02");
    QTest::newRow("hex, lower-case digits") << QByteArray("_01_5d_5D_7e")
                                            << QByteArray("\x01]]~");
    QTest::newRow("raw keeps everything") << QByteArray("\x01Z01]!_02")
                                          << QByteArray("\x01Z01]!_02");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("bracket, trailing ]") << QByteArray("]!ab]") << QByteArray("\x01" "ab]");
    QTest::newRow("bracket, trailing _") << QByteArray("]!ab_") << QByteArray("\x01" "ab_");
    QTest::newRow("bracket, ] out of range") << QByteArray("]!]A]\x7F")
                                             << QByteArray("\x01]A]\x7F");
    QTest::newRow("hex, trailing _") << QByteArray("_01ab_") << QByteArray("\x01" "ab_");
    QTest::newRow("hex, one digit at end") << QByteArray("_01_0") << QByteArray("\x01_0");
    QTest::newRow("hex, no digits") << QByteArray("_01_G1_") << QByteArray("\x01_G1_");
    QTest::newRow("hex, escape after a lone _") << QByteArray("_01__02")
                                                << QByteArray("\x01_\x02");
    QTest::newRow("lone marker") << QByteArray("]") << QByteArray("]");
}

void tst_PacketEscape::decodes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(decode(text), decoded);
}

void tst_PacketEscape::skipsToFirstCommand_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("bracket with preamble") << QByteArray("] ] ]!Z01]\"F*]$")
                                           << QByteArray("\x02" "F*\x04");
    QTest::newRow("hex") << QByteArray("_01Z01_02E$_03006E_04")
                         << QByteArray("\x02" "E$\x03" "006E\x04");
    QTest::newRow("raw") << QByteArray("\0\x01Z01\x02" "F*\x04", 9) << QByteArray("\x02" "F*\x04");
    QTest::newRow("no command") << QByteArray("]!Z01]$") << QByteArray();
}

void tst_PacketEscape::skipsToFirstCommand()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, command);
    QCOMPARE(decodeFromFirstCommand(text), command);
}

QTEST_GUILESS_MAIN(tst_PacketEscape)
#include "tst_PacketEscape.moc"
