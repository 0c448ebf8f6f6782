#include "tallyhub/engine/AckScan.h"

#include <QTest>

using tallyhub::SignAnswer;

namespace {

SignAnswer ack(const char *address)
{
    return {SignAnswer::Kind::Ack, 0x40, QByteArray(address)};
}

SignAnswer nak(quint8 status, const char *address)
{
    return {SignAnswer::Kind::Nak, status, QByteArray(address)};
}

} // namespace

class tst_AckScan : public QObject {
    Q_OBJECT
private slots:
    void answersAreFoundInBothForms_data();
    void answersAreFoundInBothForms();
};

void tst_AckScan::answersAreFoundInBothForms_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<SignAnswer>>("answers");
    QTest::addColumn<qsizetype>("cutAt");
    using L = QList<SignAnswer>;
    QTest::newRow("raw ACK") << QByteArray("\x06@01") << L{ack("01")} << qsizetype(-1);
    QTest::newRow("raw NAK: its status follows the mark")
        << QByteArray("\x15" "A02") << L{nak('A', "02")} << qsizetype(-1);
    QTest::newRow("bracket ACK") << QByteArray("]&@01") << L{ack("01")} << qsizetype(-1);
    QTest::newRow("bracket NAK: its status follows the two-byte mark")
        << QByteArray("]5B02") << L{nak('B', "02")} << qsizetype(-1);
    QTest::newRow("two answers back to back")
        << QByteArray("\x06@01\x15" "A02") << L{ack("01"), nak('A', "02")} << qsizetype(-1);
    QTest::newRow("noise around an answer") << QByteArray("xx\x06@01yy") << L{ack("01")} << qsizetype(-1);
    QTest::newRow("a status that looks like a mark is not one")
        << QByteArray("\x15\x06" "03") << L{nak(0x06, "03")} << qsizetype(-1);
    QTest::newRow("a NUL inside the answer does not end the scan")
        << QByteArray("\x15\x00" "04\x06@05", 8) << L{nak(0, "04"), ack("05")} << qsizetype(-1);
    QTest::newRow("cut after the mark") << QByteArray("\x06") << L{} << qsizetype(0);
    QTest::newRow("cut inside the address") << QByteArray("\x06@0") << L{} << qsizetype(0);
    QTest::newRow("cut after a whole answer")
        << QByteArray("\x06@01]&@0") << L{ack("01")} << qsizetype(4);
    QTest::newRow("cut inside the bracket mark") << QByteArray("\x06@01]") << L{ack("01")} << qsizetype(4);
    QTest::newRow("a bracket that is no mark") << QByteArray("]x\x06@01") << L{ack("01")} << qsizetype(-1);
    QTest::newRow("nothing") << QByteArray() << L{} << qsizetype(-1);
}

void tst_AckScan::answersAreFoundInBothForms()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<SignAnswer>, answers);
    QFETCH(qsizetype, cutAt);
    const tallyhub::AckScan scan = tallyhub::scanAnswers(reply);
    QCOMPARE(scan.answers, answers);
    QCOMPARE(scan.cutAt, cutAt);
}

QTEST_APPLESS_MAIN(tst_AckScan)
#include "tst_AckScan.moc"
