// Where the bar's buttons sit, in pixels, and what they are called.
#include "dockrail/bar/BarButtons.h"

#include <QTest>

using dockrail::bar::ButtonId;

class tst_BarButtons : public QObject {
    Q_OBJECT

private slots:
    void barAndButtonsHaveTheirSizes();
    void buttonSitsWhereTheTableSays_data();
    void buttonSitsWhereTheTableSays();
    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
};

void tst_BarButtons::barAndButtonsHaveTheirSizes()
{
    QCOMPARE(dockrail::bar::barSize(), QSize(459, 74));
    QCOMPARE(dockrail::bar::buttonSize(), QSize(62, 42));
}

void tst_BarButtons::buttonSitsWhereTheTableSays_data()
{
    QTest::addColumn<ButtonId>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("skinSuffix");

    QTest::newRow("editor") << ButtonId::Editor << QStringLiteral("picEditor") << QPoint(127, 16)
                            << QPoint(128, 17) << QStringLiteral("Editor") << QStringLiteral("001");
    QTest::newRow("site manager") << ButtonId::SiteManager << QStringLiteral("picVenuebook") << QPoint(192, 16)
                                  << QPoint(193, 17) << QStringLiteral("Site Manager") << QStringLiteral("002");
    QTest::newRow("communications manager")
        << ButtonId::CommsManager << QStringLiteral("picTallyhub") << QPoint(256, 16) << QPoint(257, 17)
        << QStringLiteral("Communications Manager") << QStringLiteral("003");
    QTest::newRow("paint") << ButtonId::Paint << QStringLiteral("picPaintShopPro") << QPoint(320, 16)
                           << QPoint(321, 17) << QStringLiteral("Paint Shop Pro") << QStringLiteral("004");
    QTest::newRow("animation") << ButtonId::Animation << QStringLiteral("picAnimation") << QPoint(384, 16)
                               << QPoint(385, 17) << QStringLiteral("Paint Shop Pro Animation")
                               << QStringLiteral("005");
}

void tst_BarButtons::buttonSitsWhereTheTableSays()
{
    QFETCH(ButtonId, id);
    const dockrail::bar::BarButton &button = dockrail::bar::button(id);
    QCOMPARE(button.id, id);
    QTEST(QString::fromLatin1(button.name), "name");
    QTEST(button.position(), "position");
    QTEST(button.pressedPosition(), "pressed");
    QTEST(QString::fromLatin1(button.toolTip), "toolTip");
    QTEST(QString::fromLatin1(button.skinSuffix), "skinSuffix");
}

void tst_BarButtons::twipsRoundToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 3000 << 200;
    QTest::newRow("just under half") << 1507 << 100;
    QTest::newRow("half up") << 1508 << 101;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("left of the screen") << -1508 << -101;
}

void tst_BarButtons::twipsRoundToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(dockrail::bar::toPixels(twips), pixels);
    QCOMPARE(dockrail::bar::toPixels(dockrail::bar::toTwips(pixels)), pixels);
}

QTEST_APPLESS_MAIN(tst_BarButtons)
#include "tst_BarButtons.moc"
