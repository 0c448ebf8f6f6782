#include "suite/counter/CounterFile.h"

#include "suite/counter/CounterRecord.h"

#include <QTest>

using namespace suite::counter;

namespace {

QByteArray defaultRecords()
{
    QByteArray records;
    for (char number = '1'; number <= '5'; ++number)
        records += number + QByteArray("60FF0000000000000000010000000000000000000100");
    return records;
}

} // namespace

class tst_CounterFile : public QObject {
    Q_OBJECT
private slots:
    void defaultsMakeTwoHundredThirtyBytes();
    void pathsReadBack();
    void longPathHasThreeBytePrefix();
    void endsEarly_data();
    void endsEarly();
    void refused_data();
    void refused();
};

void tst_CounterFile::defaultsMakeTwoHundredThirtyBytes()
{
    const QByteArray bytes = encodeCounterFile(CounterFile{});
    QCOMPARE(bytes, defaultRecords() + QByteArray(5, '\0'));
    QCOMPARE(bytes.size(), 230);
}

void tst_CounterFile::pathsReadBack()
{
    CounterFile file;
    file.counters[1].on = true;
    file.counters[1].startTime = QStringLiteral("6:00 AM");
    file.counters[1].stopTime = QStringLiteral("7:00 PM");
    file.counters[4].changeValue = 9;
    file.counters[4].stopTime = QStringLiteral("12:00 AM");
    for (CounterSettings &counter : file.counters) {
        if (counter.stopTime.isEmpty())
            counter.stopTime = QStringLiteral("12:00 AM"); // how the empty stop time reads back
    }
    file.targetPaths = {QByteArray("/signs/one.msw"), QByteArray(), QByteArray("/signs/caf\xE9.msw"),
                        QByteArray(), QByteArray("/signs/five.msw")};
    const QByteArray bytes = encodeCounterFile(file);
    const CounterFileRead read = readCounterFile(bytes);
    QCOMPARE(read.error, CounterFileError::None);
    QVERIFY(read.file);
    QCOMPARE(*read.file, file);
    QCOMPARE(read.recordBytes, bytes.first(CounterRecordsSize));
}

void tst_CounterFile::longPathHasThreeBytePrefix()
{
    CounterFile file;
    file.targetPaths[0] = QByteArray(300, 'd');
    const QByteArray bytes = encodeCounterFile(file);
    QCOMPARE(bytes.sliced(CounterRecordsSize, 3), QByteArray("\xFF\x2C\x01"));
    QCOMPARE(readCounterFile(bytes).file->targetPaths[0], file.targetPaths[0]);
}

void tst_CounterFile::endsEarly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pathsRead");
    QTest::newRow("records only") << defaultRecords() << 0;
    QTest::newRow("two paths") << defaultRecords() + QByteArray("\x01" "a\x01" "b") << 2;
    QTest::newRow("bytes after the fifth path ignored")
        << defaultRecords() + QByteArray("\x01" "a\x01" "b\x01" "c\x01" "d\x01" "e\x05" "junk") << 5;
}

void tst_CounterFile::endsEarly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pathsRead);
    const CounterFileRead read = readCounterFile(bytes);
    QCOMPARE(read.error, CounterFileError::None);
    QVERIFY(read.file);
    for (int path = 0; path < TargetFileCount; ++path)
        QCOMPARE(read.file->targetPaths[path].isEmpty(), path >= pathsRead);
    QCOMPARE(read.recordBytes, defaultRecords());
}

void tst_CounterFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CounterFileError>("error");
    QTest::newRow("empty") << QByteArray() << CounterFileError::ShortRecords;
    QTest::newRow("224 bytes") << defaultRecords().chopped(1) << CounterFileError::ShortRecords;
    QTest::newRow("path cut") << defaultRecords() + QByteArray("\x01" "a\x09" "abc") << CounterFileError::CutString;
    QTest::newRow("length beyond the limit")
        << defaultRecords() + QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7) << CounterFileError::LongString;
}

void tst_CounterFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CounterFileError, error);
    const CounterFileRead read = readCounterFile(bytes);
    QCOMPARE(read.error, error);
    QVERIFY(!read.file);
}

QTEST_APPLESS_MAIN(tst_CounterFile)
#include "tst_CounterFile.moc"
