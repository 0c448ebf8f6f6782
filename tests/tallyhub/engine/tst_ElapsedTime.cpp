#include "tallyhub/engine/ElapsedTime.h"

#include <QTest>

class tst_ElapsedTime : public QObject {
    Q_OBJECT
private slots:
    void elapsedTimeShowsHoursWithoutBound_data();
    void elapsedTimeShowsHoursWithoutBound();
    void percentComplete_data();
    void percentComplete();
};

void tst_ElapsedTime::elapsedTimeShowsHoursWithoutBound_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << QStringLiteral("0:00:00");
    QTest::newRow("59 s") << qint64(59) << QStringLiteral("0:00:59");
    QTest::newRow("a minute") << qint64(60) << QStringLiteral("0:01:00");
    QTest::newRow("1:02:03") << qint64(3723) << QStringLiteral("1:02:03");
    QTest::newRow("ten hours") << qint64(36000) << QStringLiteral("10:00:00");
    QTest::newRow("100 hours and a second") << qint64(360001) << QStringLiteral("100:00:01");
}

void tst_ElapsedTime::elapsedTimeShowsHoursWithoutBound()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(tallyhub::elapsedTimeText(seconds), text);
}

void tst_ElapsedTime::percentComplete_data()
{
    QTest::addColumn<qint64>("sent");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << QStringLiteral("0%");
    QTest::newRow("a third, rounded down") << qint64(1) << qint64(3) << QStringLiteral("33%");
    QTest::newRow("all") << qint64(5000) << qint64(5000) << QStringLiteral("100%");
    QTest::newRow("empty file") << qint64(0) << qint64(0) << QStringLiteral("100%");
    QTest::newRow("large file") << qint64(3'000'000'000) << qint64(4'000'000'000) << QStringLiteral("75%");
}

void tst_ElapsedTime::percentComplete()
{
    QFETCH(qint64, sent);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(tallyhub::percentCompleteText(sent, size), text);
}

QTEST_APPLESS_MAIN(tst_ElapsedTime)
#include "tst_ElapsedTime.moc"
