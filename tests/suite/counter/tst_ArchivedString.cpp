#include "suite/counter/ArchivedString.h"

#include <QTest>

using namespace suite::counter;
using Status = ArchivedString::Read::Status;

class tst_ArchivedString : public QObject {
    Q_OBJECT
private slots:
    void prefix_data();
    void prefix();
    void readsOneAfterAnother();
    void refusedReads_data();
    void refusedReads();
};

void tst_ArchivedString::prefix_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("empty") << 0 << QByteArray(1, '\0');
    QTest::newRow("254") << 254 << QByteArray("\xFE");
    QTest::newRow("255") << 255 << QByteArray("\xFF\xFF\x00", 3);
    QTest::newRow("256") << 256 << QByteArray("\xFF\x00\x01", 3);
    QTest::newRow("65533") << 65533 << QByteArray("\xFF\xFD\xFF", 3);
    QTest::newRow("65534") << 65534 << QByteArray("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7);
}

void tst_ArchivedString::prefix()
{
    QFETCH(int, length);
    QFETCH(QByteArray, prefix);
    const QByteArray text(length, 'p');
    const QByteArray encoded = ArchivedString::encode(text);
    QCOMPARE(encoded.first(prefix.size()), prefix);
    QCOMPARE(encoded.size(), prefix.size() + length);

    qsizetype at = 0;
    const ArchivedString::Read read = ArchivedString::read(encoded, at);
    if (length <= int(ArchivedString::MaxReadLength)) {
        QCOMPARE(read.status, Status::Read);
        QCOMPARE(read.text, text);
        QCOMPARE(at, encoded.size());
    } else {
        QCOMPARE(read.status, Status::TooLong);
        QCOMPARE(at, 0);
    }
}

void tst_ArchivedString::readsOneAfterAnother()
{
    QByteArray bytes;
    ArchivedString::append(bytes, "first");
    ArchivedString::append(bytes, "");
    ArchivedString::append(bytes, QByteArray(300, 'x'));
    qsizetype at = 0;
    QCOMPARE(ArchivedString::read(bytes, at).text, QByteArray("first"));
    ArchivedString::Read empty = ArchivedString::read(bytes, at);
    QCOMPARE(empty.status, Status::Read);
    QVERIFY(empty.text.isEmpty());
    QCOMPARE(ArchivedString::read(bytes, at).text, QByteArray(300, 'x'));
    QCOMPARE(ArchivedString::read(bytes, at).status, Status::NoMore);
    QCOMPARE(at, bytes.size());
}

void tst_ArchivedString::refusedReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::newRow("nothing") << QByteArray() << Status::NoMore;
    QTest::newRow("characters cut") << QByteArray("\x05" "abc") << Status::CutShort;
    QTest::newRow("16-bit length cut") << QByteArray("\xFF\x01") << Status::CutShort;
    QTest::newRow("32-bit length cut") << QByteArray("\xFF\xFF\xFF\x01\x00", 5) << Status::CutShort;
    QTest::newRow("16-bit 65533, cut") << QByteArray("\xFF\xFD\xFF" "abc") << Status::CutShort;
    // 0xFFFE marks a wide string in the archive; as a length it is past the limit.
    QTest::newRow("16-bit 65534") << QByteArray("\xFF\xFE\xFF" "abc") << Status::TooLong;
    QTest::newRow("32-bit 65534") << QByteArray("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7) << Status::TooLong;
    QTest::newRow("32-bit 4 GB") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7) << Status::TooLong;
}

void tst_ArchivedString::refusedReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    qsizetype at = 0;
    const ArchivedString::Read read = ArchivedString::read(bytes, at);
    QCOMPARE(read.status, status);
    QVERIFY(read.text.isEmpty());
    QCOMPARE(at, 0);
}

QTEST_APPLESS_MAIN(tst_ArchivedString)
#include "tst_ArchivedString.moc"
