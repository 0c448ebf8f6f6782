#include "tallyhub/transport/ModemAnswer.h"

#include <QTest>

using tallyhub::DialOutcome;

Q_DECLARE_METATYPE(DialOutcome)

class tst_ModemAnswer : public QObject {
    Q_OBJECT
private slots:
    void classifiesTheDialAnswer_data();
    void classifiesTheDialAnswer();
};

void tst_ModemAnswer::classifiesTheDialAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<DialOutcome>("outcome");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("CONNECT") << QByteArray("CONNECT") << DialOutcome::Connected << QByteArray("Connected\r\n");
    QTest::newRow("CONNECT with a speed") << QByteArray("CONNECT 9600/ARQ") << DialOutcome::Connected
                                          << QByteArray("Connected\r\n");
    QTest::newRow("connect in lower case is no connection") << QByteArray("connect 9600") << DialOutcome::UnknownError
                                                            << QByteArray("Unknown error\r\n");
    QTest::newRow("NO ANSWER") << QByteArray("NO ANSWER") << DialOutcome::NoAnswer << QByteArray("No answer\r\n");
    QTest::newRow("BUSY") << QByteArray("BUSY") << DialOutcome::Busy << QByteArray("Busy\r\n");
    QTest::newRow("Busy in mixed case") << QByteArray("Busy") << DialOutcome::Busy << QByteArray("Busy\r\n");
    QTest::newRow("NO DIALTONE") << QByteArray("NO DIALTONE") << DialOutcome::NoDialtone << QByteArray("No dialtone\r\n");
    QTest::newRow("no carrier in lower case") << QByteArray("no carrier") << DialOutcome::NoCarrier
                                              << QByteArray("No carrier\r\n");
    QTest::newRow("the whole answer must match") << QByteArray("NO CARRIER 2") << DialOutcome::UnknownError
                                                 << QByteArray("Unknown error\r\n");
    QTest::newRow("NO DIAL TONE is not NO DIALTONE") << QByteArray("NO DIAL TONE") << DialOutcome::UnknownError
                                                     << QByteArray("Unknown error\r\n");
    QTest::newRow("nothing") << QByteArray() << DialOutcome::UnknownError << QByteArray("Unknown error\r\n");
    QTest::newRow("ERROR") << QByteArray("ERROR") << DialOutcome::UnknownError << QByteArray("Unknown error\r\n");
}

void tst_ModemAnswer::classifiesTheDialAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(DialOutcome, outcome);
    QFETCH(QByteArray, text);

    QCOMPARE(tallyhub::dialOutcomeOf(answer), outcome);
    QCOMPARE(tallyhub::dialOutcomeText(outcome), text);
}

QTEST_GUILESS_MAIN(tst_ModemAnswer)
#include "tst_ModemAnswer.moc"
