#include "rasterix/PictureConverter.h"

#include "TestGif.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>
#include <zlib.h>

using namespace rasterix;
using namespace Qt::StringLiterals;

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
// Global table: 0 red, 1 green, 2 blue, 3 white.
const QList<QRgb> Table{Red, Green, Blue, White};

struct Frame {
    int mode = 0;
    int delay = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels;

    // Pixel colours as 0xRRGGBB, row by row, from a mode 2 frame.
    QList<QRgb> colours() const
    {
        QList<QRgb> list;
        for (qsizetype at = 0; at + 2 < pixels.size(); at += 3)
            list.append(qRgb(quint8(pixels[at + 2]), quint8(pixels[at + 1]), quint8(pixels[at])));
        return list;
    }
};

int wordAt(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8);
}

// A red picture of that size, in that format.
QByteArray redPicture(int width, int height, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Red);
    picture.save(&buffer, format);
    return bytes;
}

// A PNG of one pixel whose header announces `width` x `height`.
QByteArray pngAnnouncing(int width, int height)
{
    QByteArray bytes = redPicture(1, 1, "png");
    // The signature, then the header chunk: length, "IHDR", width, height, ..., its CRC.
    constexpr int header = 8 + 4;
    qToBigEndian(quint32(width), bytes.data() + header + 4);
    qToBigEndian(quint32(height), bytes.data() + header + 8);
    const auto crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + header), 4 + 13);
    qToBigEndian(quint32(crc), bytes.data() + header + 4 + 13);
    return bytes;
}

// The most memory this process has held so far, in bytes.
qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

QList<QRgb> rows(std::initializer_list<QList<QRgb>> list)
{
    QList<QRgb> all;
    for (const QList<QRgb> &row : list)
        all.append(row);
    return all;
}

} // namespace

class tst_PictureConverter : public QObject {
    Q_OBJECT

private:
    QString write(const QString &name, const QByteArray &bytes);
    // The frame files beside the picture, in order; a malformed one fails the test.
    QList<Frame> frames(const QString &picturePath);
    QStringList files() const { return QDir(m_folder->path()).entryList(QDir::Files, QDir::Name); }

    std::optional<QTemporaryDir> m_folder;

private slots:
    void init() { m_folder.emplace(); }

    void oneImageGifGivesOneFrameWithoutDelay();
    void oneSmallImageOnTheBackground();
    void animationDelays();
    void disposalOnACanvas();
    void transparentAnimationOnBlack();
    void localTableAndInterlacedImage();
    void framesBeyondTheCanvasAreClipped();
    void colourCodesOfEachPixel();
    void rgbFramesHoldBlueGreenRed();
    void stillPictures_data();
    void stillPictures();
    void failures_data();
    void failures();
    void limits_data();
    void limits();
    void pictureNamedLikeItsFrameIsKept();
    void framesBeforeAFailureStay();
};

QString tst_PictureConverter::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QList<Frame> tst_PictureConverter::frames(const QString &picturePath)
{
    QList<Frame> list;
    const QString stem = picturePath.left(picturePath.lastIndexOf(QLatin1Char('.')));
    for (int index = 0;; ++index) {
        QFile file(stem + QStringLiteral(".%1").arg(index, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::ReadOnly))
            return list;
        const QByteArray bytes = file.readAll();
        if (bytes.size() < 7)
            qFatal("frame %d is too short", index);
        Frame frame{quint8(bytes[0]), wordAt(bytes, 1), wordAt(bytes, 3), wordAt(bytes, 5), bytes.mid(7)};
        if (frame.pixels.size() != qsizetype(frame.width) * frame.height * (frame.mode == 2 ? 3 : 1))
            qFatal("frame %d holds %lld pixel bytes", index, qlonglong(frame.pixels.size()));
        list.append(frame);
    }
}

void tst_PictureConverter::oneImageGifGivesOneFrameWithoutDelay()
{
    const QString path =
        write(QStringLiteral("logo.gif"), testgif::gif(2, 1, Table, 0, {testgif::controlled(testgif::filled(0, 0, 2, 1, 1), 70, 0)}));
    QCOMPARE(convertPicture(path, FrameMode::ColorCodes), Converted);
    QCOMPARE(files(), QStringList({QStringLiteral("logo.000"), QStringLiteral("logo.gif")}));
    const QList<Frame> written = frames(path);
    QCOMPARE(written.at(0).mode, 1);
    QCOMPARE(written.at(0).delay, 0);
    QCOMPARE(written.at(0).width, 2);
    QCOMPARE(written.at(0).height, 1);
    QCOMPARE(written.at(0).pixels, QByteArray("22"));
}

