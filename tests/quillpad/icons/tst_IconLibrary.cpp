#include "quillpad/icons/IconLibrary.h"
#include "suite/message/ControlCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::icons;

namespace {

// The bundles are built into the program folder, beside the folder of the tests.
QString programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
}

} // namespace

class tst_IconLibrary : public QObject {
    Q_OBJECT

private slots:
    void everyCodeHasATileInBothStyles_data();
    void everyCodeHasATileInBothStyles();
    void idWithoutTileGetsTheFallback();
    void missingBundleIsReportedAndTheOneBeforeStays();
    void fileThatIsNoBundleIsRefused();
};

void tst_IconLibrary::everyCodeHasATileInBothStyles_data()
{
    QTest::addColumn<IconStyle>("style");
    QTest::newRow("pictures") << IconStyle::Pictures;
    QTest::newRow("text") << IconStyle::Text;
}

void tst_IconLibrary::everyCodeHasATileInBothStyles()
{
    QFETCH(IconStyle, style);
    IconLibrary library;
    QVERIFY(library.load(programFolder(), style));
    QCOMPARE(library.style(), style);
    const QImage fallback = library.image(0);
    for (const suite::message::ControlCode &code : suite::message::controlCodes()) {
        QVERIFY2(library.hasTile(code.bitmapId), qPrintable(QString::number(code.bitmapId)));
        const QImage tile = library.image(code.bitmapId);
        QVERIFY(!tile.isNull());
        QVERIFY(tile != fallback);
    }
    // A custom hold time of any length shows the hold-time tile.
    QVERIFY(library.hasTile(suite::message::bitmapId(32768 + 4095)));
}

void tst_IconLibrary::idWithoutTileGetsTheFallback()
{
    IconLibrary library;
    QVERIFY(library.image(100).isNull()); // nothing loaded yet
    QVERIFY(library.load(programFolder(), IconStyle::Pictures));
    // 719 and 720 would be the unassigned numbers 620 and 621.
    for (int id : {0, 719, 720, 99999}) {
        QVERIFY(!library.hasTile(id));
        QCOMPARE(library.image(id), library.image(-5));
        QVERIFY(!library.image(id).isNull());
    }
    QVERIFY(library.image(104) != library.image(720));

    IconLibrary text;
    QVERIFY(text.load(programFolder(), IconStyle::Text));
    QVERIFY(text.image(104) != library.image(104));
}

void tst_IconLibrary::missingBundleIsReportedAndTheOneBeforeStays()
{
    QTemporaryDir empty;
    IconLibrary library;
    QVERIFY(!library.load(empty.path(), IconStyle::Text));
    QVERIFY(!library.isLoaded());
    QCOMPARE(IconLibrary::loadFailureText(IconStyle::Text), QStringLiteral("Unable to load icon library glyphlb2.rcc."));

    QVERIFY(library.load(programFolder(), IconStyle::Pictures));
    const QImage before = library.image(104);
    QVERIFY(!library.load(empty.path(), IconStyle::Text));
    QVERIFY(library.isLoaded());
    QCOMPARE(library.style(), IconStyle::Pictures);
    QCOMPARE(library.image(104), before);
}

void tst_IconLibrary::fileThatIsNoBundleIsRefused()
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(bundleFileName(IconStyle::Pictures)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a resource bundle");
    file.close();
    IconLibrary library;
    QVERIFY(!library.load(folder.path(), IconStyle::Pictures));
    QVERIFY(!library.isLoaded());
}

QTEST_MAIN(tst_IconLibrary)
#include "tst_IconLibrary.moc"
