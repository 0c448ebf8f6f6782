#include "diagnostics/link/AddressSelection.h"

#include "platform/RunTimeError.h"

#include <QTest>

using namespace diagnostics;

class tst_AddressSelection : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void shortEntryRefused_data();
    void shortEntryRefused();
    void allAddresses();
};

void tst_AddressSelection::walk_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QByteArray>>("addresses");
    QTest::newRow("two") << QByteArray("01,02,") << 2 << QList<QByteArray>{"01", "02"};
    QTest::newRow("count bounds the walk") << QByteArray("01,02,03,") << 2 << QList<QByteArray>{"01", "02"};
    QTest::newRow("duplicates and 00") << QByteArray("0A,0A,00,") << 3 << QList<QByteArray>{"0A", "0A", "00"};
    QTest::newRow("count beyond the text") << QByteArray("01,") << 3 << QList<QByteArray>{"01"};
    QTest::newRow("empty") << QByteArray() << 1 << QList<QByteArray>{};
    // Only the entries the count takes are walked, and only they are looked at.
    QTest::newRow("short entry past the count") << QByteArray("01,1,") << 1 << QList<QByteArray>{"01"};
    QTest::newRow("count 0 over a short entry") << QByteArray("1,") << 0 << QList<QByteArray>{};
}

void tst_AddressSelection::walk()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, addresses);
    AddressSelection selection{false, text};
    QCOMPARE(selection.walk(AddressSelection::Kind::Read, qint16(count)), addresses);
    QCOMPARE(selection.walk(AddressSelection::Kind::Command, qint16(count)), addresses);
}

// An entry shorter than two characters has no address of its own: the walk raises error 5
// and gives no address at all, the good entries before it included.
void tst_AddressSelection::shortEntryRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("one character") << QByteArray("1,") << 1;
    QTest::newRow("a comma alone") << QByteArray(",") << 1;
    QTest::newRow("after a good entry") << QByteArray("01,1,") << 2;
    QTest::newRow("an empty entry between good ones") << QByteArray("01,,02,") << 3;
    QTest::newRow("count beyond the text after it") << QByteArray("1,") << 3;
}

void tst_AddressSelection::shortEntryRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    const AddressSelection selection{false, text};
    for (const auto kind : {AddressSelection::Kind::Read, AddressSelection::Kind::Command}) {
        try {
            const QList<QByteArray> walked = selection.walk(kind, qint16(count));
            QFAIL(("no error raised; walked: " + walked.join(' ')).constData());
        } catch (const platform::RunTimeError &error) {
            QCOMPARE(error.number(), int(platform::RunTimeError::InvalidArgument));
        }
    }
    // With All Addresses the entries are not used, and not looked at.
    const AddressSelection all{true, text};
    QCOMPARE(all.walk(AddressSelection::Kind::Command, qint16(count)), QList<QByteArray>{"00"});
    QCOMPARE(all.walk(AddressSelection::Kind::Read, qint16(count)).size(), 255);
}

void tst_AddressSelection::allAddresses()
{
    AddressSelection selection{true, "05,"};
    QCOMPARE(selection.walk(AddressSelection::Kind::Command, 1), QList<QByteArray>{"00"});
    const QList<QByteArray> reads = selection.walk(AddressSelection::Kind::Read, 1);
    QCOMPARE(reads.size(), 255);
    QCOMPARE(reads.first(), QByteArray("01"));
    QCOMPARE(reads.at(9), QByteArray("0A"));
    QCOMPARE(reads.last(), QByteArray("FF"));
}

QTEST_GUILESS_MAIN(tst_AddressSelection)
#include "tst_AddressSelection.moc"
