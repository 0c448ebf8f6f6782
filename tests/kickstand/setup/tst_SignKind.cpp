#include "kickstand/setup/SignKind.h"

#include <QTest>

using namespace kickstand::setup;

class tst_SignKind : public QObject {
    Q_OBJECT
private slots:
    void kindOfType_data();
    void kindOfType();
    void sizes_data();
    void sizes();
};

void tst_SignKind::kindOfType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");
    QTest::newRow("full matrix") << u"Oplith Full Matrix"_qs << int(SignKind::FullMatrix);
    QTest::newRow("character matrix") << u"Oplith Character Matrix"_qs << int(SignKind::CharacterMatrix);
    QTest::newRow("outdoor") << u"Korvella 8300"_qs << int(SignKind::OutdoorFullColor);
    QTest::newRow("first test decides") << u"Korvella 8300 Full Matrix"_qs << int(SignKind::FullMatrix);
    QTest::newRow("compared with case") << u"Oplith full matrix"_qs << int(SignKind::Preset);
    QTest::newRow("other outdoor") << u"Korvella 7100"_qs << int(SignKind::Preset);
    QTest::newRow("preset") << u"Tarsel 6650K"_qs << int(SignKind::Preset);
}

void tst_SignKind::kindOfType()
{
    QFETCH(QString, type);
    QFETCH(int, kind);
    QCOMPARE(int(signKindOf(type)), kind);
}

void tst_SignKind::sizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("firstEnds");
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<QStringList>("rowEnds");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<bool>("characters");
    QTest::addColumn<QString>("caption");
    QTest::newRow("full matrix") << int(SignKind::FullMatrix) << QStringList{u"32"_qs, u"64"_qs, u"640"_qs} << 20
                                 << QStringList{u"16"_qs, u"32"_qs, u"480"_qs} << 30 << false << u"Three Color"_qs;
    QTest::newRow("character matrix") << int(SignKind::CharacterMatrix) << QStringList{u"8"_qs, u"16"_qs, u"104"_qs}
                                      << 13 << QStringList{u"2"_qs, u"4"_qs, u"60"_qs} << 30 << true
                                      << u"Three Color"_qs;
    QTest::newRow("outdoor") << int(SignKind::OutdoorFullColor) << QStringList{u"16"_qs, u"32"_qs, u"640"_qs} << 40
                             << QStringList{u"16"_qs, u"32"_qs, u"480"_qs} << 30 << false << u"Full Color"_qs;
}

void tst_SignKind::sizes()
{
    QFETCH(int, kind);
    QFETCH(QStringList, firstEnds);
    QFETCH(int, firstCount);
    QFETCH(QStringList, rowEnds);
    QFETCH(int, rowCount);
    QFETCH(bool, characters);
    QFETCH(QString, caption);
    const SizeChoices sizes = sizeChoicesOf(SignKind(kind));
    QCOMPARE(sizes.first.size(), firstCount);
    QCOMPARE((QStringList{sizes.first[0], sizes.first[1], sizes.first.last()}), firstEnds);
    QCOMPARE(sizes.rows.size(), rowCount);
    QCOMPARE((QStringList{sizes.rows[0], sizes.rows[1], sizes.rows.last()}), rowEnds);
    QCOMPARE(sizes.characters, characters);
    QCOMPARE(sizes.multiColorCaption, caption);
    QStringList unique = sizes.first;
    QCOMPARE(unique.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(tst_SignKind)
#include "tst_SignKind.moc"
