#include "mimicor/engine/PageBuilder.h"

#include "mimicor/display/AutomodeList.h"
#include "mimicor/engine/BuildEnvironment.h"
#include "mimicor/engine/FieldElement.h"
#include "mimicor/engine/PageState.h"
#include "mimicor/engine/PictureElement.h"
#include "mimicor/engine/TextLine.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include "PageFixture.h"
#include "tests/fixtures/ManualClock.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace mimicor;
using namespace mimicor::engine;
using namespace pagetest;

namespace {
constexpr quint32 Options = 0x3FF;
constexpr quint32 RotateLong = 0x800;

// The page builder of one display, fed a text file page by page.
struct PageRig {
    PageRig(int columns, int rows, quint32 options = Options, quint32 fontMask = 0x77)
        : buffer(columns, rows),
          screen(columns, rows, 0),
          automodes(0x3FFF),
          fonts(sevenRowFont, rows, options, 3, &random),
          page(columns, rows)
    {
        environment = MakeBuildEnvironment({rows, 3, 0x3FFF, options, fontMask}, columns);
        environment.stores = &stores;
        environment.automodes = &automodes;
        environment.random = &random;
        environment.clock = &clock;
        environment.buffer = &buffer;
        environment.screen = &screen;
    }

    int build(const TokenList &text)
    {
        page.state = ReadingState::passStart(environment.capabilities,
                                             std::make_shared<const QList<Token>>(text.tokens));
        return next();
    }
    int next() { return PageBuilder(environment, fonts, page).BuildPage(); }

    const std::vector<std::unique_ptr<TextLine>> &lines() const { return page.effect->lines(); }
    // The elements of each line that holds any.
    QList<int> elementCounts() const
    {
        QList<int> counts;
        for (const auto &line : lines())
            if (line->hasElements())
                counts.append(int(line->elements().size()));
        return counts;
    }
    bool rotating() const { return !lines().empty() && lines().front()->widthLimit() == 0; }

    screen::FrameBuffer buffer;
    screen::SignScreen screen;
    SignStores stores;
    display::AutomodeList automodes;
    fixtures::ManualClock clock;
    QRandomGenerator random{3};
    screen::FontSet fonts;
    BuildEnvironment environment;
    PageState page;
};

Picture colourPicture(int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.dots = QList<quint16>(qsizetype(width) * height, 1);
    return picture;
}
} // namespace

class tst_PageBuilder : public QObject {
    Q_OBJECT
private slots:
    void holdCount_data();
    void holdCount();
    void longWord_data();
    void longWord();
    void longWordOnAPageWithLinesStartsTheNextPage();
    void breakPoints_data();
    void breakPoints();
    void newPageInRotateKeepsTheLine();
    void fields_data();
    void fields();
    void stringFiles_data();
    void stringFiles();
    void pictureTallerThanTheRoomLeft();
    void pictureHoldEndsThePass();
    void specialGraphicTurnsToAutomode();
    void topThenBottomMakesCompanion();
    void characterSignLinesHaveOneHeight();
};

void tst_PageBuilder::holdCount_data()
{
    QTest::addColumn<TokenList>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("hold");
    // 80 x 7: L = 5 + 80 / 7 + 3 = 19.
    QTest::newRow("speed 4") << Text().mode(Hold).chars("HELLO").file() << 0 << 91;
    QTest::newRow("a speed before the mode is lost")
        << Text().mode(Hold).op(TokenOp::Speed, 1).mode(Hold).chars("HELLO").file() << 1 << 91;
    QTest::newRow("speed 1 after the mode") << Text().mode(Hold).op(TokenOp::Speed, 1).chars("HELLO").file()
                                            << 0 << 40 * 19 + 1;
    QTest::newRow("hold time in ticks") << Text().mode(Hold).op(TokenOp::Speed, 250).chars("HELLO").file() << 0
                                        << 250;
    QTest::newRow("a hold time of 0 still ends")
        << Text().mode(Hold).op(TokenOp::Speed, 0).chars("HELLO").file() << 0 << 1;
    QTest::newRow("no content") << Text().mode(Hold).mode(Hold).file() << 0 << 1;
    QTest::newRow("scroll: the fullest line")
        << Text().mode(0x0010).chars("AB").op(TokenOp::NewLine).chars("HELLO").file() << 0 << 21;
}

