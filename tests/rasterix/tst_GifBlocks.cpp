#include "rasterix/FrameGif.h"
#include "rasterix/GifBlocks.h"

#include "TestGif.h"

#include <QTest>

using namespace rasterix;

namespace {

const QList<QRgb> TwoColours{qRgb(10, 20, 30), qRgb(200, 100, 50)};

} // namespace

class tst_GifBlocks : public QObject {
    Q_OBJECT

private slots:
    void readsTheScreenAndBackground();
    void backgroundBeyondTheTableIsBlack();
    void findsImagesWithTheirControlExtensions();
    void blocksBetweenControlAndImageBelongToTheImage();
    void stepsOverLocalTablesAndEveryExtension();
    void brokenFilesEndTheWalk_data();
    void brokenFilesEndTheWalk();
    void frameGifHoldsTheImageAlone();
};

void tst_GifBlocks::readsTheScreenAndBackground()
{
    const QByteArray bytes = testgif::gif(300, 2, TwoColours, 1, {testgif::filled(0, 0, 1, 1, 0)});
    QVERIFY(startsAsGif(bytes));
    const GifLayout layout = walkGif(bytes);
    QCOMPARE(layout.width, 300);
    QCOMPARE(layout.height, 2);
    QCOMPARE(layout.globalTableSize, 6);
    QCOMPARE(layout.background, qRgb(200, 100, 50));
    QCOMPARE(layout.images.size(), 1);
    QCOMPARE(layout.images.at(0).start, 13 + 6);
}

void tst_GifBlocks::backgroundBeyondTheTableIsBlack()
{
    const QByteArray bytes = testgif::gif(1, 1, TwoColours, 2, {testgif::filled(0, 0, 1, 1, 0)});
    QCOMPARE(walkGif(bytes).background, qRgb(0, 0, 0));
    const QByteArray withoutTable = testgif::gif(1, 1, {}, 0, {testgif::filled(0, 0, 1, 1, 0)});
    QCOMPARE(walkGif(withoutTable).background, qRgb(0, 0, 0));
    QCOMPARE(walkGif(withoutTable).globalTableSize, 0);
}

void tst_GifBlocks::findsImagesWithTheirControlExtensions()
{
    const QByteArray bytes = testgif::gif(
        8, 8, TwoColours, 0,
        {testgif::controlled(testgif::filled(1, 2, 3, 4, 1), 250, 2, 1), testgif::filled(5, 6, 2, 1, 0),
         testgif::controlled(testgif::filled(0, 0, 8, 8, 0), 7, 3)});
    const GifLayout layout = walkGif(bytes);
    QCOMPARE(layout.images.size(), 3);

    const GifImage &first = layout.images.at(0);
    QCOMPARE(first.start, 19);
    QCOMPARE(first.descriptor, 19 + 8);
    QCOMPARE(bytes.at(first.end - 1), '\0');
    QCOMPARE(QList<int>({first.left, first.top, first.width, first.height}), QList<int>({1, 2, 3, 4}));
    QCOMPARE(first.delay, 250);
    QCOMPARE(first.disposal, 2);
    QVERIFY(first.transparent);

    const GifImage &second = layout.images.at(1);
    QCOMPARE(second.start, first.end);
    QCOMPARE(second.descriptor, second.start);
    QCOMPARE(QList<int>({second.left, second.top, second.delay, second.disposal}), QList<int>({5, 6, 0, 0}));
    QVERIFY(!second.transparent);

    const GifImage &third = layout.images.at(2);
    QCOMPARE(third.delay, 7);
    QCOMPARE(third.disposal, 3);
    QCOMPARE(third.end, bytes.size() - 1);
}

void tst_GifBlocks::blocksBetweenControlAndImageBelongToTheImage()
{
    // A comment before the control extension is passed over; one between it and the image,
    // and a second control extension there, are kept with the image, the first one counting.
    const QByteArray comment("\x21\xFE\x03" "abc" "\x00", 7);
    const QByteArray control = testgif::controlExtension(testgif::controlled(testgif::Image{}, 40, 1));
    const QByteArray second = testgif::controlExtension(testgif::controlled(testgif::Image{}, 90, 3));
    const QByteArray before = comment + control + comment + second;
    const QByteArray bytes = testgif::gif(2, 2, TwoColours, 0, {testgif::filled(0, 0, 2, 2, 1)}, before);
    const GifLayout layout = walkGif(bytes);
    QCOMPARE(layout.images.size(), 1);
    QCOMPARE(layout.images.at(0).start, 19 + comment.size());
    QCOMPARE(layout.images.at(0).descriptor, 19 + before.size());
    QCOMPARE(layout.images.at(0).delay, 40);
    QCOMPARE(layout.images.at(0).disposal, 1);
}

