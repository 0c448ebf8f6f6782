#include "diagnostics/actions/NetworkQueryReplies.h"

#include <QTest>

using namespace diagnostics;
using namespace diagnostics::networkquery;

namespace {

// "E" + label + data, ETX, four checksum characters, EOT.
QByteArray reply(const QByteArray &label, const QByteArray &data)
{
    return "E" + label + data + "\x03" "0000\x04";
}

} // namespace

class tst_NetworkQueryReplies : public QObject {
    Q_OBJECT
private slots:
    void addressesAndReads();
    void firmware_data();
    void firmware();
    void serialNumber_data();
    void serialNumber();
    void variants_data();
    void variants();
};

void tst_NetworkQueryReplies::addressesAndReads()
{
    QCOMPARE(AddressText(1), QByteArray("01"));
    QCOMPARE(AddressText(15), QByteArray("0F"));
    QCOMPARE(AddressText(16), QByteArray("10"));
    QCOMPARE(AddressText(255), QByteArray("FF"));
    QCOMPARE(GeneralInfoRead("1", "0F"), QByteArray(5, '\0') + "\x01" "10F\x02" "F\"\x04");
    QCOMPARE(SerialNumberRead("1", "0F"), QByteArray(5, '\0') + "\x01" "10F\x02" "FA\x04");
}

void tst_NetworkQueryReplies::firmware_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("firmware"); // "-": not accepted
    const QByteArray part = "123441000";
    QTest::newRow("short form, 37") << reply("\"", part + QByteArray(20, '0')) << part;
    QTest::newRow("long form, 68") << reply("\"", part + QByteArray(51, '0')) << part;
    QTest::newRow("36") << reply("\"", part + QByteArray(19, '0')) << QByteArray("-");
    QTest::newRow("69") << reply("\"", part + QByteArray(52, '0')) << QByteArray("-");
    QTest::newRow("echo before the prefix") << "\x06junk" + reply("\"", part + QByteArray(20, '0')) << part;
    QTest::newRow("no EOT") << reply("\"", part + QByteArray(20, '0')).replace('\x04', '0') << QByteArray("-");
    QTest::newRow("no prefix") << reply("A", part + QByteArray(20, '0')) << QByteArray("-");
    QTest::newRow("empty") << QByteArray() << QByteArray("-");
}

void tst_NetworkQueryReplies::firmware()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, firmware);
    const auto found = FirmwareOf(reply);
    QCOMPARE(found.value_or("-"), firmware);
}

void tst_NetworkQueryReplies::serialNumber_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("start"); // "-": not accepted
    QTest::newRow("28") << reply("A", "FB" + QByteArray(18, '1')) << QByteArray("FB");
    QTest::newRow("27") << reply("A", "FB" + QByteArray(17, '1')) << QByteArray("-");
    QTest::newRow("29") << reply("A", "FB" + QByteArray(19, '1')) << QByteArray("-");
    QTest::newRow("no EA") << reply("B", "FB" + QByteArray(18, '1')) << QByteArray("-");
}

void tst_NetworkQueryReplies::serialNumber()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, start);
    QCOMPARE(SerialNumberStartOf(reply).value_or("-"), start);
}

void tst_NetworkQueryReplies::variants_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("shown");
    const QString tintara = QStringLiteral("Korvella Tintara (8300) sign");
    const QString wexmoor = QStringLiteral("Korvella Wexmoor sign");
    QTest::newRow("ES") << tintara << QByteArray("ES") << wexmoor;
    QTest::newRow("FA") << wexmoor << QByteArray("FA") << QStringLiteral("Korvella Kelvane sign (23Q)");
    QTest::newRow("FB") << tintara << QByteArray("FB") << QStringLiteral("Korvella Kelvane sign (46Q)");
    QTest::newRow("FC") << tintara << QByteArray("FC") << QStringLiteral("Korvella Kelvane sign (46L)");
    QTest::newRow("FD") << tintara << QByteArray("FD") << QStringLiteral("Korvella Kelvane sign (46W)");
    QTest::newRow("lower case stays") << tintara << QByteArray("fb") << tintara;
    QTest::newRow("anything else stays") << wexmoor << QByteArray("12") << wexmoor;
    QVERIFY(NeedsSerialNumber(tintara));
    QVERIFY(NeedsSerialNumber(wexmoor));
    QVERIFY(!NeedsSerialNumber(QStringLiteral("Korvella Elderline Series sign")));
    QVERIFY(!NeedsSerialNumber(QStringLiteral("Unknown Sign Type")));
}

void tst_NetworkQueryReplies::variants()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, start);
    QFETCH(QString, shown);
    QCOMPARE(VariantModel(model, start), shown);
}

QTEST_GUILESS_MAIN(tst_NetworkQueryReplies)
#include "tst_NetworkQueryReplies.moc"
