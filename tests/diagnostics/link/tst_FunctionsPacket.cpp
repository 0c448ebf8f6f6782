#include "diagnostics/link/FunctionsPacket.h"

#include <QTest>

using namespace diagnostics;

class tst_FunctionsPacket : public QObject {
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void serialErrorStatusRead();
};

void tst_FunctionsPacket::header_data()
{
    QTest::addColumn<QByteArray>("typeCode");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("header");
    const QByteArray nuls(5, '\0');
    QTest::newRow("all types, sign 01") << QByteArray("Z") << QByteArray("01") << nuls + "\x01Z01\x02";
    QTest::newRow("one-character address goes in unchanged") << QByteArray("v") << QByteArray("1") << nuls + "\x01v1\x02";
    QTest::newRow("empty type code goes in unchanged") << QByteArray() << QByteArray("FF") << nuls + "\x01" "FF\x02";
}

void tst_FunctionsPacket::header()
{
    QFETCH(QByteArray, typeCode);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, header);
    QCOMPARE(BuildPacketHeader(typeCode, address), header);
}

void tst_FunctionsPacket::serialErrorStatusRead()
{
    QCOMPARE(BuildPacketHeader("Z", "01") + "F*\x04", QByteArray(5, '\0') + "\x01Z01\x02" "F*\x04");
}

QTEST_GUILESS_MAIN(tst_FunctionsPacket)
#include "tst_FunctionsPacket.moc"
