#include "tallyhub/engine/JobHeader.h"

#include <QTest>

class tst_JobHeader : public QObject {
    Q_OBJECT
private slots:
    void theHeaderEndsAtTheStartOfText_data();
    void theHeaderEndsAtTheStartOfText();
};

void tst_JobHeader::theHeaderEndsAtTheStartOfText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("raw") << QByteArray("\x01Z00\x02" "AAhello\x04") << QByteArray("\x01Z00\x02");
    QTest::newRow("raw, two signs") << QByteArray("\x01Z01,Z02\x02" "AA\x04") << QByteArray("\x01Z01,Z02\x02");
    QTest::newRow("bracket") << QByteArray("]!Z00]\"AAhello]$") << QByteArray("]!Z00]\"");
    QTest::newRow("hex") << QByteArray("_01Z00_02AAhello_04") << QByteArray("_01Z00_02");
    QTest::newRow("no mark") << QByteArray("\x01Z00") << QByteArray("\x01Z00");
    QTest::newRow("bracket cut short") << QByteArray("]!Z00]") << QByteArray("]!Z00]");
    QTest::newRow("hex cut short") << QByteArray("_01Z00_0") << QByteArray("_01Z00_0");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("the first byte is always taken") << QByteArray("\x02\x02") << QByteArray("\x02\x02");
}

void tst_JobHeader::theHeaderEndsAtTheStartOfText()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, header);
    QCOMPARE(tallyhub::jobHeaderOf(file), header);
}

QTEST_APPLESS_MAIN(tst_JobHeader)
#include "tst_JobHeader.moc"
