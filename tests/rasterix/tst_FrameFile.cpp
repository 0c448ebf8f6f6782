#include "rasterix/FrameFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rasterix;

class tst_FrameFile : public QObject {
    Q_OBJECT

private slots:
    void namesFramesAfterThePicture_data();
    void namesFramesAfterThePicture();
    void headerAndPixels();
    void writesWholeOrReportsWhy();
};

void tst_FrameFile::namesFramesAfterThePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("frame");

    QTest::newRow("first") << QStringLiteral("logo.gif") << 0 << QStringLiteral("logo.000");
    QTest::newRow("in a folder") << QStringLiteral("/pics/logo.gif") << 12 << QStringLiteral("/pics/logo.012");
    QTest::newRow("last extension only") << QStringLiteral("a.tar.gif") << 1 << QStringLiteral("a.tar.001");
    QTest::newRow("no extension") << QStringLiteral("/pics.v1/logo") << 3 << QStringLiteral("/pics.v1/logo.003");
    QTest::newRow("empty extension") << QStringLiteral("logo.") << 0 << QStringLiteral("logo.000");
    QTest::newRow("past three digits") << QStringLiteral("logo.gif") << 1000 << QStringLiteral("logo.1000");
}

void tst_FrameFile::namesFramesAfterThePicture()
{
    QFETCH(QString, picture);
    QFETCH(int, index);
    QFETCH(QString, frame);
    QCOMPARE(frameFilePath(picture, index), frame);
}

void tst_FrameFile::headerAndPixels()
{
    QImage canvas(2, 1, QImage::Format_RGB32);
    canvas.setPixel(0, 0, qRgb(181, 10, 10));
    canvas.setPixel(1, 0, qRgb(0x11, 0x22, 0x33));
    QCOMPARE(frameFileBytes(canvas, FrameMode::ColorCodes, 300), QByteArray("\x01\x2C\x01\x02\x00\x01\x00" "13", 9));
    QCOMPARE(frameFileBytes(canvas, FrameMode::Rgb, 0),
             QByteArray("\x02\x00\x00\x02\x00\x01\x00" "\x0A\x0A\xB5" "\x33\x22\x11", 13));
}

void tst_FrameFile::writesWholeOrReportsWhy()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("f.000"));
    QImage old(2, 1, QImage::Format_RGB32);
    old.fill(qRgb(255, 0, 0));
    // Large enough to be written in several pieces, each row of its own colours.
    QImage frame(700, 400, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    QCOMPARE(writeFrameFile(path, old, FrameMode::ColorCodes, 0), Converted);
    for (const FrameMode mode : {FrameMode::Rgb, FrameMode::ColorCodes}) {
        QCOMPARE(writeFrameFile(path, frame, mode, 5), Converted);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), frameFileBytes(frame, mode, 5));
    }
    QCOMPARE(writeFrameFile(folder.filePath(QStringLiteral("missing/f.000")), old, FrameMode::Rgb, 0),
             CreateOutputFileFailed);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(QStringLiteral("f.000")));
}

QTEST_APPLESS_MAIN(tst_FrameFile)
#include "tst_FrameFile.moc"
