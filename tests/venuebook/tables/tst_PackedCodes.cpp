#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/PackedCodes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace venuebook::tables;
using Item = PackedCodes::Item;

Q_DECLARE_METATYPE(TableKind)

namespace {

quint32 value(const char *code)
{
    return PackedCodes::itemValue(code);
}

} // namespace

class tst_PackedCodes : public QObject {
    Q_OBJECT
private slots:
    void effectListStopsAtTheFirstMissingId();
    void shippedEffects();
    void itemValues();
    void packing();
    void unpacking_data();
    void unpacking();
};

void tst_PackedCodes::effectListStopsAtTheFirstMissingId()
{
    const QList<Effect> effects = readEffectList([](int id) -> std::optional<QString> {
        switch (id) {
        case 10000: return u"Flash\\c0"_s;
        case 10001: return u"Hold\\b0"_s;
        case 10003: return u"Roll Down\\f0"_s; // beyond the gap: never read
        default: return std::nullopt;
        }
    });
    QCOMPARE(effects.size(), 2);
    QCOMPARE(effects[1].name, u"Hold"_s);
    QCOMPARE(effects[1].code, QByteArray("b0"));
}

void tst_PackedCodes::shippedEffects()
{
    const QList<Effect> &effects = venuebook::tables::shippedEffects();
    QCOMPARE(effects.size(), 27);
    QCOMPARE(effects.first().name, u"Flash"_s);
    QCOMPARE(effects.first().code, QByteArray("c0"));
    QCOMPARE(effects[24].name, u"Cycle Color"_s);
    QCOMPARE(effects[24].code, QByteArray("nC"));
    QCOMPARE(effects.last().name, u"Explode"_s);
    QCOMPARE(effects.last().code, QByteArray("u0"));
    QVERIFY(!shippedEffectText(10027));
}

void tst_PackedCodes::itemValues()
{
    QCOMPARE(value("c0"), quint32('c') | quint32('0') << 16);
    QCOMPARE(value("c"), quint32('c'));
    QCOMPARE(value("\xE9n"), quint32(0xE9) | quint32('n') << 16);
}

void tst_PackedCodes::packing()
{
    QCOMPARE(PackedCodes::pack({value("c0"), value("n3"), value("v0")}), QByteArray("c0n3v0"));
    QCOMPARE(PackedCodes::pack({value("c"), value("n3")}), QByteArray("cn3"));
    QCOMPARE(PackedCodes::pack({}), QByteArray());
}

void tst_PackedCodes::unpacking_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<QList<Item>>("items");
    const TableKind automode = TableKind::Automode;
    const TableKind tune = TableKind::Tune;
    const Item flash{u"Flash"_s, value("c0")};
    const Item interlock{u"Interlock"_s, value("n3")};
    const Item clock{u"Clock"_s, value("v0")};
    QTest::newRow("automode, two characters a mode") << automode << QByteArray("c0n3v0")
                                                     << QList<Item>{flash, interlock, clock};
    QTest::newRow("automode, the 0 left out") << automode << QByteArray("cn3v") << QList<Item>{flash, interlock, clock};
    QTest::newRow("automode, 00 keeps its second 0") << automode << QByteArray("c00") << QList<Item>{flash};
    QTest::newRow("automode, cycle color") << automode << QByteArray("nC") << QList<Item>{{u"Cycle Color"_s, value("nC")}};
    QTest::newRow("tune, one character alone") << tune << QByteArray("c0n3")
                                               << QList<Item>{{u"Flash"_s, value("c")}, interlock};
    QTest::newRow("unknown codes add nothing") << automode << QByteArray("zznZ\xFF") << QList<Item>{};
    QTest::newRow("a lone n at the end") << tune << QByteArray("c0n") << QList<Item>{{u"Flash"_s, value("c")}};
    QTest::newRow("a zero byte") << automode << QByteArray("c0\0n3", 5) << QList<Item>{flash, interlock};
    QTest::newRow("empty") << tune << QByteArray() << QList<Item>{};
}

void tst_PackedCodes::unpacking()
{
    QFETCH(TableKind, kind);
    QFETCH(QByteArray, packed);
    QFETCH(QList<Item>, items);
    QCOMPARE(PackedCodes::unpack(packed, kind, venuebook::tables::shippedEffects()), items);
}

QTEST_GUILESS_MAIN(tst_PackedCodes)
#include "tst_PackedCodes.moc"
