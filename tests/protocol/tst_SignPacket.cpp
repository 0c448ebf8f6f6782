#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"
#include "protocol/SpecialFunctionLabel.h"

#include <QTest>

using namespace protocol;

class tst_SignPacket : public QObject {
    Q_OBJECT
private slots:
    void checksum_data();
    void checksum();
    void addressField();
    void writes_data();
    void writes();
};

void tst_SignPacket::checksum_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("clear memory") << QByteArray("E$") << QByteArray("006E");
    QTest::newRow("beeper") << QByteArray("E(1") << QByteArray("00A3");
    QTest::newRow("run time table") << QByteArray("E:0" + QByteArray(24, '9')) << QByteArray("060C");
    // 2 + 'E' + 256 x 0xFF + 0xC0 + 3 = 65546: only the low 16 bits are kept.
    QTest::newRow("wraps at 65536") << QByteArray("E" + QByteArray(256, '\xFF') + '\xC0')
                                    << QByteArray("000A");
    QTest::newRow("code only") << QByteArray("A") << QByteArray("0046");
}

void tst_SignPacket::checksum()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, digits);
    QCOMPARE(PacketChecksum(command), digits);
}

void tst_SignPacket::addressField()
{
    QCOMPARE(AddressField(AllSignTypes, "01"), QByteArray("Z01"));
    QCOMPARE(AddressField("Z", "1"), QByteArray("Z1"));
    QCOMPARE(AddressField({{"Z", "01"}, {"!", "FF"}}), QByteArray("Z01,!FF"));
    QCOMPARE(AddressField(QList<SignAddress>{}), QByteArray());
}

void tst_SignPacket::writes_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray address = AddressField(AllSignTypes, "01");

    QTest::newRow("error status read, no checksum")
        << SignPacket().preamble(5).address(address)
               .command(CommandCode::ReadSpecialFunction).data(SpecialFunctionLabel::ErrorStatus)
               .endPacket().bytes()
        << QByteArray("\0\0\0\0\0\x01Z01\x02" "F*\x04", 13);

    QTest::newRow("clear memory, bracket form")
        << SignPacket(PacketForm::BracketEscape).address(address)
               .command(CommandCode::WriteSpecialFunction)
               .data(SpecialFunctionLabel::MemoryConfiguration).endPacketWithChecksum().bytes()
        << QByteArray("]!Z01]\"E$]#006E]$");

    QTest::newRow("clear memory, hex form")
        << SignPacket(PacketForm::HexEscape).address(address)
               .command(CommandCode::WriteSpecialFunction)
               .data(SpecialFunctionLabel::MemoryConfiguration).endPacketWithChecksum().bytes()
        << QByteArray("_01Z01_02E$_03006E_04");

    // STX + 'A' + 'A' + ']' + ETX = 228: the data "]" counts 0x5D although written "_5D".
    QTest::newRow("escaped data counts its own value")
        << SignPacket(PacketForm::BracketEscape).address(address)
               .command(CommandCode::WriteTextFile).data("A]").endPacketWithChecksum().bytes()
        << QByteArray("]!Z01]\"AA_5D]#00E4]$");

    // STX + 'A' + TAB + "]" + "~" + ETX = 0x12A: the TAB stays a raw byte in the bracket form.
    QTest::newRow("printable data, bracket form")
        << SignPacket(PacketForm::BracketEscape).address(address)
               .command(CommandCode::WriteTextFile).printableData("\t]~").endPacketWithChecksum().bytes()
        << QByteArray("]!Z01]\"A\t_5D_7E]#012A]$");

    QTest::newRow("printable data, hex form")
        << SignPacket(PacketForm::HexEscape).address(address)
               .command(CommandCode::WriteTextFile).printableData("\t_]").endPacketWithChecksum().bytes()
        << QByteArray("_01Z01_02A\t_5F]_03010B_04");

    QTest::newRow("printable data, raw form")
        << SignPacket().address(address)
               .command(CommandCode::WriteTextFile).printableData("\t]~").endPacketWithChecksum().bytes()
        << QByteArray("\x01Z01\x02" "A\t]~\x03" "012A\x04");

    // Each command's sum starts again at its STX.
    QTest::newRow("nested, each with its own sum")
        << SignPacket().address(address)
               .command(CommandCode::WriteSpecialFunction).data("$")
               .command(CommandCode::WriteSpecialFunction).data("(1")
               .endPacketWithChecksum().bytes()
        << QByteArray("\x01Z01\x02" "E$\x03" "006E\x02" "E(1\x03" "00A3\x04");

    QTest::newRow("nested, last ends without checksum")
        << SignPacket(PacketForm::HexEscape).address(address)
               .command(CommandCode::WriteSpecialFunction).data("(1")
               .command(CommandCode::WriteSpecialFunction).data("$")
               .endPacket().bytes()
        << QByteArray("_01Z01_02E(1_0300A3_02E$_04");

    QTest::newRow("explicitly closed, then ended")
        << SignPacket().address(address).command(CommandCode::WriteSpecialFunction).data("$")
               .closeCommand().closeCommand().endPacket().bytes()
        << QByteArray("\x01Z01\x02" "E$\x03" "006E\x04");
}

void tst_SignPacket::writes()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written, expected);
}

QTEST_GUILESS_MAIN(tst_SignPacket)
#include "tst_SignPacket.moc"
