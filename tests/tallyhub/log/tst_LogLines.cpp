#include "tallyhub/log/LogLines.h"
#include "tallyhub/queue/TallyhubState.h"

#include "tests/fixtures/ManualClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyhub;

using Lines = QList<QByteArray>;

class tst_LogLines : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void readGivesTheLinesAndLeavesTheLogFree();
    void aMissingLogReadsAsNothing();
};

void tst_LogLines::split_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");
    QTest::newRow("CR LF lines") << QByteArray("Site:\tNorth\r\nPhone:\t555\r\n")
                                 << Lines{"Site:\tNorth", "Phone:\t555", ""};
    QTest::newRow("no end") << QByteArray("a\r\nb") << Lines{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << Lines{"", "", "x"};
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << Lines{"a", "b", ""};
    QTest::newRow("LF alone is dropped") << QByteArray("a\nb\n") << Lines{"ab"};
    QTest::newRow("no text after a terminated job") << QByteArray("Job Terminated By User\r\nJob Started:\tTue\n\r\n")
                                                    << Lines{"Job Terminated By User", "Job Started:\tTue", ""};
    QTest::newRow("empty") << QByteArray() << Lines{""};
    QTest::newRow("bytes above 127 and NUL") << QByteArray("\xe9\0z\r", 4) << Lines{QByteArray("\xe9\0z", 3), ""};
}

void tst_LogLines::split()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);
    QCOMPARE(LogLines::split(bytes), lines);
}

void tst_LogLines::readGivesTheLinesAndLeavesTheLogFree()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("031020.log"));
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("one\r\ntwo\r\n");
    log.close();
    fixtures::ManualClock clock;
    TallyhubState state;
    QCOMPARE(LogLines::read(path, clock, state), std::optional<Lines>(Lines{"one", "two", ""}));
    QVERIFY(!state.logViewerBusy);
}

void tst_LogLines::aMissingLogReadsAsNothing()
{
    QTemporaryDir folder;
    fixtures::ManualClock clock;
    TallyhubState state;
    QCOMPARE(LogLines::read(folder.filePath(QStringLiteral("nope.log")), clock, state), std::nullopt);
    QCOMPARE(LogLines::read(folder.path(), clock, state), std::nullopt);
    QVERIFY(!state.logViewerBusy);
}

QTEST_GUILESS_MAIN(tst_LogLines)
#include "tst_LogLines.moc"
