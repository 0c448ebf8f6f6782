#include "mimicor/display/DisplayProfile.h"

#include <QTest>

using mimicor::display::DisplayProfile;

Q_DECLARE_METATYPE(DisplayProfile)

namespace {

DisplayProfile profile(const QString &title, int x, int y, int c, quint32 m, quint32 o, quint32 f)
{
    return {title, x, y, c, m, o, f};
}

} // namespace

class tst_DisplayProfile : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writtenLineReadsTheSame_data();
    void writtenLineReadsTheSame();
    void textForm();
    void longTitleIsCut();
    void shownDisplayHasAtLeastOneRowColumnAndColour_data();
    void shownDisplayHasAtLeastOneRowColumnAndColour();
};

void tst_DisplayProfile::parse_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<DisplayProfile>("expected");

    QTest::newRow("all seven items") << QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77")
                                     << profile(QStringLiteral("Tarsel 6650K"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("lower-case hex and a 0x prefix") << QByteArray("A,8,8,1,ff,0x1F,0X10")
                                                    << profile(QStringLiteral("A"), 8, 8, 1, 0xFF, 0x1F, 0x10);
    QTest::newRow("user-sized character entry") << QByteArray("Chars,-1,0,1,3FFF,3FF,7")
                                                << profile(QStringLiteral("Chars"), -1, 0, 1, 0x3FFF, 0x3FF, 7);
    QTest::newRow("blanks before numbers") << QByteArray("T, 80, 16,\t9, 1, 2, 3")
                                           << profile(QStringLiteral("T"), 80, 16, 9, 1, 2, 3);
    QTest::newRow("blanks in the title stay") << QByteArray(" My sign ,1,2,3,4,5,6")
                                              << profile(QStringLiteral(" My sign "), 1, 2, 3, 4, 5, 6);
    QTest::newRow("title only") << QByteArray("Lonely") << profile(QStringLiteral("Lonely"), 0, 0, 0, 0, 0, 0);
    QTest::newRow("reading stops at an unreadable item")
        << QByteArray("T,80,rows,3,1,2,3") << profile(QStringLiteral("T"), 80, 0, 0, 0, 0, 0);
    QTest::newRow("a blank before the comma stops it")
        << QByteArray("T,80 ,16,3,1,2,3") << profile(QStringLiteral("T"), 80, 0, 0, 0, 0, 0);
    QTest::newRow("missing hex words") << QByteArray("T,80,16,3") << profile(QStringLiteral("T"), 80, 16, 3, 0, 0, 0);
    QTest::newRow("trailing text after the last item is ignored")
        << QByteArray("T,1,2,3,4,5,6,extra") << profile(QStringLiteral("T"), 1, 2, 3, 4, 5, 6);
    QTest::newRow("empty title reads nothing") << QByteArray(",80,16,3,1,2,3") << DisplayProfile{};
    QTest::newRow("empty line") << QByteArray() << DisplayProfile{};
    QTest::newRow("ends at the first NUL") << QByteArray("T,80,16\0,3,1,2,3", 17)
                                           << profile(QStringLiteral("T"), 80, 16, 0, 0, 0, 0);
    QTest::newRow("columns beyond int") << QByteArray("T,99999999999,-99999999999,3,FFFFFFFFF,-1,0")
                                        << profile(QStringLiteral("T"), 2147483647, -2147483647 - 1, 3, 0xFFFFFFFF,
                                                   0xFFFFFFFF, 0);
    QTest::newRow("title in Windows-1252") << QByteArray("Caf\xe9,1,1,1,1,1,1")
                                           << profile(QStringLiteral("Caf\u00e9"), 1, 1, 1, 1, 1, 1);
}

void tst_DisplayProfile::parse()
{
    QFETCH(QByteArray, line);
    QFETCH(DisplayProfile, expected);
    QCOMPARE(DisplayProfile::parse(line), expected);
}

void tst_DisplayProfile::writtenLineReadsTheSame_data()
{
    QTest::addColumn<DisplayProfile>("original");
    QTest::newRow("default display") << profile(QStringLiteral("Tarsel 6650K"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("negative columns, all bits") << profile(QStringLiteral("X"), -2, 0, 9, 0xFFFFFFFF, 0x7FFFF, 0);
    QTest::newRow("code-page title") << profile(QStringLiteral("\u00c9cran"), 640, 480, 16, 1, 2, 3);
}

void tst_DisplayProfile::writtenLineReadsTheSame()
{
    QFETCH(DisplayProfile, original);
    QCOMPARE(DisplayProfile::parse(original.text()), original);
}

void tst_DisplayProfile::textForm()
{
    QCOMPARE(profile(QStringLiteral("Big"), 640, -1, 9, 0x3fff, 0xabc, 0x77).text(),
             QByteArray("Big,640,-1,9,3FFF,ABC,77"));
}

void tst_DisplayProfile::longTitleIsCut()
{
    const QByteArray title(300, 'T');
    const DisplayProfile read = DisplayProfile::parse(title + ",80,16,3,1,2,3");
    QCOMPARE(read.title, QString(DisplayProfile::MaxTitleLength, u'T'));
    QCOMPARE(read.x, 80);
    QCOMPARE(read.fontMask, 3u);
}

void tst_DisplayProfile::shownDisplayHasAtLeastOneRowColumnAndColour_data()
{
    QTest::addColumn<DisplayProfile>("chosen");
    QTest::addColumn<DisplayProfile>("shown");
    QTest::newRow("ordinary display unchanged") << profile(QStringLiteral("T"), 80, 16, 3, 1, 2, 3)
                                                << profile(QStringLiteral("T"), 80, 16, 3, 1, 2, 3);
    QTest::newRow("zero sizes and colours") << profile(QStringLiteral("T"), 0, 0, 0, 1, 2, 3)
                                            << profile(QStringLiteral("T"), 1, 1, 1, 1, 2, 3);
    QTest::newRow("negative sizes") << profile(QStringLiteral("T"), -2, -5, -9, 0, 0, 0)
                                    << profile(QStringLiteral("T"), 1, 1, 1, 0, 0, 0);
}

void tst_DisplayProfile::shownDisplayHasAtLeastOneRowColumnAndColour()
{
    QFETCH(DisplayProfile, chosen);
    QFETCH(DisplayProfile, shown);
    QCOMPARE(chosen.shown(), shown);
}

QTEST_GUILESS_MAIN(tst_DisplayProfile)
#include "tst_DisplayProfile.moc"
