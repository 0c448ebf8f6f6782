#include "tallyhub/engine/SignFrames.h"

#include "tests/tallyhub/engine/PacketCommands.h"

#include "protocol/SignPacket.h"

#include <QTest>

using protocol::PacketForm;
using tallyhub_engine_tests::commandsOf;
using tallyhub_engine_tests::PacketCommand;
namespace SignFrames = tallyhub::SignFrames;

class tst_SignFrames : public QObject {
    Q_OBJECT

private slots:
    void statusFramesTakeTheFilesForm_data();
    void statusFramesTakeTheFilesForm();
    void clockPacketSetsTheShiftedTime_data();
    void clockPacketSetsTheShiftedTime();
    void clockCommandsCarryTheirChecksums_data();
    void clockCommandsCarryTheirChecksums();
    void hourOffsetIsReadAsADecimalNumber_data();
    void hourOffsetIsReadAsADecimalNumber();
};

void tst_SignFrames::statusFramesTakeTheFilesForm_data()
{
    QTest::addColumn<PacketForm>("form");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArray>("read");

    QTest::newRow("raw") << PacketForm::Raw << QByteArray("Z01") << QByteArray("\x01Z01\x02" "E4\x04")
                         << QByteArray("\x01Z01\x02" "F*\x04");
    QTest::newRow("bracket") << PacketForm::BracketEscape << QByteArray("Z02") << QByteArray("]!Z02]\"E4]$")
                             << QByteArray("]!Z02]\"F*]$");
    QTest::newRow("hex") << PacketForm::HexEscape << QByteArray("Z03") << QByteArray("_01Z03_02E4_04")
                         << QByteArray("_01Z03_02F*_04");
    // The group is addressed as the file holds it, not escaped a second time.
    QTest::newRow("bracket group with an escape") << PacketForm::BracketEscape << QByteArray("_5E1")
                                                  << QByteArray("]!_5E1]\"E4]$") << QByteArray("]!_5E1]\"F*]$");
}

void tst_SignFrames::statusFramesTakeTheFilesForm()
{
    QFETCH(PacketForm, form);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, clear);
    QFETCH(QByteArray, read);

    QCOMPARE(SignFrames::clearErrors(group, form), clear);
    QCOMPARE(SignFrames::readErrorStatus(group, form), read);
}

void tst_SignFrames::clockPacketSetsTheShiftedTime_data()
{
    QTest::addColumn<bool>("twentyFourHour");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<QByteArray>>("commands");

    // Sunday 1 March 2020, two hours back: Saturday 29 February.
    QTest::newRow("24-hour, back over a leap day") << true << -2 << QDateTime(QDate(2020, 3, 1), QTime(1, 30))
                                                   << QList<QByteArray>{"E'M", "E 2330", "E&7", "E;022920"};
    QTest::newRow("standard, forward into a new year")
        << false << 3 << QDateTime(QDate(2019, 12, 31), QTime(22, 5))
        << QList<QByteArray>{"E'S", "E 0105", "E&4", "E;010120"};
    QTest::newRow("no offset") << false << 0 << QDateTime(QDate(2026, 5, 1), QTime(9, 30))
                               << QList<QByteArray>{"E'S", "E 0930", "E&6", "E;050126"};
}

void tst_SignFrames::clockPacketSetsTheShiftedTime()
{
    QFETCH(bool, twentyFourHour);
    QFETCH(int, offset);
    QFETCH(QDateTime, now);
    QFETCH(QList<QByteArray>, commands);

    const QByteArray header("\x01Z01,Z02\x02");
    const QByteArray packet = SignFrames::clockPacket(header, twentyFourHour, offset, now);
    QVERIFY(packet.startsWith(header));
    QList<QByteArray> found;
    for (const PacketCommand &command : commandsOf(packet))
        found.append(command.command);
    QCOMPARE(found, commands);
    QVERIFY(packet.endsWith('\x04'));
}

void tst_SignFrames::clockCommandsCarryTheirChecksums_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("expected");

    // The checksums worked out by hand: STX + the command's bytes + ETX.
    QTest::newRow("raw") << QByteArray("\x01Z01\x02")
                         << QByteArray("\x01Z01\x02" "E'M\x03" "00BE\x02" "E 2330\x03" "0132\x02" "E&7\x03" "00A7"
                                       "\x02" "E;022920\x04");
    QTest::newRow("bracket") << QByteArray("]!Z01]\"")
                             << QByteArray("]!Z01]\"E'M]#00BE]\"E 2330]#0132]\"E&7]#00A7]\"E;022920]$");
    QTest::newRow("hex") << QByteArray("_01Z01_02")
                         << QByteArray("_01Z01_02E'M_0300BE_02E 2330_030132_02E&7_0300A7_02E;022920_04");
}

void tst_SignFrames::clockCommandsCarryTheirChecksums()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, expected);

    const QByteArray packet = SignFrames::clockPacket(header, true, -2, QDateTime(QDate(2020, 3, 1), QTime(1, 30)));
    QCOMPARE(packet, expected);
    const QList<PacketCommand> commands = commandsOf(packet);
    QCOMPARE(commands.size(), 4);
    for (qsizetype i = 0; i < 3; ++i)
        QCOMPARE(commands[i].checksum, protocol::PacketChecksum(commands[i].command));
    QVERIFY(commands[3].checksum.isEmpty());
}

void tst_SignFrames::hourOffsetIsReadAsADecimalNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("offset");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("negative") << QByteArray("-2") << -2;
    QTest::newRow("signed positive") << QByteArray("+12") << 12;
    QTest::newRow("trailing text") << QByteArray("5h") << 5;
    QTest::newRow("no number") << QByteArray("x3") << 0;
}

void tst_SignFrames::hourOffsetIsReadAsADecimalNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(int, offset);

    QCOMPARE(SignFrames::hourOffsetOf(text), offset);
}

QTEST_GUILESS_MAIN(tst_SignFrames)
#include "tst_SignFrames.moc"