void tst_GifBlocks::stepsOverLocalTablesAndEveryExtension()
{
    const QByteArray application("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00" "\x00", 19);
    QByteArray plainText("\x21\x01\x0C", 3);
    plainText.append(QByteArray(12, '\x01'));
    plainText.append(QByteArray("\x02xy\x00", 4));
    testgif::Image local = testgif::filled(0, 0, 2, 2, 3);
    local.localTable = {qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(4, 4, 4)};
    const QByteArray bytes =
        testgif::gif(2, 2, TwoColours, 0, {local, testgif::filled(0, 0, 2, 2, 1)}, application + plainText);
    const GifLayout layout = walkGif(bytes);
    QCOMPARE(layout.images.size(), 2);
    QCOMPARE(layout.images.at(0).start, 19 + application.size() + plainText.size());
    QCOMPARE(layout.images.at(1).start, layout.images.at(0).end);
}

void tst_GifBlocks::brokenFilesEndTheWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("images");

    const QByteArray good = testgif::gif(2, 2, TwoColours, 0,
                                         {testgif::filled(0, 0, 2, 2, 1), testgif::filled(0, 0, 2, 2, 0)});
    const GifLayout layout = walkGif(good);
    QCOMPARE(layout.images.size(), 2);
    const qsizetype secondEnd = layout.images.at(1).end;

    QTest::newRow("whole") << good << 2;
    QTest::newRow("header only") << good.left(13) << 0;
    QTest::newRow("shorter than the header") << good.left(12) << 0;
    QTest::newRow("just GIF") << QByteArray("GIF") << 0;
    QTest::newRow("global table cut") << good.left(17) << 0;
    QTest::newRow("image data cut") << good.left(secondEnd - 1) << 1;
    QTest::newRow("descriptor cut") << good.left(layout.images.at(1).descriptor + 9) << 1;
    QTest::newRow("no terminator") << good.left(secondEnd - 1) + QByteArray(1, '\x05') << 1;
    QByteArray unknown = good;
    unknown[layout.images.at(1).start] = '\x99';
    QTest::newRow("unknown block") << unknown << 1;
    QByteArray unknownExtension = good;
    unknownExtension.insert(layout.images.at(1).start, QByteArray("\x21\x02\x00", 3));
    QTest::newRow("unknown extension") << unknownExtension << 1;
    QTest::newRow("control extension cut") << good.left(19) + QByteArray("\x21\xF9\x04\x00", 4) << 0;
    QTest::newRow("sub-block past the end") << good.left(19) + QByteArray("\x21\xFE\x05" "ab", 5) << 0;
    QByteArray hugeLocal = good.left(layout.images.at(1).descriptor + 10);
    hugeLocal[hugeLocal.size() - 1] = char(0x87);
    QTest::newRow("local table past the end") << hugeLocal << 1;
}

void tst_GifBlocks::brokenFilesEndTheWalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, images);
    const GifLayout layout = walkGif(bytes);
    QCOMPARE(layout.images.size(), images);
    for (const GifImage &image : layout.images)
        QVERIFY(image.start <= image.descriptor && image.descriptor < image.end && image.end <= bytes.size());
}

void tst_GifBlocks::frameGifHoldsTheImageAlone()
{
    const QByteArray bytes = testgif::gif(
        8, 8, TwoColours, 1, {testgif::filled(0, 0, 8, 8, 0), testgif::controlled(testgif::filled(3, 4, 2, 1, 1), 30, 2)});
    const GifLayout layout = walkGif(bytes);
    const GifImage &image = layout.images.at(1);
    const QByteArray frame = frameGif(bytes, layout, image);

    QByteArray expected = bytes.left(19);
    expected[6] = 2;
    expected[7] = 0;
    expected[8] = 1;
    expected[9] = 0;
    QByteArray blocks = bytes.mid(image.start, image.end - image.start);
    const qsizetype descriptor = image.descriptor - image.start;
    blocks.replace(descriptor + 1, 4, QByteArray(4, '\0'));
    expected += blocks + QByteArray(1, '\x3B');
    QCOMPARE(frame, expected);

    const GifLayout again = walkGif(frame);
    QCOMPARE(again.images.size(), 1);
    QCOMPARE(QList<int>({again.width, again.height, again.images.at(0).left, again.images.at(0).top}),
             QList<int>({2, 1, 0, 0}));
    QCOMPARE(again.images.at(0).delay, 30);
}

QTEST_APPLESS_MAIN(tst_GifBlocks)
#include "tst_GifBlocks.moc"