void tst_PictureConverter::oneSmallImageOnTheBackground()
{
    const QString path =
        write(QStringLiteral("small.gif"), testgif::gif(3, 2, Table, 2, {testgif::filled(1, 1, 2, 1, 0)}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 1);
    const QRgb B = Blue, R = Red;
    QCOMPARE(written.at(0).colours(), rows({{B, B, B}, {B, R, R}}));
}

void tst_PictureConverter::animationDelays()
{
    const QString path = write(QStringLiteral("anim.gif"),
                               testgif::gif(1, 1, Table, 0,
                                            {testgif::controlled(testgif::filled(0, 0, 1, 1, 0), 5, 0),
                                             testgif::controlled(testgif::filled(0, 0, 1, 1, 1), 50, 0),
                                             testgif::controlled(testgif::filled(0, 0, 1, 1, 2), 0, 0),
                                             testgif::controlled(testgif::filled(0, 0, 1, 1, 2), 11, 0),
                                             testgif::filled(0, 0, 1, 1, 3)}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 5);
    QList<int> delays;
    for (const Frame &frame : written)
        delays.append(frame.delay);
    QCOMPARE(delays, QList<int>({1, 5, 1, 1, 1}));
    QCOMPARE(written.at(1).colours(), QList<QRgb>({Green}));
    QCOMPARE(written.at(4).colours(), QList<QRgb>({White}));
}

void tst_PictureConverter::disposalOnACanvas()
{
    // A white 4 x 4 base; a red 2 x 2 at (1, 1) put back by disposal 3; a green 2 x 2 at (2, 2)
    // cleared to the background (blue) by disposal 2; then red single pixels that stay.
    const QString path = write(QStringLiteral("disposal.gif"),
                               testgif::gif(4, 4, Table, 2,
                                            {testgif::controlled(testgif::filled(0, 0, 4, 4, 3), 10, 1),
                                             testgif::controlled(testgif::filled(1, 1, 2, 2, 0), 10, 3),
                                             testgif::controlled(testgif::filled(2, 2, 2, 2, 1), 10, 2),
                                             testgif::controlled(testgif::filled(0, 3, 1, 1, 0), 10, 0),
                                             testgif::controlled(testgif::filled(3, 0, 1, 1, 0), 10, 0)}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 5);
    const QRgb W = White, R = Red, G = Green, B = Blue;
    QCOMPARE(written.at(0).colours(), rows({{W, W, W, W}, {W, W, W, W}, {W, W, W, W}, {W, W, W, W}}));
    QCOMPARE(written.at(1).colours(), rows({{W, W, W, W}, {W, R, R, W}, {W, R, R, W}, {W, W, W, W}}));
    QCOMPARE(written.at(2).colours(), rows({{W, W, W, W}, {W, W, W, W}, {W, W, G, G}, {W, W, G, G}}));
    QCOMPARE(written.at(3).colours(), rows({{W, W, W, W}, {W, W, W, W}, {W, W, B, B}, {R, W, B, B}}));
    QCOMPARE(written.at(4).colours(), rows({{W, W, W, R}, {W, W, W, W}, {W, W, B, B}, {R, W, B, B}}));
}

void tst_PictureConverter::transparentAnimationOnBlack()
{
    // The background index names white, but a transparent colour anywhere composites on black;
    // transparent pixels leave what lies under them.
    testgif::Image holes = testgif::controlled(testgif::filled(0, 0, 2, 2, 0), 10, 0, 3);
    holes.pixels = {3, 0, 3, 3};
    testgif::Image over = testgif::controlled(testgif::filled(0, 0, 2, 1, 3), 10, 2, 3);
    over.pixels = {1, 3};
    const QString path = write(QStringLiteral("holes.gif"), testgif::gif(3, 2, Table, 3, {holes, over}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 2);
    const QRgb K = Black, R = Red, G = Green;
    QCOMPARE(written.at(0).colours(), rows({{K, R, K}, {K, K, K}}));
    QCOMPARE(written.at(1).colours(), rows({{G, R, K}, {K, K, K}}));
}

void tst_PictureConverter::localTableAndInterlacedImage()
{
    // Ten rows, so that every interlace pass has rows; each row a colour of its own.
    testgif::Image striped = testgif::controlled(testgif::filled(0, 0, 1, 10, 0), 10, 0);
    striped.interlaced = true;
    striped.pixels = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    testgif::Image local = testgif::controlled(testgif::filled(1, 0, 1, 10, 1), 10, 0);
    local.localTable = {qRgb(9, 9, 9), qRgb(100, 150, 200)};
    const QString path = write(QStringLiteral("rows.gif"), testgif::gif(2, 10, Table, 0, {striped, local}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 2);
    const QList<QRgb> column{Red, Green, Blue, White, Red, Green, Blue, White, Red, Green};
    QList<QRgb> first, second;
    for (const QRgb colour : column) {
        first << colour << Red;
        second << colour << qRgb(100, 150, 200);
    }
    QCOMPARE(written.at(0).colours(), first);
    QCOMPARE(written.at(1).colours(), second);
}

void tst_PictureConverter::framesBeyondTheCanvasAreClipped()
{
    const QString path = write(QStringLiteral("edge.gif"),
                               testgif::gif(3, 3, Table, 3,
                                            {testgif::controlled(testgif::filled(2, 2, 4, 4, 0), 10, 3),
                                             testgif::controlled(testgif::filled(60000, 0, 2, 2, 1), 10, 2),
                                             testgif::controlled(testgif::filled(1, 1, 1, 1, 2), 10, 0)}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 3);
    const QRgb W = White, R = Red, B = Blue;
    QCOMPARE(written.at(0).colours(), rows({{W, W, W}, {W, W, W}, {W, W, R}}));
    QCOMPARE(written.at(1).colours(), rows({{W, W, W}, {W, W, W}, {W, W, W}}));
    QCOMPARE(written.at(2).colours(), rows({{W, W, W}, {W, B, W}, {W, W, W}}));
}

void tst_PictureConverter::colourCodesOfEachPixel()
{
    testgif::Image image = testgif::filled(0, 0, 4, 2, 0);
    image.pixels = {0, 1, 2, 3, 4, 5, 6, 7};
    const QList<QRgb> table{Red,          Green,        Blue,         White,
                            qRgb(180, 10, 10), qRgb(200, 200, 0), qRgb(199, 120, 0), qRgb(150, 100, 0)};
    const QString path = write(QStringLiteral("codes.gif"), testgif::gif(4, 2, table, 0, {image}));
    QCOMPARE(convertPicture(path, FrameMode::ColorCodes), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.at(0).mode, 1);
    QCOMPARE(written.at(0).pixels, QByteArray("12304863"));
}

void tst_PictureConverter::rgbFramesHoldBlueGreenRed()
{
    testgif::Image image = testgif::filled(0, 0, 2, 1, 0);
    image.pixels = {0, 1};
    const QString path =
        write(QStringLiteral("order.gif"), testgif::gif(2, 1, {qRgb(1, 2, 3), qRgb(250, 128, 7)}, 0, {image}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), Converted);
    QFile file(m_folder->filePath(QStringLiteral("order.000")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\x02\x00\x00\x02\x00\x01\x00" "\x03\x02\x01" "\x07\x80\xFA", 13));
}

void tst_PictureConverter::stillPictures_data()
{
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("bmp") << QByteArray("bmp");
    QTest::newRow("ico") << QByteArray("ico");
    QTest::newRow("jpeg") << QByteArray("jpeg");
}

void tst_PictureConverter::stillPictures()
{
    QFETCH(QByteArray, format);
    const bool alpha = format == "png" || format == "ico";
    QImage picture(16, 8, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    if (alpha)
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, format.constData()));

    const QString path = write(QStringLiteral("still.") + QString::fromLatin1(format), bytes);
    QCOMPARE(convertPicture(path, FrameMode::ColorCodes), Converted);
    const QList<Frame> written = frames(path);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.at(0).delay, 0);
    QCOMPARE(written.at(0).width, 16);
    QCOMPARE(written.at(0).height, 8);
    const QByteArray row = alpha ? QByteArray(8, '0') + QByteArray(8, '1') : QByteArray(16, '1');
    QCOMPARE(written.at(0).pixels, row.repeated(8));
}

void tst_PictureConverter::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const testgif::Image image = testgif::filled(0, 0, 2, 2, 1);
    const QByteArray good = testgif::gif(2, 2, Table, 0, {image});
    QByteArray broken = testgif::gif(2, 2, Table, 0, {image});
    // A code size beyond the 12 bits of GIF's codes.
    broken[13 + 12 + 10] = 13;

    QTest::newRow("GIF without an image") << testgif::gif(2, 2, Table, 0, {}) << 34;
    QTest::newRow("GIF header alone") << QByteArray("GIF89a") << 34;
    QTest::newRow("image cut off") << good.left(good.size() - 3) << 34;
    QTest::newRow("one image, not loadable") << broken << 36;
    QTest::newRow("several, none loadable") << broken.chopped(1) + broken.mid(25) << 37;
    QTest::newRow("several, one loadable") << good.chopped(1) + broken.mid(25) << 64;
    // Its data holds two pixels: the size alone would take 16 GB.
    testgif::Image huge = testgif::filled(0, 0, 1, 2, 1);
    huge.width = huge.height = 65535;
    QTest::newRow("one image, screen too large") << testgif::gif(65535, 65535, Table, 0, {image}) << 49;
    QTest::newRow("several, each too large") << testgif::gif(4, 4, Table, 0, {huge, huge}) << 37;
    QTest::newRow("not a picture") << QByteArray("just some text, no picture at all") << 33;
    QTest::newRow("empty file") << QByteArray() << 33;
    QTest::newRow("canvas too large") << testgif::gif(65535, 65535, Table, 0, {image, image}) << 49;
    QTest::newRow("empty canvas") << testgif::gif(0, 0, Table, 0, {image, image}) << 49;
}

void tst_PictureConverter::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    const QString path = write(QStringLiteral("bad.gif"), bytes);
    QCOMPARE(int(convertPicture(path, FrameMode::ColorCodes)), code);
    QCOMPARE(files(), QStringList(QStringLiteral("bad.gif")));
}

void tst_PictureConverter::limits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("frameCount");

    const testgif::Image dot = testgif::filled(0, 0, 1, 1, 1);
    const auto dots = [&dot](int count) { return QList<testgif::Image>(count, dot); };
    // Eight frames of 64 MB each from a few hundred bytes.
    QTest::newRow("eight frames of an 8192 x 8192 canvas")
        << u"huge.gif"_s << testgif::gif(8192, 8192, Table, 0, dots(8)) << 49 << 0;
    QTest::newRow("one image on a 65535 x 65535 canvas")
        << u"huge.gif"_s << testgif::gif(65535, 65535, Table, 0, dots(1)) << 49 << 0;
    QTest::newRow("a canvas within the limit, two frames of it beyond")
        << u"huge.gif"_s << testgif::gif(4096, 4096, Table, 0, dots(2)) << 49 << 0;
    QTest::newRow("101 frames of the largest display")
        << u"long.gif"_s << testgif::gif(640, 480, Table, 0, dots(101)) << 49 << 0;
    QTest::newRow("100 frames of the largest display")
        << u"long.gif"_s << testgif::gif(640, 480, Table, 0, dots(100)) << 0 << 100;
    QTest::newRow("a PNG announcing 20000 x 20000") << u"huge.png"_s << pngAnnouncing(20000, 20000) << 49 << 0;
    // Few pixels, but wider than a frame file's 16-bit width holds.
    QTest::newRow("a BMP 70000 pixels wide") << u"wide.bmp"_s << redPicture(70000, 1, "bmp") << 49 << 0;
}

void tst_PictureConverter::limits()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, frameCount);
    const QString path = write(name, bytes);
    const qint64 before = peakMemory();
    QCOMPARE(int(convertPicture(path, FrameMode::ColorCodes)), code);
    // Refused before anything was allocated for it: no canvas, no frame.
    if (code != 0)
        QVERIFY2(peakMemory() - before < 32 * 1024 * 1024,
                 qPrintable(u"%1 MB more"_s.arg((peakMemory() - before) >> 20)));
    QCOMPARE(files().size(), 1 + frameCount);
}

void tst_PictureConverter::pictureNamedLikeItsFrameIsKept()
{
    QCOMPARE(convertPicture(m_folder->filePath(QStringLiteral("missing.gif")), FrameMode::ColorCodes),
             UnableToOpenFile);
    QVERIFY(files().isEmpty());

    const QByteArray bytes = testgif::gif(2, 2, Table, 0, {testgif::filled(0, 0, 2, 2, 1)});
    const QString path = write(QStringLiteral("x.000"), bytes);
    QCOMPARE(convertPicture(path, FrameMode::ColorCodes), CreateOutputFileFailed);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);

    // A frame name that is a link to the picture is the picture too.
    const QString linked = write(QStringLiteral("z.gif"), bytes);
    QVERIFY(QFile::link(linked, m_folder->filePath(QStringLiteral("z.000"))));
    QCOMPARE(convertPicture(linked, FrameMode::ColorCodes), CreateOutputFileFailed);
    QFile picture(linked);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(picture.readAll(), bytes);
}

void tst_PictureConverter::framesBeforeAFailureStay()
{
    // The picture is its own second frame's name: the first frame is written, then 18.
    const testgif::Image image = testgif::filled(0, 0, 1, 1, 1);
    const QString path = write(QStringLiteral("y.001"), testgif::gif(1, 1, Table, 0, {image, image}));
    QCOMPARE(convertPicture(path, FrameMode::Rgb), CreateOutputFileFailed);
    QCOMPARE(files(), QStringList({QStringLiteral("y.000"), QStringLiteral("y.001")}));
    QFile first(m_folder->filePath(QStringLiteral("y.000")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("\x02\x01\x00\x01\x00\x01\x00" "\x00\xFF\x00", 10));
}

QTEST_MAIN(tst_PictureConverter)
#include "tst_PictureConverter.moc"