void tst_PageBuilder::holdCount()
{
    QFETCH(TokenList, text);
    QFETCH(int, page);
    QFETCH(int, hold);
    PageRig rig(80, 7);
    int built = rig.build(text);
    for (int i = 0; i < page; ++i)
        built = rig.next();
    QCOMPARE(built, hold);
}

void tst_PageBuilder::longWord_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("rotating");
    // Letters take 8 columns and one blank.
    QTest::newRow("cut at the edge, the rest on the next line") << 40 << Options << QList<int>{4, 4} << false;
    QTest::newRow("shown rotating with the option") << 40 << (Options | RotateLong) << QList<int>{8} << true;
    QTest::newRow("a letter wider than the display rotates") << 8 << Options << QList<int>{8} << true;
}

void tst_PageBuilder::longWord()
{
    QFETCH(int, columns);
    QFETCH(quint32, options);
    QFETCH(QList<int>, counts);
    QFETCH(bool, rotating);
    PageRig rig(columns, 16, options);
    rig.build(Text().mode(Hold).chars("ABCDEFGH").file());
    QCOMPARE(rig.elementCounts(), counts);
    QCOMPARE(rig.rotating(), rotating);
    QVERIFY(!rig.page.state.tokens); // the whole text was read
}

void tst_PageBuilder::longWordOnAPageWithLinesStartsTheNextPage()
{
    PageRig rig(40, 16, Options | RotateLong);
    rig.build(Text().mode(Hold).chars("AB").op(TokenOp::NewLine).chars("ABCDEFGH").file());
    QCOMPARE(rig.elementCounts(), QList<int>{2});
    QVERIFY(!rig.rotating());
    rig.next();
    QCOMPARE(rig.elementCounts(), QList<int>{8});
    QVERIFY(rig.rotating());
}

void tst_PageBuilder::breakPoints_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("firstWidth");
    // "AB CD" is 9 + 9 + 2 + 9 + 9 = 38 columns; the blank after it still fits 40.
    QTest::newRow("space") << QByteArray("AB CD EF") << QList<int>{5, 2} << 38;
    QTest::newRow("tilde") << QByteArray("AB~CD~EF") << QList<int>{5, 2} << 45;
    QTest::newRow("leading blank is no break point: the word is cut") << QByteArray(" ABCDE") << QList<int>{5, 1}
                                                                      << 38;
}

void tst_PageBuilder::breakPoints()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, counts);
    QFETCH(int, firstWidth);
    PageRig rig(text.contains('~') ? 48 : 40, 16);
    rig.build(Text().mode(Hold).chars(text.constData()).file());
    QCOMPARE(rig.elementCounts(), counts);
    QCOMPARE(rig.lines().front()->width(), firstWidth);
}

void tst_PageBuilder::newPageInRotateKeepsTheLine()
{
    PageRig rig(32, 16);
    rig.build(Text().mode(Rotate).chars("AB").op(TokenOp::NewPage).chars("CD").file());
    QCOMPARE(rig.elementCounts(), QList<int>{4});
}

void tst_PageBuilder::fields_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<quint32>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("glyphs");
    // 1 May 2026, 9:30: "9:30 AM", and the month name form "MAY.~1,~2026" of 12 characters.
    QTest::newRow("time") << 80 << Options << 0 << QList<int>{1} << 7;
    QTest::newRow("too wide: characters dropped") << 40 << Options << int('8') << QList<int>{1} << 4;
    QTest::newRow("too wide with the option: rotating glyphs") << 40 << (Options | RotateLong) << int('8')
                                                               << QList<int>{12} << 1;
}

void tst_PageBuilder::fields()
{
    QFETCH(int, columns);
    QFETCH(quint32, options);
    QFETCH(int, code);
    QFETCH(QList<int>, counts);
    QFETCH(int, glyphs);
    PageRig rig(columns, 16, options);
    rig.build(Text().mode(Hold).op(TokenOp::Field, quint16(code)).file());
    QCOMPARE(rig.elementCounts(), counts);
    const LineElement &first = *rig.lines().front()->elements().front();
    QCOMPARE(first.contentMeasure(), glyphs);
    QVERIFY(rig.lines().front()->width() <= columns || rig.rotating());
}

