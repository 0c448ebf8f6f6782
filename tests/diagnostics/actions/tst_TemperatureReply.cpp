#include "diagnostics/actions/TemperatureReply.h"

#include <QTest>

using namespace diagnostics;

namespace {

// What a sign answers: "E", the label "T", the data, ETX, four checksum characters, EOT.
QByteArray reply(const QByteArray &data, const QByteArray &before = {})
{
    return before + "ET" + data + "\x03" "0000\x04";
}

} // namespace

class tst_TemperatureReply : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
};

void tst_TemperatureReply::lines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("line");
    const QByteArray internal = "Address 01 Internal Temperature = ";
    const QByteArray external = "Address 01 External Temperature is ";

    QTest::newRow("25 C") << reply("00251") << internal + "+077 degrees F\r\n";
    QTest::newRow("40 C") << reply("00401") << internal + "+104 degrees F\r\n";
    QTest::newRow("-10 C") << reply("-0101") << internal + "+014 degrees F\r\n";
    QTest::newRow("-15 C") << reply("-0151") << internal + "+05 degrees F\r\n";
    QTest::newRow("-18 C rounds to 0") << reply("-0181") << internal + "00 degrees F\r\n";
    QTest::newRow("-20 C") << reply("-0201") << internal + "0-4 degrees F\r\n";
    QTest::newRow("-127 C is converted too") << reply("-1271") << internal + "0-197 degrees F\r\n";
    QTest::newRow("blanks inside the number") << reply(" 2 51") << internal + "+077 degrees F\r\n";
    QTest::newRow("anything before ET") << reply("00251", "\x01Z01E") << internal + "+077 degrees F\r\n";
    QTest::newRow("external -127") << reply("-127") << external + "NA\r\n";
    QTest::newRow("external as it stands") << reply("+072") << external + "+072 degrees F\r\n";

    const QByteArray unrecognizable = "Unrecognizable response  from address 01\r\nResponse: ";
    QTest::newRow("too large for a whole number")
        << reply("9e991") << unrecognizable + "ET9e991[03]0000[04]\r\n";
    QTest::newRow("another length") << reply("002") << unrecognizable + "ET002[03]0000[04]\r\n";
    QTest::newRow("no EOT") << QByteArray("ET00251\x03" "00000") << unrecognizable + "ET00251[03]00000\r\n";
    QTest::newRow("no ET") << QByteArray("#%&?garbage\x7F\x04") << unrecognizable + "#%&?garbage[7F][04]\r\n";
    QTest::newRow("nothing") << QByteArray() << QByteArray("No response from address 01\r\n");
}

void tst_TemperatureReply::lines()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, line);
    QCOMPARE(TemperatureReplyLine("01", reply), line);
}

QTEST_GUILESS_MAIN(tst_TemperatureReply)
#include "tst_TemperatureReply.moc"
