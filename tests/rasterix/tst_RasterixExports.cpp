#include "rasterix/Rasterix.h"

#include "TestGif.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

// The shared library as the site manager loads it from the program folder: both entry points
// found by their C names, each writing its own mode.
class tst_RasterixExports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryPointsWriteTheirModes_data();
    void entryPointsWriteTheirModes();
    void missingOrNoPicture();

private:
    QLibrary m_library;
    decltype(&gif_proc_32) m_colourCodes = nullptr;
    decltype(&gif_proc_rgb_32) m_rgb = nullptr;
};

void tst_RasterixExports::initTestCase()
{
    // Tests are built beside the program folder.
    m_library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/libRasterix.so"));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_colourCodes = reinterpret_cast<decltype(&gif_proc_32)>(m_library.resolve("gif_proc_32"));
    m_rgb = reinterpret_cast<decltype(&gif_proc_rgb_32)>(m_library.resolve("gif_proc_rgb_32"));
    QVERIFY(m_colourCodes && m_rgb);
}

void tst_RasterixExports::entryPointsWriteTheirModes_data()
{
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("gif_proc_32") << false << QByteArray("\x01\x00\x00\x01\x00\x01\x00" "2", 8);
    QTest::newRow("gif_proc_rgb_32") << true << QByteArray("\x02\x00\x00\x01\x00\x01\x00" "\x00\xFF\x00", 10);
}

void tst_RasterixExports::entryPointsWriteTheirModes()
{
    QFETCH(bool, rgb);
    QFETCH(QByteArray, frame);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.gif"));
    QFile picture(path);
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(testgif::gif(1, 1, {qRgb(255, 0, 0), qRgb(0, 255, 0)}, 0, {testgif::filled(0, 0, 1, 1, 1)}));
    picture.close();

    const QByteArray name = QFile::encodeName(path);
    QCOMPARE((rgb ? m_rgb : m_colourCodes)("C:\\Tarsel\\gif_proc.exe", name.constData()), 0);
    QFile written(folder.filePath(QStringLiteral("p.000")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), frame);
}

void tst_RasterixExports::missingOrNoPicture()
{
    QTemporaryDir folder;
    const QByteArray missing = QFile::encodeName(folder.filePath(QStringLiteral("none.gif")));
    QCOMPARE(m_colourCodes(nullptr, missing.constData()), 16);
    QCOMPARE(m_rgb("", nullptr), 16);
}

QTEST_GUILESS_MAIN(tst_RasterixExports)
#include "tst_RasterixExports.moc"
