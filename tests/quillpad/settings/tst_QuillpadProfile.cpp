#include "quillpad/settings/QuillpadProfile.h"

#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quillpad::settings;
using namespace Qt::StringLiterals;
using quillpad::icons::IconStyle;
using platform::ProfileFile;
using suite::profile::WindowPlacement;

class tst_QuillpadProfile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultsOfAMissingFile();
    void readsWhatIsThere();
    void seriesIsWrittenInTheMenuItemsForm();
    void frameWindow_data();
    void frameWindow();
    void frameWindowRoundTrip();
    void customColorsRoundTrip();
    void rememberVariable_data();
    void rememberVariable();

private:
    QByteArray fileBytes() const;
    void writeFile(const QByteArray &bytes) const;

    fixtures::TestFolders m_folders;
};

namespace {

QuillpadProfile profile()
{
    return QuillpadProfile::inWindowsFolder();
}

QuillpadProfile::Reading reading(const QByteArray &bytes)
{
    return QuillpadProfile::Reading(ProfileFile::Snapshot::parse(bytes));
}

const QSize Screen(1024, 768);

} // namespace

QByteArray tst_QuillpadProfile::fileBytes() const
{
    QFile file(profile().path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_QuillpadProfile::writeFile(const QByteArray &bytes) const
{
    QFile file(profile().path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void tst_QuillpadProfile::init()
{
    QFile::remove(profile().path());
}

void tst_QuillpadProfile::defaultsOfAMissingFile()
{
    QCOMPARE(QFileInfo(profile().path()).absolutePath(), QDir(m_folders.windows()).absolutePath());
    const QuillpadProfile::Reading now = profile().read();
    QCOMPARE(now.seriesName(), QString());
    QCOMPARE(now.menuMasks(), MenuMasks::parse("7FFFF,03FFF,01FFF,003FF,07FFF,001FF"));
    QCOMPARE(now.iconStyle(), IconStyle::Pictures);
    QCOMPARE(now.dateFormat(), 0);
    QCOMPARE(now.defaultFont(), QStringLiteral("Courier New"));
    QCOMPARE(now.pointSize(), 10);
    QCOMPARE(now.frameWindow(Screen), std::nullopt);
    QCOMPARE(now.lastColor(), WindowsColor(0xFF0000));
    for (WindowsColor color : now.customColors())
        QCOMPARE(color, WindowsColor(0xFFFFFF));
    QCOMPARE(now.variables(), QStringList());
}

void tst_QuillpadProfile::readsWhatIsThere()
{
    const QuillpadProfile::Reading now =
        reading("[Settings]\nSeriesName=Small\nMenuItems=7FFFF,03FFF\nIcons=2\nDateFormat=8\nDefaultFont=Arial\n"
                "PointSize=12\n[CustomColors]\nLastColor=ff\nColor3=ff00\n"
                "[Variables]\nVar0=Price\nVar1=Name\nVar3=Gone\n");
    QCOMPARE(now.seriesName(), QStringLiteral("Small"));
    QCOMPARE(now.menuMasks(), (MenuMasks{0x7FFFF, 0x3FFF, 0, 0, 0, 0}));
    QCOMPARE(now.iconStyle(), IconStyle::Text);
    QCOMPARE(now.dateFormat(), 8);
    QCOMPARE(now.defaultFont(), QStringLiteral("Arial"));
    QCOMPARE(now.pointSize(), 12);
    QCOMPARE(now.lastColor().rgb(), 0xFF0000u);
    QCOMPARE(now.customColors()[3], WindowsColor(0xFF00));
    QCOMPARE(now.customColors()[4], WindowsColor(0xFFFFFF));
    QCOMPARE(now.variables(), (QStringList{u"Price"_s, u"Name"_s}));
}

void tst_QuillpadProfile::seriesIsWrittenInTheMenuItemsForm()
{
    writeFile("[Settings]\r\nIcons=2\r\n");
    QVERIFY(profile().setSeries({QStringLiteral("Small"), {3, 1, 0, 1, 0xABC, 0}}).isDone());
    QCOMPARE(fileBytes(), QByteArray("[Settings]\r\nIcons=2\r\nSeriesName=Small\r\nMenuItems=3,1,0,1,ABC,0\r\n"));
    const QuillpadProfile::Reading now = profile().read();
    QCOMPARE(now.seriesName(), QStringLiteral("Small"));
    QCOMPARE(now.menuMasks(), (MenuMasks{3, 1, 0, 1, 0xABC, 0}));
    QVERIFY(profile().setIconStyle(IconStyle::Pictures).isDone());
    QCOMPARE(profile().read().iconStyle(), IconStyle::Pictures);
}

void tst_QuillpadProfile::frameWindow_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("placement"); // empty for none

    QTest::newRow("normal") << QByteArray("1,0,-1,-1,-4,-4,10,610,20,420") << QByteArray("1,0,-1,-1,-4,-4,10,610,20,420");
    QTest::newRow("maximised kept") << QByteArray("3,0,-1,-1,-4,-4,10,610,20,420")
                                    << QByteArray("3,0,-1,-1,-4,-4,10,610,20,420");
    QTest::newRow("minimised shown normally") << QByteArray("2,0,-1,-1,-4,-4,10,610,20,420")
                                              << QByteArray("1,0,-1,-1,-4,-4,10,610,20,420");
    QTest::newRow("partly off screen") << QByteArray("1,0,0,0,0,0,-500,1,700,900") << QByteArray("1,0,0,0,0,0,-500,1,700,900");
    QTest::newRow("nine numbers") << QByteArray("1,0,-1,-1,-4,-4,10,610,20") << QByteArray();
    QTest::newRow("not numbers") << QByteArray("window") << QByteArray();
    QTest::newRow("left of the screen") << QByteArray("1,0,0,0,0,0,-600,0,20,420") << QByteArray();
    QTest::newRow("right of the screen") << QByteArray("1,0,0,0,0,0,1024,1600,20,420") << QByteArray();
    QTest::newRow("below the screen") << QByteArray("1,0,0,0,0,0,10,610,768,900") << QByteArray();
    QTest::newRow("above the screen") << QByteArray("1,0,0,0,0,0,10,610,-400,0") << QByteArray();
    QTest::newRow("empty rectangle") << QByteArray("1,0,0,0,0,0,100,100,20,420") << QByteArray();
    QTest::newRow("inverted rectangle") << QByteArray("1,0,0,0,0,0,610,10,20,420") << QByteArray();
    QTest::newRow("extreme numbers") << QByteArray("1,0,0,0,0,0,-2147483648,2147483647,-2147483648,2147483647")
                                     << QByteArray("1,0,0,0,0,0,-2147483648,2147483647,-2147483648,2147483647");
}

void tst_QuillpadProfile::frameWindow()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, placement);
    const std::optional<WindowPlacement> read = reading("[Settings]\nFrameWnd=" + value + "\n").frameWindow(Screen);
    QCOMPARE(read ? read->text() : QByteArray(), placement);
}

void tst_QuillpadProfile::frameWindowRoundTrip()
{
    const WindowPlacement placement{1, 2, -1, -1, -8, -8, 100, 700, 50, 550};
    QVERIFY(profile().setFrameWindow(placement).isDone());
    QCOMPARE(profile().read().frameWindow(Screen), placement);
    QVERIFY(fileBytes().contains("FrameWnd=1,2,-1,-1,-8,-8,100,700,50,550"));
}

void tst_QuillpadProfile::customColorsRoundTrip()
{
    QuillpadProfile::CustomColors custom;
    for (int i = 0; i < QuillpadProfile::CustomColorCount; ++i)
        custom[i] = WindowsColor::fromRgb(quint32(i) * 0x0F0F0F + 0x010203);
    const WindowsColor chosen = WindowsColor::fromRgb(0xFF8000);
    QVERIFY(profile().setColors(chosen, custom).isDone());

    const QByteArray bytes = fileBytes();
    QVERIFY(bytes.contains("LastColor=80ff"));
    QVERIFY(bytes.contains("Color0=30201"));
    const QuillpadProfile::Reading now = profile().read();
    QCOMPARE(now.lastColor(), chosen);
    QCOMPARE(now.customColors(), custom);
}

void tst_QuillpadProfile::rememberVariable_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("first") << QStringList() << u"Price"_s << QStringList{u"Price"_s};
    QTest::newRow("new goes first") << QStringList{u"A"_s, u"B"_s} << u"C"_s << QStringList{u"C"_s, u"A"_s, u"B"_s};
    QTest::newRow("listed, other case: nothing changes") << QStringList{u"A"_s, u"Price"_s} << u"PRICE"_s
                                                         << QStringList{u"A"_s, u"Price"_s};
    QTest::newRow("empty name: nothing") << QStringList{u"A"_s} << QString() << QStringList{u"A"_s};
    const QStringList ten{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    QTest::newRow("the tenth drops out") << ten << u"new"_s << (QStringList{u"new"_s} + ten.first(9));
}

void tst_QuillpadProfile::rememberVariable()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, name);
    QFETCH(QStringList, after);
    QByteArray file = "[Variables]\n";
    for (qsizetype i = 0; i < stored.size(); ++i)
        file += "Var" + QByteArray::number(i) + "=" + stored[i].toLatin1() + "\n";
    writeFile(file);
    QVERIFY(profile().rememberVariable(name).isDone());
    QCOMPARE(profile().read().variables(), after);
    QVERIFY(!fileBytes().contains("Var10"));
}

QTEST_GUILESS_MAIN(tst_QuillpadProfile)
#include "tst_QuillpadProfile.moc"
