#include "quillpad/settings/MenuMaskTable.h"
#include "quillpad/settings/MenuMasks.h"

#include <QTest>

#include <set>

using namespace quillpad::settings;
using Mask = MenuMasks::Mask;

Q_DECLARE_METATYPE(quillpad::settings::MenuMasks)

class tst_MenuMasks : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void textRoundTrip_data();
    void textRoundTrip();
    void enabledCommands_data();
    void enabledCommands();
    void nothingIsEnabledWhileCodesAreHidden();
    void linePositionRules_data();
    void linePositionRules();
};

namespace {

MenuMasks masks(quint32 mode, quint32 characterSet, quint32 color, quint32 attribute, quint32 option,
                quint32 animation)
{
    return MenuMasks{mode, characterSet, color, attribute, option, animation};
}

// Every command some mask governs.
std::set<int> maskedCommands()
{
    std::set<int> commands;
    for (const MenuMaskTable::Row &row : MenuMaskTable::rows()) {
        for (int id = row.firstCommand; id <= row.lastCommand; ++id)
            commands.insert(id);
    }
    return commands;
}

std::set<int> enabledOf(const MenuMasks &masks)
{
    std::set<int> enabled;
    for (int id : maskedCommands()) {
        if (masks.isEnabled(id, true))
            enabled.insert(id);
    }
    return enabled;
}

std::set<int> range(int first, int last)
{
    std::set<int> ids;
    for (int id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

} // namespace

void tst_MenuMasks::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<MenuMasks>("expected");

    QTest::newRow("default") << QByteArray(MenuMasks::DefaultText)
                             << masks(0x7FFFF, 0x3FFF, 0x1FFF, 0x3FF, 0x7FFF, 0x1FF);
    QTest::newRow("two masks only") << QByteArray("7FFFF,03FFF") << masks(0x7FFFF, 0x3FFF, 0, 0, 0, 0);
    QTest::newRow("small series") << QByteArray("3,1,0,1,3,0") << masks(3, 1, 0, 1, 3, 0);
    QTest::newRow("empty") << QByteArray() << MenuMasks{};
    QTest::newRow("lower case, 0x and blanks before numbers") << QByteArray("0x1f, ff,\t0X10,a,B,c")
                                                              << masks(0x1F, 0xFF, 0x10, 0xA, 0xB, 0xC);
    QTest::newRow("unreadable number stops") << QByteArray("7,zz,1,1,1,1") << masks(7, 0, 0, 0, 0, 0);
    QTest::newRow("blank before a comma stops") << QByteArray("7 ,1,1,1,1,1") << masks(7, 0, 0, 0, 0, 0);
    QTest::newRow("number ends at a non-digit") << QByteArray("12g,1") << masks(0x12, 0, 0, 0, 0, 0);
    QTest::newRow("beyond 32 bits gives all bits") << QByteArray("123456789,1")
                                                   << masks(0xFFFFFFFF, 1, 0, 0, 0, 0);
    QTest::newRow("minus gives two's complement") << QByteArray("-1,+2") << masks(0xFFFFFFFF, 2, 0, 0, 0, 0);
    QTest::newRow("0x without digits is the number 0") << QByteArray("0x,5") << masks(0, 0, 0, 0, 0, 0);
    QTest::newRow("more than six: the rest is not read") << QByteArray("1,2,3,4,5,6,7") << masks(1, 2, 3, 4, 5, 6);
}

void tst_MenuMasks::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(MenuMasks, expected);
    QCOMPARE(MenuMasks::parse(text), expected);
}

void tst_MenuMasks::textRoundTrip_data()
{
    QTest::addColumn<MenuMasks>("masks");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("default, without leading zeros") << MenuMasks::defaults() << QByteArray("7FFFF,3FFF,1FFF,3FF,7FFF,1FF");
    QTest::newRow("zeros") << MenuMasks{} << QByteArray("0,0,0,0,0,0");
    QTest::newRow("upper case, all bits") << masks(0xabcdef, 0xFFFFFFFF, 1, 2, 3, 0x10)
                                          << QByteArray("ABCDEF,FFFFFFFF,1,2,3,10");
}

