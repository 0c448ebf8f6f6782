#include "diagnostics/configure/SignTypeName.h"

#include <QTest>

using namespace diagnostics;

class tst_SignTypeName : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void tst_SignTypeName::names_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("one-line") << QByteArray("1") << QByteArray("One-line sign");
    QTest::newRow("two-line") << QByteArray("2") << QByteArray("Two-line sign");
    QTest::newRow("named in the code list") << QByteArray("v") << QByteArray("Korvella 8100");
    QTest::newRow("neutral row of the code list") << QByteArray("C") << QByteArray("Type C");
    QTest::newRow("letter case counts") << QByteArray("c") << QByteArray("Type c");
    QTest::newRow("last lower-case letter") << QByteArray("r") << QByteArray("Type r");
    QTest::newRow("the blank code") << QByteArray(" ") << QByteArray("Type space");
    QTest::newRow("reported, not in the code list") << QByteArray("O") << QByteArray("Type O");
    QTest::newRow("all signs is never reported") << QByteArray("Z") << QByteArray("Unknown sign type (Z)");
    QTest::newRow("in the code list, never reported") << QByteArray("W") << QByteArray("Unknown sign type (W)");
    QTest::newRow("a letter no sign reports") << QByteArray("s") << QByteArray("Unknown sign type (s)");
    QTest::newRow("compared whole") << QByteArray("vv") << QByteArray("Unknown sign type (vv)");
    QTest::newRow("nothing") << QByteArray() << QByteArray("Unknown sign type ()");
}

void tst_SignTypeName::names()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, name);
    QCOMPARE(SignTypeName(code), name);
}

QTEST_GUILESS_MAIN(tst_SignTypeName)
#include "tst_SignTypeName.moc"
