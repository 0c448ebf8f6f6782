#include "diagnostics/link/AddressSelection.h"

#include <QTest>

using namespace diagnostics;

class tst_AddressSelection : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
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
    QTest::newRow("short entry stays inside") << QByteArray("1,") << 1 << QList<QByteArray>{"1"};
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