void tst_MenuMasks::textRoundTrip()
{
    QFETCH(MenuMasks, masks);
    QFETCH(QByteArray, text);
    QCOMPARE(masks.text(), text);
    QCOMPARE(MenuMasks::parse(text), masks);
}

void tst_MenuMasks::enabledCommands_data()
{
    QTest::addColumn<QByteArray>("menuItems");
    QTest::addColumn<std::set<int>>("enabled");

    std::set<int> modesAndCharacterSets = range(32776, 32804);
    modesAndCharacterSets.merge(range(32806, 32819));
    QTest::newRow("two masks only") << QByteArray("7FFFF,03FFF") << modesAndCharacterSets;

    QTest::newRow("small series") << QByteArray("3,1,0,1,3,0") << std::set<int>{32776, 32777, 32806, 32833, 32841, 32842};

    // Bit 4 enables all six Rolls, bit 15 all six Wipes; bit 2 both temperatures, bit 3 all
    // five speeds, bit 10 all five counters.
    QTest::newRow("runs of one bit") << QByteArray("8010,0,0,0,40C,0")
                                     << std::set<int>{32780, 32781, 32782, 32783, 32784, 32785, 32796, 32797,
                                                      32798, 32799, 32800, 32801, 32843, 32844, 32845, 32846,
                                                      32847, 32848, 32849, 32866, 32867, 32868, 32869, 32870};
    QTest::newRow("String and Variable, not Ticker Symbol") << QByteArray("0,0,0,0,300,0")
                                                            << std::set<int>{32863, 32865};
    QTest::newRow("last bits of each mask") << QByteArray("40000,2000,1000,80,4000,100")
                                            << std::set<int>{32804, 32819, 32832, 32840, 32874, 32862};
    // Bits 8 and 9 of the attribute mask govern the Line Position dialog, not a command.
    QTest::newRow("attribute bits 8 and 9") << QByteArray("0,0,0,300,0,0") << std::set<int>{};

    std::set<int> all = maskedCommands();
    QTest::newRow("default: every masked command") << QByteArray(MenuMasks::DefaultText) << all;
}

void tst_MenuMasks::enabledCommands()
{
    QFETCH(QByteArray, menuItems);
    QFETCH(std::set<int>, enabled);
    QCOMPARE(enabledOf(MenuMasks::parse(menuItems)), enabled);
}

void tst_MenuMasks::nothingIsEnabledWhileCodesAreHidden()
{
    const MenuMasks all = MenuMasks::defaults();
    for (int id : maskedCommands())
        QVERIFY(!all.isEnabled(id, false));
    // Commands no mask governs: Ticker Symbol, Snippet Capture and the snippets.
    for (int id : {32864, 32875, 32876, 32880})
        QVERIFY(!MenuMaskTable::bitOf(id));
}

void tst_MenuMasks::linePositionRules_data()
{
    QTest::addColumn<quint32>("attributeMask");
    QTest::addColumn<bool>("atFillWithoutAsking");
    QTest::addColumn<bool>("leftAndRight");

    QTest::newRow("small series asks Fill, Middle, Top, Bottom") << quint32(1) << false << false;
    QTest::newRow("bit 8 with bit 4 clear") << quint32(0x100) << true << false;
    QTest::newRow("bit 8 with bit 4 set asks") << quint32(0x110) << false << false;
    QTest::newRow("bit 9") << quint32(0x200) << false << true;
    QTest::newRow("default") << MenuMasks::defaults().attributeMask << false << true;
}

void tst_MenuMasks::linePositionRules()
{
    QFETCH(quint32, attributeMask);
    QFETCH(bool, atFillWithoutAsking);
    QFETCH(bool, leftAndRight);
    MenuMasks masks;
    masks.attributeMask = attributeMask;
    QCOMPARE(masks.insertsAtFillWithoutAsking(), atFillWithoutAsking);
    QCOMPARE(masks.offersLeftAndRight(), leftAndRight);
    QCOMPARE(masks.scrollAsksPosition(), leftAndRight);
}

QTEST_APPLESS_MAIN(tst_MenuMasks)
#include "tst_MenuMasks.moc"