void tst_PageBuilder::stringFiles_data()
{
    QTest::addColumn<TokenList>("stringFile");
    QTest::addColumn<quint16>("label");
    QTest::addColumn<int>("elements");
    QTest::newRow("called") << Text().chars("XY").stringFile() << quint16('S') << 4;
    QTest::newRow("label not stored") << Text().chars("XY").stringFile() << quint16('Q') << 2;
    QTest::newRow("call inside a string file passed over")
        << Text().chars("X").op(TokenOp::CallStringFile, 'S').chars("Y").stringFile() << quint16('S') << 4;
}

void tst_PageBuilder::stringFiles()
{
    QFETCH(TokenList, stringFile);
    QFETCH(quint16, label);
    QFETCH(int, elements);
    PageRig rig(80, 7);
    rig.stores.storeStringFile('S', stringFile);
    rig.build(Text().mode(Hold).chars("A").op(TokenOp::CallStringFile, label).chars("B").file());
    QCOMPARE(rig.elementCounts(), QList<int>{elements});
    QVERIFY(!rig.page.state.tokens);
}

void tst_PageBuilder::pictureTallerThanTheRoomLeft()
{
    PageRig rig(80, 16);
    rig.stores.storePicture(1, colourPicture(100, 12));
    rig.build(Text().mode(Hold).chars("A").op(TokenOp::NewLine).op(TokenOp::CallPicture, 1).chars("B").file());
    QCOMPARE(rig.elementCounts(), QList<int>{1});
    // The next page starts with the picture, cut to the page's width; no room is left below it.
    rig.next();
    QCOMPARE(rig.elementCounts(), QList<int>{1});
    const auto &picture = dynamic_cast<const PictureElement &>(*rig.lines().front()->elements().front());
    QCOMPARE(picture.width(), 80);
    QCOMPARE(picture.height(), 12);
}

void tst_PageBuilder::pictureHoldEndsThePass()
{
    PageRig rig(80, 16);
    rig.stores.storePicture(1, colourPicture(16, 8));
    QCOMPARE(rig.build(Text().mode(Hold).op(TokenOp::PictureHold, 3).op(TokenOp::CallPicture, 1).file()), 30);
    QCOMPARE(rig.elementCounts(), QList<int>{1});
    QVERIFY(!rig.page.state.tokens);
}

void tst_PageBuilder::specialGraphicTurnsToAutomode()
{
    PageRig rig(80, 16);
    rig.build(Text().mode(Hold).chars("AB").op(TokenOp::SpecialGraphic, 'S').chars("CD").file());
    QCOMPARE(rig.elementCounts(), QList<int>{2});
    QVERIFY(rig.page.state.automode());
    rig.next();
    QCOMPARE(rig.elementCounts(), QList<int>{2});
    QCOMPARE(rig.page.pageStart.internalMode(), rig.automodes.modes().at(0));
}

void tst_PageBuilder::topThenBottomMakesCompanion()
{
    PageRig rig(80, 32);
    rig.build(Text().mode(TopHold).chars("TOP").mode(BottomHold).chars("B").mode(BottomHold).chars("C").file());
    QCOMPARE(rig.page.effect->area().rect(), QRect(0, 0, 80, 24));
    QCOMPARE(rig.page.split.splitRow(), 8);
    QVERIFY(!rig.page.companion.isActive());
    rig.next();
    QCOMPARE(rig.page.effect->area().rect(), QRect(0, 8, 80, 24));
    QVERIFY(rig.page.companion.isActive());
    QCOMPARE(rig.page.companion.savedState().position(), 2);
    rig.next();
    QCOMPARE(rig.page.companion.savedState().position(), 2);
}

void tst_PageBuilder::characterSignLinesHaveOneHeight()
{
    PageRig rig(80, 24, Options, 0x07);
    rig.stores.storePicture(1, colourPicture(16, 12));
    rig.build(
        Text().mode(Hold).op(TokenOp::CallPicture, 1).op(TokenOp::NewLine).op(TokenOp::NewLine).chars("A").file());
    QCOMPARE(rig.lines().size(), size_t(3));
    for (const auto &line : rig.lines())
        QCOMPARE(line->height(), 7);
    QCOMPARE(rig.lines().front()->elements().front()->height(), 7);
    QVERIFY(!rig.page.effect->centreVertically());
}

QTEST_GUILESS_MAIN(tst_PageBuilder)
#include "tst_PageBuilder.moc"
