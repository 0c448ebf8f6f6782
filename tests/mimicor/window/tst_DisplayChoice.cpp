#include "mimicor/window/DisplayChoice.h"

#include <QTest>

using mimicor::display::DisplayProfile;
namespace DisplayChoice = mimicor::window::DisplayChoice;
using Colors = DisplayChoice::Colors;

Q_DECLARE_METATYPE(DisplayChoice::Colors)

namespace {

DisplayProfile entry(const QByteArray &line)
{
    return DisplayProfile::parse(line);
}

} // namespace

class tst_DisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void anEntryShowsItsSizesAndColors_data();
    void anEntryShowsItsSizesAndColors();
    void okNamesAndSizesTheDisplay_data();
    void okNamesAndSizesTheDisplay();
    void sizesThatDoNotFitShowTheirKindsMessage_data();
    void sizesThatDoNotFitShowTheirKindsMessage();
    void arrowsStepToMultiplesOfTheLowerEnd_data();
    void arrowsStepToMultiplesOfTheLowerEnd();
};

void tst_DisplayChoice::anEntryShowsItsSizesAndColors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("columnsLow");
    QTest::addColumn<int>("columnsHigh");
    QTest::addColumn<int>("rowsLow");
    QTest::addColumn<int>("rowsHigh");
    QTest::addColumn<Colors>("colors");
    // editable, Three, Eight, Full
    QTest::addColumn<QList<bool>>("enabled");

    QTest::newRow("fixed entry") << QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77") << "&Columns:" << "120" << "24"
                                 << 32 << 640 << 16 << 480 << Colors::Three << QList<bool>{false, false, false, false};
    QTest::newRow("user-sized characters") << QByteArray("Chars,-1,0,1,3FFF,3FF,7") << "&Chars:" << "" << "0" << 8
                                           << 104 << 2 << 60 << Colors::Single << QList<bool>{true, true, false, false};
    QTest::newRow("user-sized small matrix") << QByteArray("Small,-2,0,3,3FFF,3FF,77") << "&Columns:" << "" << "0"
                                             << 16 << 640 << 16 << 480 << Colors::Three
                                             << QList<bool>{true, true, false, false};
    QTest::newRow("user-sized full colour matrix") << QByteArray("Full,0,0,9,3FFF,3FF,77") << "&Columns:" << "0"
                                                   << "0" << 32 << 640 << 16 << 480 << Colors::Full
                                                   << QList<bool>{true, false, false, true};
    QTest::newRow("eight colours") << QByteArray("Eight,0,0,8,3FFF,3FF,77") << "&Columns:" << "0" << "0" << 32 << 640
                                   << 16 << 480 << Colors::Eight << QList<bool>{true, true, false, false};
}

void tst_DisplayChoice::anEntryShowsItsSizesAndColors()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, label);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(int, columnsLow);
    QFETCH(int, columnsHigh);
    QFETCH(int, rowsLow);
    QFETCH(int, rowsHigh);
    QFETCH(Colors, colors);
    QFETCH(QList<bool>, enabled);

    const DisplayChoice::EntryForm form = DisplayChoice::formOf(entry(line));
    QCOMPARE(form.columnsLabel, label);
    QCOMPARE(form.columns, columns);
    QCOMPARE(form.rows, rows);
    QCOMPARE(form.columnsRange.low, columnsLow);
    QCOMPARE(form.columnsRange.high, columnsHigh);
    QCOMPARE(form.rowsRange.low, rowsLow);
    QCOMPARE(form.rowsRange.high, rowsHigh);
    QCOMPARE(form.colors, colors);
    QCOMPARE((QList<bool>{form.sizeEditable, form.threeEnabled, form.eightEnabled, form.fullEnabled}), enabled);
}

