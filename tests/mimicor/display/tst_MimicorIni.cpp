#include "mimicor/display/MimicorIni.h"

#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using mimicor::display::DisplayProfile;
using mimicor::display::MimicorIni;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_MimicorIni : public QObject {
    Q_OBJECT
private slots:
    void init();
    void liesInTheInstallFolder();
    void missingFileGivesTheDefaults();
    void displayListEndsAtTheFirstGap_data();
    void displayListEndsAtTheFirstGap();
    void newDisplayTakesTheNextNumber();
    void chosenDisplayWritesItsPictureBits();
    void windowSettingsAreWritten();

private:
    fixtures::TestFolders m_folders;
    QString m_path;
};

void tst_MimicorIni::init()
{
    QDir().mkpath(m_folders.install());
    m_path = QDir(m_folders.install()).filePath(QStringLiteral("mimicor.ini"));
    QFile::remove(m_path);
}

void tst_MimicorIni::liesInTheInstallFolder()
{
    QCOMPARE(MimicorIni::inInstallFolder().path(), m_path);
}

void tst_MimicorIni::missingFileGivesTheDefaults()
{
    const MimicorIni::Reading reading = MimicorIni(m_path).read();
    QCOMPARE(reading.cmdInfo(), QByteArray());
    QCOMPARE(reading.zoom(), 5);
    QCOMPARE(reading.clock24(), false);
    QCOMPARE(reading.topmost(), false);
    QCOMPARE(reading.left(), -1);
    QCOMPARE(reading.top(), -1);
    QVERIFY(reading.displays().isEmpty());
}

void tst_MimicorIni::displayListEndsAtTheFirstGap_data()
{
    QTest::addColumn<QByteArray>("displays");
    QTest::addColumn<QByteArrayList>("listed");

    QTest::newRow("D001, D002, D004") << QByteArray("D001=One,80,16,3,3FFF,3FF,77\nD002=Two,-1,0,1,3FFF,3FF,7\n"
                                                    "D004=Four,8,8,1,1,1,1\n")
                                      << QByteArrayList{"One,80,16,3,3FFF,3FF,77", "Two,-1,0,1,3FFF,3FF,7"};
    QTest::newRow("an empty value ends it") << QByteArray("D001=One,1,1,1,1,1,1\nD002=\nD003=Three,1,1,1,1,1,1\n")
                                            << QByteArrayList{"One,1,1,1,1,1,1"};
    QTest::newRow("keys without leading zeros are not listed") << QByteArray("D1=One,1,1,1,1,1,1\n") << QByteArrayList{};
    QTest::newRow("keys in any case and order") << QByteArray("d002=Two,2,2,2,2,2,2\nD001=One,1,1,1,1,1,1\n")
                                                << QByteArrayList{"One,1,1,1,1,1,1", "Two,2,2,2,2,2,2"};
}

void tst_MimicorIni::displayListEndsAtTheFirstGap()
{
    QFETCH(QByteArray, displays);
    QFETCH(QByteArrayList, listed);
    writeFile(m_path, "[Settings]\nZoom=3\n[Displays]\n" + displays);
    const MimicorIni::Reading reading = MimicorIni(m_path).read();
    QCOMPARE(reading.displayLines(), listed);
    QCOMPARE(reading.displays().size(), listed.size());
    if (!listed.isEmpty())
        QCOMPARE(reading.displays().first(), DisplayProfile::parse(listed.first()));
}

void tst_MimicorIni::newDisplayTakesTheNextNumber()
{
    writeFile(m_path, "[Settings]\ncmdInfo=One,80,16,3,3FFF,3FF,77\n[Displays]\nD001=One,80,16,3,3FFF,3FF,77\n"
                      "D002=Two,-1,0,1,3FFF,3FF,7\nD004=Four,8,8,1,1,1,1\n");
    MimicorIni ini(m_path);
    const DisplayProfile added{QStringLiteral("Oplith CM20x4-1"), 120, 32, 1, 0x3FFF, 0x3FF, 7};
    QCOMPARE(ini.addDisplay(added), std::optional<QString>(QStringLiteral("D003")));
    QCOMPARE(ini.read().displays().size(), 4);
    QCOMPARE(ini.read().displays().at(2), added);
    QCOMPARE(ini.read().cmdInfo(), QByteArray("One,80,16,3,3FFF,3FF,77"));

    QFile::remove(m_path);
    QCOMPARE(ini.addDisplay(added), std::optional<QString>(QStringLiteral("D001")));
}

void tst_MimicorIni::chosenDisplayWritesItsPictureBits()
{
    MimicorIni ini(m_path);
    QVERIFY(ini.writeChosenDisplay({QStringLiteral("Both"), 160, 32, 9, 0x1FFFF, 0x103FF, 0x7F}));
    QByteArray file = readFile(m_path);
    QVERIFY(file.contains("cmdInfo=Both,160,32,9,1FFFF,103FF,7F"));
    QVERIFY(file.contains("ExtendedMem=1"));
    QVERIFY(file.contains("RgbDotPics=1"));

    QVERIFY(ini.writeChosenDisplay({QStringLiteral("None"), 80, 16, 3, 0x3FFF, 0x3FD, 0x77}));
    file = readFile(m_path);
    QVERIFY(file.contains("ExtendedMem=0"));
    QVERIFY(file.contains("RgbDotPics=0"));
    QCOMPARE(ini.read().cmdInfo(), QByteArray("None,80,16,3,3FFF,3FD,77"));
}

void tst_MimicorIni::windowSettingsAreWritten()
{
    MimicorIni ini(m_path);
    QVERIFY(ini.writeZoom(2));
    QVERIFY(ini.write24Hour(true));
    QVERIFY(ini.writeTopmost(true));
    QVERIFY(ini.writePosition(40, 70));
    const MimicorIni::Reading reading = ini.read();
    QCOMPARE(reading.zoom(), 2);
    QCOMPARE(reading.clock24(), true);
    QCOMPARE(reading.topmost(), true);
    QCOMPARE(reading.left(), 40);
    QCOMPARE(reading.top(), 70);
}

QTEST_GUILESS_MAIN(tst_MimicorIni)
#include "tst_MimicorIni.moc"
