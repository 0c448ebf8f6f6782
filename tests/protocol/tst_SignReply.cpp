#include "protocol/SignReply.h"
#include "protocol/SpecialFunctionLabel.h"

#include <QTest>

using namespace protocol;

class tst_SignReply : public QObject {
    Q_OBJECT
private slots:
    void finds_data();
    void finds();
    void lengthCheck();
    void errorStatusBits_data();
    void errorStatusBits();
    void errorStatusFromReply();
};

void tst_SignReply::finds_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("checksummed");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("whole reply")
        << QByteArray("\0\0\x01" "000\x02" "E*@\x03" "0110\x04", 16) << QByteArray("*")
        << true << true << true << qsizetype(7) << QByteArray("@");
    QTest::newRow("junk before E")
        << QByteArray("\xFFxx\x02" "E\"123456789ABC\x03" "0A1B\x04") << QByteArray("\"")
        << true << true << true << qsizetype(4) << QByteArray("123456789ABC");
    QTest::newRow("prefix absent") << QByteArray("\x02" "F*\x04") << QByteArray("*")
                                   << false << false << false << qsizetype(-1) << QByteArray();
    QTest::newRow("other label") << QByteArray("\x02" "EU1\x03" "0000\x04") << QByteArray("U7")
                                 << false << false << false << qsizetype(-1) << QByteArray();
    QTest::newRow("no EOT yet") << QByteArray("\x02" "EA1234") << QByteArray("A")
                                << true << false << false << qsizetype(1) << QByteArray("1234");
    QTest::newRow("checksum not yet in") << QByteArray("\x02" "E*@\x03" "01") << QByteArray("*")
                                         << true << false << true << qsizetype(1) << QByteArray("@");
    QTest::newRow("relayed, no ETX or checksum")
        << QByteArray("\x01" "000\x02" "EU7device says\x04") << QByteArray("U7")
        << true << true << false << qsizetype(5) << QByteArray("device says");
    QTest::newRow("empty data") << QByteArray("E$\x03" "006E\x04") << QByteArray("$")
                                << true << true << true << qsizetype(0) << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray("*")
                           << false << false << false << qsizetype(-1) << QByteArray();
}

void tst_SignReply::finds()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, label);
    QFETCH(bool, found);
    QFETCH(bool, complete);
    QFETCH(bool, checksummed);
    QFETCH(qsizetype, position);
    QFETCH(QByteArray, data);
    const SignReply reply = findSignReply(received, label);
    QCOMPARE(reply.found, found);
    QCOMPARE(reply.complete, complete);
    QCOMPARE(reply.checksummed, checksummed);
    QCOMPARE(reply.position, position);
    QCOMPARE(reply.data, data);
}

void tst_SignReply::lengthCheck()
{
    const QByteArray serial(SpecialFunctionLabel::SerialNumberLength, '7');
    const QByteArray label(SpecialFunctionLabel::SerialNumber);
    QVERIFY(findSignReply("\x02" "EA" + serial + "\x03" "0000\x04", label)
                .carries(SpecialFunctionLabel::SerialNumberLength));
    QVERIFY(!findSignReply("\x02" "EA" + serial.chopped(1) + "\x03" "0000\x04", label)
                 .carries(SpecialFunctionLabel::SerialNumberLength));
    QVERIFY(!findSignReply("\x02" "EA" + serial, label)
                 .carries(SpecialFunctionLabel::SerialNumberLength));
}

void tst_SignReply::errorStatusBits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("noError");
    QTest::newRow("marker only") << 0x40 << 0x00 << true;
    QTest::newRow("parity") << 0x41 << 0x01 << false;
    QTest::newRow("framing and illegal command") << 0x62 << 0x22 << false;
    QTest::newRow("every error") << 0x7F << 0x3F << false;
    QTest::newRow("no marker") << 0x00 << 0x00 << false;
}

void tst_SignReply::errorStatusBits()
{
    QFETCH(int, value);
    QFETCH(int, errors);
    QFETCH(bool, noError);
    const ErrorStatusByte status(static_cast<quint8>(value));
    QCOMPARE(int(status.errors()), errors);
    QCOMPARE(status.reportsNoError(), noError);
    QCOMPARE(status.has(ErrorStatusByte::ParityError), bool(value & 0x01));
    QCOMPARE(status.has(ErrorStatusByte::FramingError), bool(value & 0x02));
    QCOMPARE(status.has(ErrorStatusByte::SerialTimeout), bool(value & 0x04));
    QCOMPARE(status.has(ErrorStatusByte::ReceiveBufferOverflow), bool(value & 0x08));
    QCOMPARE(status.has(ErrorStatusByte::ChecksumError), bool(value & 0x10));
    QCOMPARE(status.has(ErrorStatusByte::IllegalCommand), bool(value & 0x20));
}

void tst_SignReply::errorStatusFromReply()
{
    const auto status = ErrorStatusByte::fromReply("junk\x02" "E*D\x03" "0112\x04");
    QVERIFY(status.has_value());
    QCOMPARE(int(status->value()), 0x44);
    QVERIFY(!ErrorStatusByte::fromReply("\x02" "E*\x03" "006F\x04").has_value());
    QVERIFY(!ErrorStatusByte::fromReply("\x02" "E$\x03" "006E\x04").has_value());
}

QTEST_GUILESS_MAIN(tst_SignReply)
#include "tst_SignReply.moc"