void tst_DisplayChoice::okNamesAndSizesTheDisplay_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<Colors>("colors");
    QTest::addColumn<QByteArray>("chosen");

    QTest::newRow("20 characters by 4 rows, single colour")
        << QByteArray("Chars,-1,0,1,3FFF,3FF,7") << "20" << "4" << Colors::Single
        << QByteArray("Oplith CM20x4-1,120,32,1,3FFF,3FF,7");
    QTest::newRow("characters in three colours")
        << QByteArray("Chars,-1,0,1,3FFF,3FF,7") << "8" << "2" << Colors::Three
        << QByteArray("Oplith CM8x2-3,48,16,3,3FFF,3FF,7");
    QTest::newRow("matrix, full colour keeps its count")
        << QByteArray("Full,0,0,9,3FFF,103FF,77") << "96" << "32" << Colors::Full
        << QByteArray("Oplith FM96x32-3,96,32,9,3FFF,103FF,77");
    QTest::newRow("small matrix in three colours has no suffix")
        << QByteArray("Small,-2,0,3,3FFF,103FF,77") << "64" << "16" << Colors::Three
        << QByteArray("Korvella 8300 64x16,64,16,3,3FFF,103FF,77");
    QTest::newRow("small matrix, single colour, 32 rows: full-height double high, no shadow or RGB pictures")
        << QByteArray("Small,-2,0,3,3FFF,105FF,77") << "64" << "32" << Colors::Single
        << QByteArray("Korvella 8300 64x32-1,64,32,1,3FFF,3FF,77");
    QTest::newRow("a fixed entry as it is")
        << QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77") << "120" << "24" << Colors::Three
        << QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77");
}

void tst_DisplayChoice::okNamesAndSizesTheDisplay()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(Colors, colors);
    QFETCH(QByteArray, chosen);

    const DisplayChoice::Choice choice = DisplayChoice::choose(entry(line), columns, rows, colors);
    QVERIFY(choice.display);
    QCOMPARE(choice.display->text(), chosen);
    QVERIFY(choice.message.isEmpty());
}

void tst_DisplayChoice::sizesThatDoNotFitShowTheirKindsMessage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("message");

    const QString matrix = QString::fromLatin1(DisplayChoice::MatrixMessage);
    const QString characters = QString::fromLatin1(DisplayChoice::CharacterMessage);
    const QString small = QString::fromLatin1(DisplayChoice::SmallMatrixMessage);
    QTest::newRow("matrix columns not of 32") << QByteArray("M,0,0,3,1,1,1") << "100" << "32" << matrix;
    QTest::newRow("matrix rows too many") << QByteArray("M,0,0,3,1,1,1") << "96" << "496" << matrix;
    QTest::newRow("matrix empty") << QByteArray("M,0,0,3,1,1,1") << "" << "" << matrix;
    QTest::newRow("negative matrix columns") << QByteArray("M,0,0,3,1,1,1") << "-32" << "16" << matrix;
    QTest::newRow("characters above 104") << QByteArray("C,-1,0,1,1,1,1") << "112" << "4" << characters;
    QTest::newRow("no characters") << QByteArray("C,-1,0,1,1,1,1") << "0" << "4" << characters;
    QTest::newRow("odd character rows") << QByteArray("C,-1,0,1,1,1,1") << "16" << "3" << characters;
    QTest::newRow("characters not a number") << QByteArray("C,-1,0,1,1,1,1") << "abc" << "4" << characters;
    QTest::newRow("small matrix rows of 8") << QByteArray("S,-2,0,3,1,1,1") << "64" << "8" << small;
    QTest::newRow("negative small matrix rows") << QByteArray("S,-2,0,3,1,1,1") << "64" << "-16" << small;
}

void tst_DisplayChoice::sizesThatDoNotFitShowTheirKindsMessage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, message);

    const DisplayChoice::Choice choice = DisplayChoice::choose(entry(line), columns, rows, Colors::Three);
    QVERIFY(!choice.display);
    QCOMPARE(choice.message, message);
}

void tst_DisplayChoice::arrowsStepToMultiplesOfTheLowerEnd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("stepped"); // -1: the step does nothing

    QTest::newRow("up from a multiple") << "32" << true << 64;
    QTest::newRow("up from between") << "40" << true << 64;
    QTest::newRow("down from between") << "40" << false << 32;
    QTest::newRow("down from a multiple") << "96" << false << 64;
    QTest::newRow("not below the lower end") << "32" << false << 32;
    QTest::newRow("not above the upper end") << "640" << true << 640;
    QTest::newRow("typed above the range comes back into it") << "700" << false << 640;
    QTest::newRow("below the range: nothing") << "16" << true << -1;
    QTest::newRow("empty: nothing") << "" << true << -1;
}

void tst_DisplayChoice::arrowsStepToMultiplesOfTheLowerEnd()
{
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(int, stepped);

    const std::optional<int> next = DisplayChoice::step(typed, {32, 640}, up);
    QCOMPARE(next.value_or(-1), stepped);
}

QTEST_APPLESS_MAIN(tst_DisplayChoice)
#include "tst_DisplayChoice.moc"
