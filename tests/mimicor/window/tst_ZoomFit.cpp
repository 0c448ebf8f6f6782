#include "mimicor/window/ZoomFit.h"

#include <QTest>

using mimicor::window::ZoomFit;

class tst_ZoomFit : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreenAndTheFrameMemory_data();
    void fitsTheScreenAndTheFrameMemory();
};

void tst_ZoomFit::fitsTheScreenAndTheFrameMemory_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("linkBar");
    QTest::addColumn<int>("fitted");
    QTest::addColumn<bool>("lowered");
    QTest::addColumn<QSize>("client");

    QTest::newRow("120 x 24 at zoom 5 with the link bar")
        << QSize(120, 24) << 5 << QSize(1024, 768) << 20 << 5 << false << QSize(720, 164);
    QTest::newRow("without the link bar the client is 20 pixels lower")
        << QSize(120, 24) << 5 << QSize(1024, 768) << 0 << 5 << false << QSize(720, 144);
    QTest::newRow("640 x 480 on 1024 x 768 falls back to zoom 0")
        << QSize(640, 480) << 5 << QSize(1024, 768) << 20 << 0 << true << QSize(640, 500);
    QTest::newRow("the link bar's height counts")
        << QSize(100, 100) << 5 << QSize(1000, 419) << 20 << 2 << true << QSize(300, 320);
    QTest::newRow("zoom 0 is kept on a screen too small")
        << QSize(640, 480) << 0 << QSize(320, 200) << 20 << 0 << false << QSize(640, 500);
    QTest::newRow("both frames must fit in 64 MB")
        << QSize(640, 480) << 9 << QSize(100000, 100000) << 20 << 6 << true << QSize(4480, 3380);
    QTest::newRow("a huge zoom from the profile")
        << QSize(120, 24) << 2147483647 << QSize(1024, 768) << 20 << 7 << true << QSize(960, 212);
}

void tst_ZoomFit::fitsTheScreenAndTheFrameMemory()
{
    QFETCH(QSize, display);
    QFETCH(int, zoom);
    QFETCH(QSize, room);
    QFETCH(int, linkBar);
    QFETCH(int, fitted);
    QFETCH(bool, lowered);
    QFETCH(QSize, client);

    const ZoomFit fit = ZoomFit::fit(display.width(), display.height(), zoom, room, linkBar);
    QCOMPARE(fit.zoom, fitted);
    QCOMPARE(fit.lowered, lowered);
    QCOMPARE(ZoomFit::clientSize(display.width(), display.height(), fit.zoom, linkBar), client);
}

QTEST_APPLESS_MAIN(tst_ZoomFit)
#include "tst_ZoomFit.moc"
