#include "mimicor/screen/SignScreen.h"

#include "mimicor/screen/FrameBuffer.h"

#include "mimicor/reader/ScreenColor.h"

#include <QPainter>
#include <QtTest>

using namespace mimicor;
using namespace mimicor::screen;

namespace {
quint16 pixelOf(const QImage &image, int x, int y)
{
    return reinterpret_cast<const quint16 *>(image.constScanLine(y))[x] & 0x7FFF;
}
} // namespace

class tst_SignScreen : public QObject {
    Q_OBJECT
private slots:
    void ledMaskCell_data();
    void ledMaskCell();
    void roundDotAtZoomFive();
    void flashingDotInBothFrames();
    void drawReportsChangedPixels();
    void onlyDotsThatLookDifferentAreRepainted();
    void drawOutsideDisplayIsClipped();
    void drawsFromFrameBuffer();
    void shift_data();
    void shift();
    void blinkAlternatesEveryTwentyFiveTicks();
    void blinkAsksForARepaintOnlyWhenADotFlashes_data();
    void blinkAsksForARepaintOnlyWhenADotFlashes();
    void paintShowsTheFrameInFullColour();
    void zoomLoweredToFitMemory();
    void flashDotsUnlightsFrameOne();
    void readDotsGivesBackWhatWasDrawn_data();
    void readDotsGivesBackWhatWasDrawn();
};

void tst_SignScreen::ledMaskCell_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("litPixels");
    QTest::newRow("zoom 0: one pixel per LED") << 0 << 1;
    QTest::newRow("zoom 1: one pixel in a 2 x 2 cell") << 1 << 1;
    QTest::newRow("zoom 5: a round dot in a 6 x 6 cell") << 5 << 21;
}

void tst_SignScreen::ledMaskCell()
{
    QFETCH(int, zoom);
    QFETCH(int, litPixels);
    SignScreen screen(8, 2, zoom);
    const quint16 dots[2 * 8] = {0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00,
                                 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 0x7C00};
    screen.draw(0, 0, 8, 2, dots, 8, 0, 0);
    const QImage image = screen.frame(0);
    QCOMPARE(image.format(), QImage::Format_RGB555);
    const int cell = zoom + 1;
    QCOMPARE(image.width(), 8 * cell);
    // The second LED's cell, so that neighbours show nothing through.
    int lit = 0;
    for (int y = cell; y < 2 * cell; ++y)
        for (int x = cell; x < 2 * cell; ++x) {
            const quint16 pixel = pixelOf(image, x, y);
            QVERIFY(pixel == 0x7C00 || pixel == 0);
            lit += pixel == 0x7C00;
            if (x == 2 * cell - 1 || y == 2 * cell - 1)
                QVERIFY2(cell == 1 || pixel == 0, "the cell's last row and column stay black");
        }
    QCOMPARE(lit, litPixels);
}

void tst_SignScreen::roundDotAtZoomFive()
{
    const LedDotMask mask(5);
    QVERIFY(!mask.lit(0, 0));
    QVERIFY(!mask.lit(4, 4));
    QVERIFY(mask.lit(2, 0));
    QVERIFY(mask.lit(0, 2));
    QVERIFY(mask.lit(2, 2));
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!mask.lit(5, i));
        QVERIFY(!mask.lit(i, 5));
    }
}

void tst_SignScreen::flashingDotInBothFrames()
{
    SignScreen screen(8, 1, 0);
    const quint16 dots[2] = {0x7C00 | 0x8000, 0x03E0};
    screen.draw(3, 0, 2, 1, dots, 2, 0, 0);
    QCOMPARE(pixelOf(screen.frame(0), 3, 0), quint16(0x7C00));
    QCOMPARE(pixelOf(screen.frame(1), 3, 0), OffColor);
    QCOMPARE(pixelOf(screen.frame(0), 4, 0), quint16(0x03E0));
    QCOMPARE(pixelOf(screen.frame(1), 4, 0), quint16(0x03E0));
}

void tst_SignScreen::drawReportsChangedPixels()
{
    SignScreen screen(16, 4, 2);
    const quint16 dots[4] = {OffColor, OffColor, OffColor, OffColor};
    QCOMPARE(screen.draw(1, 1, 2, 2, dots, 2, 0, 0), QRect(3, 3, 6, 6));
    screen.draw(5, 0, 1, 1, dots, 1, 0, 0);
    QCOMPARE(screen.takeChanged(), QRect(3, 0, 15, 9));
    QVERIFY(screen.takeChanged().isEmpty());
}

void tst_SignScreen::onlyDotsThatLookDifferentAreRepainted()
{
    // A scrolling page is drawn and moved whole many times a second; only what changes is
    // to be painted again.
    SignScreen screen(16, 4, 2);
    QList<quint16> page(16 * 4, OffColor);
    screen.draw(0, 0, 16, 4, page.constData(), 16, 0, 0);
    screen.takeChanged();
    screen.draw(0, 0, 16, 4, page.constData(), 16, 0, 0);
    QVERIFY(screen.takeChanged().isEmpty());

    page[2 * 16 + 5] = 0x7C00;
    QCOMPARE(screen.draw(0, 0, 16, 4, page.constData(), 16, 0, 0), QRect(0, 0, 48, 12));
    QCOMPARE(screen.takeChanged(), QRect(15, 6, 3, 3));

    // Moved a dot to the left: the blank lines above and below stay as they were.
    QCOMPARE(screen.shift(0, 0, 16, 4, -1, 0), QRect(0, 0, 48, 12));
    const QRect moved = screen.takeChanged();
    QVERIFY(!moved.isEmpty());
    QVERIFY2(QRect(0, 6, 48, 3).contains(moved), "only the scan lines of the dots' row");
    QCOMPARE(pixelOf(screen.frame(0), 4 * 3 + 1, 2 * 3 + 1), quint16(0x7C00));
}

void tst_SignScreen::drawOutsideDisplayIsClipped()
{
    SignScreen screen(8, 2, 1);
    const quint16 dots[4] = {0x7C00, 0x7C00, 0x7C00, 0x7C00};
    QVERIFY(screen.draw(20, 0, 2, 2, dots, 2, 0, 0).isEmpty());
    QCOMPARE(screen.draw(7, 1, 2, 2, dots, 2, 0, 0), QRect(14, 2, 2, 2));
}

void tst_SignScreen::drawsFromFrameBuffer()
{
    FrameBuffer buffer(10, 2);
    buffer.setDot(9, 1, 0x7C00 | 0x8000);
    SignScreen screen(10, 2, 1);
    QCOMPARE(screen.draw(8, 0, 100, 100, buffer), QRect(16, 0, 16, 4));
    QCOMPARE(pixelOf(screen.frame(0), 18, 2), quint16(0x7C00));
    QCOMPARE(pixelOf(screen.frame(1), 18, 2), OffColor);
    QCOMPARE(pixelOf(screen.frame(0), 16, 0), OffColor);
}

void tst_SignScreen::shift_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("after"); // the 4 x 2 dots, row by row: R red, g green, . unlit
    QTest::addColumn<QString>("afterFlashedOff"); // the same with the flashing dots off
    QTest::newRow("left") << -1 << 0 << QStringLiteral("g...Rggg") << QStringLiteral("g...Rggg");
    QTest::newRow("right") << 1 << 0 << QStringLiteral("RRg.RRRg") << QStringLiteral("..g.RRRg");
    QTest::newRow("up") << 0 << -1 << QStringLiteral("RRggRRgg") << QStringLiteral("RRggRRgg");
    QTest::newRow("down") << 0 << 1 << QStringLiteral("Rg..Rg..") << QStringLiteral(".g...g..");
    QTest::newRow("further than the area") << 9 << 0 << QStringLiteral("Rg..RRgg") << QStringLiteral(".g..RRgg");
}

void tst_SignScreen::shift()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, after);
    QFETCH(QString, afterFlashedOff);
    SignScreen screen(8, 2, 2);
    const quint16 r = 0x7C00, g = 0x03E0;
    // The top left dot flashes, so the two frames move apart.
    const quint16 dots[8] = {quint16(r | 0x8000), g, OffColor, OffColor, r, r, g, g};
    screen.draw(0, 0, 4, 2, dots, 4, 0, 0);
    screen.shift(0, 0, 4, 2, dx, dy);
    const auto shown = [&](int frame) {
        QString text;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const quint16 pixel = pixelOf(screen.frame(frame), x * 3 + 1, y * 3 + 1);
                text += pixel == r ? u'R' : pixel == g ? u'g' : u'.';
            }
        return text;
    };
    QCOMPARE(shown(0), after);
    QCOMPARE(shown(1), afterFlashedOff);
}

void tst_SignScreen::blinkAlternatesEveryTwentyFiveTicks()
{
    SignScreen screen(8, 1, 0);
    for (int phase = 1; phase <= 2; ++phase) {
        for (int tick = 1; tick < SignScreen::BlinkTicks; ++tick)
            QVERIFY(!screen.advanceBlink());
        QVERIFY(screen.advanceBlink());
        QCOMPARE(screen.shownFrame(), phase % 2);
    }
    screen.advanceBlink();
    screen.restartBlink();
    QCOMPARE(screen.shownFrame(), 0);
}

void tst_SignScreen::blinkAsksForARepaintOnlyWhenADotFlashes_data()
{
    QTest::addColumn<quint16>("dot");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("steady") << quint16(0x7C00) << false;
    QTest::newRow("flashing") << quint16(0x7C00 | 0x8000) << true;
}

void tst_SignScreen::blinkAsksForARepaintOnlyWhenADotFlashes()
{
    QFETCH(quint16, dot);
    QFETCH(bool, repaint);
    SignScreen screen(8, 1, 1);
    screen.draw(3, 0, 1, 1, &dot, 1, 0, 0);
    screen.takeChanged();
    for (int tick = 0; tick < SignScreen::BlinkTicks; ++tick)
        screen.advanceBlink();
    QCOMPARE(screen.takeChanged(), repaint ? QRect(QPoint(0, 0), screen.frameSize()) : QRect());
    // The whole display drawn again without a flashing dot: both frames alike once more.
    const QList<quint16> steady(8, 0x03E0);
    screen.draw(0, 0, 8, 1, steady.constData(), 8, 0, 0);
    screen.takeChanged();
    for (int tick = 0; tick < SignScreen::BlinkTicks; ++tick)
        screen.advanceBlink();
    QVERIFY(screen.takeChanged().isEmpty());
}

void tst_SignScreen::paintShowsTheFrameInFullColour()
{
    SignScreen screen(8, 1, 0);
    const quint16 dots[3] = {0x7C00, OffColor, 0x7FFF};
    screen.draw(0, 0, 3, 1, dots, 3, 0, 0);
    QImage window(8, 1, QImage::Format_RGB32);
    window.fill(Qt::blue);
    QPainter painter(&window);
    screen.paint(painter, QPoint(0, 0), QRect(0, 0, 2, 1));
    painter.end();
    QCOMPARE(window.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(window.pixel(1, 0), qRgb(49, 49, 49));
    QCOMPARE(window.pixel(2, 0), qRgb(0, 0, 255)); // outside the area painted
}

void tst_SignScreen::zoomLoweredToFitMemory()
{
    QCOMPARE(SignScreen::FitZoom(640, 480, 3), 3);
    const int zoom = SignScreen::FitZoom(640, 480, 20);
    QVERIFY(zoom < 20);
    const qint64 bytes = 2LL * 2 * 640 * (zoom + 1) * 480 * (zoom + 1);
    QVERIFY(bytes <= SignScreen::FrameMemoryLimit);
    QVERIFY(2LL * 2 * 640 * (zoom + 2) * 480 * (zoom + 2) > SignScreen::FrameMemoryLimit);
    QCOMPARE(SignScreen::FitZoom(0, 0, 0), 0);
}

void tst_SignScreen::flashDotsUnlightsFrameOne()
{
    SignScreen screen(8, 2, 2);
    const quint16 dots[2] = {0x7C00, 0x03E0};
    screen.draw(0, 0, 2, 1, dots, 2, 0, 0);
    screen.takeChanged();
    const QImage lit = screen.frame(0);
    QCOMPARE(screen.flashDots(1, 0, 20, 1), QRect(3, 0, 21, 3));
    QCOMPARE(screen.takeChanged(), QRect(3, 0, 21, 3));
    QCOMPARE(screen.frame(0), lit);
    const QImage flashed = screen.frame(1);
    QCOMPARE(pixelOf(flashed, 1, 1), quint16(0x7C00));
    QCOMPARE(pixelOf(flashed, 4, 1), OffColor);
    QCOMPARE(pixelOf(flashed, 5, 2), quint16(0)); // the cell's black border stays black
    QVERIFY(screen.flashDots(8, 0, 4, 4).isEmpty());
}

void tst_SignScreen::readDotsGivesBackWhatWasDrawn_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("zoom 0") << 0;
    QTest::newRow("zoom 1") << 1;
    QTest::newRow("zoom 5") << 5;
}

void tst_SignScreen::readDotsGivesBackWhatWasDrawn()
{
    QFETCH(int, zoom);
    SignScreen screen(8, 2, zoom);
    const quint16 dots[4] = {0x7C00 | 0x8000, 0x03E0, OffColor, 0x7FE0};
    screen.draw(6, 0, 2, 2, dots, 2, 0, 0);
    quint16 back[6] = {};
    screen.readDots(6, 0, 3, 2, back, 3);
    // The column past the display reads as unlit.
    const quint16 expected[6] = {0x7C00 | 0x8000, 0x03E0, OffColor, OffColor, 0x7FE0, OffColor};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(back[i], expected[i]);
}

QTEST_GUILESS_MAIN(tst_SignScreen)
#include "tst_SignScreen.moc"
