#include "kickstand/setup/UpdateINIs.h"

#include "platform/ProfileFile.h"

#include "tests/kickstand/SetupBench.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QDir>
#include <QTest>

using namespace kickstand::setup;
using kickstand_tests::bytesOf;

Q_DECLARE_METATYPE(WizardChoices)

class tst_UpdateINIs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesSeriesAndDisplay_data();
    void writesSeriesAndDisplay();
    void newDisplayFollowsListed();
    void lastSeriesLineIsFound();
    void failures_data();
    void failures();

private:
    QString install(const QString &name) const { return QDir(m_bench.folders.install()).filePath(name); }
    QString quillpadIni() const { return QDir(m_bench.folders.windows()).filePath(QStringLiteral("Quillpad.ini")); }
    WizardChoices choices(const QString &type, const QString &cols, const QString &rows, bool multi) const
    {
        WizardChoices chosen;
        chosen.signType = type;
        chosen.colsChars = cols;
        chosen.rows = rows;
        chosen.multiColor = multi;
        return chosen;
    }

    kickstand_tests::SetupBench m_bench;
    SeriesTable m_table = SeriesTable::parse(platform::ProfileFile::Snapshot::parse(
        kickstand_tests::shippedBytes(QString::fromLatin1(SeriesTable::FileName))));
};

void tst_UpdateINIs::init()
{
    m_bench.prompter.messages.clear();
    QVERIFY(kickstand_tests::install(QStringLiteral("Edseries.ini"), m_bench.folders.install()));
    QVERIFY(kickstand_tests::install(QStringLiteral("mimicor.ini"), m_bench.folders.install()));
    QFile::remove(quillpadIni());
}

const QByteArray DefaultMasks = "7FFFF,03FFF,01FFF,003FF,07FFF,001FF";
const QByteArray ShippedDisplays = "[Displays]\r\nD001=Oplith Full Matrix,0,0,3,2FF,1FF,77\r\n"
                                   "D002=Oplith Character Matrix,-1,0,3,15,80,3\r\n"
                                   "D003=Korvella 8300,-2,0,64,1FFFF,7FDFF,7F\r\n"
                                   "D004=Korvella 7100,96,32,3,1FFFF,6F9FF,7F\r\n"
                                   "D005=Marrowin,120,24,3,3FFF,3FF,77\r\n"
                                   "D006=Tarsel 6650K,120,24,3,3FFF,3FF,77\r\n";

void tst_UpdateINIs::writesSeriesAndDisplay_data()
{
    QTest::addColumn<WizardChoices>("chosen");
    QTest::addColumn<int>("compatibility");
    QTest::addColumn<QByteArray>("quillpad");
    QTest::addColumn<QByteArray>("mimicor");
    QTest::newRow("full matrix") << choices(u"Oplith Full Matrix"_qs, u"96"_qs, u"16"_qs, false) << 0
                                 << "[Settings]\r\nSeriesName=Oplith Full Matrix\r\nMenuItems=" + DefaultMasks + "\r\n"
                                 << ShippedDisplays +
                                        "D007=Oplith FM96x16-1,96,16,1,2FF,1FF,77\r\n[Settings]\r\n"
                                        "cmdInfo=Oplith FM96x16-1,96,16,1,2FF,1FF,77\r\nExtendedMem=1\r\n";
    QTest::newRow("character matrix") << choices(u"Oplith Character Matrix"_qs, u"16"_qs, u"2"_qs, true) << 0
                                      << "[Settings]\r\nSeriesName=Oplith Character Matrix\r\nMenuItems=" +
                                             DefaultMasks + "\r\n"
                                      << ShippedDisplays +
                                             "D007=Oplith CM16x2-3,96,16,3,0015,0080,03\r\n[Settings]\r\n"
                                             "cmdInfo=Oplith CM16x2-3,96,16,3,0015,0080,03\r\nExtendedMem=1\r\n";
    QTest::newRow("outdoor full colour")
        << choices(u"Korvella 8300"_qs, u"128"_qs, u"32"_qs, true) << 32772
        << "[Settings]\r\nSeriesName=Korvella 8300\r\nMenuItems=" + DefaultMasks + "\r\n"
        << ShippedDisplays +
               "D007=Korvella 8300 128x32,128,32,64,1FFFF,7FFFF,7F\r\n[Settings]\r\n"
               "cmdInfo=Korvella 8300 128x32,128,32,64,1FFFF,7FFFF,7F\r\nExtendedMem=1\r\nRgbDotPics=1\r\n";
    QTest::newRow("preset") << choices(u"Marrowin"_qs, u"96"_qs, u"16"_qs, false) << 3
                            << "[Settings]\r\nSeriesName=Marrowin\r\nMenuItems=" + DefaultMasks + "\r\n"
                            << ShippedDisplays +
                                   "[Settings]\r\ncmdInfo=Marrowin,120,24,3,3FFF,3FF,77\r\nExtendedMem=1\r\n";
    QTest::newRow("other korvella")
        << choices(u"Korvella 7100"_qs, u""_qs, u""_qs, true) << 3
        << "[Settings]\r\nSeriesName=Korvella 7100\r\nMenuItems=" + DefaultMasks + "\r\n"
        << ShippedDisplays + "[Settings]\r\ncmdInfo=Korvella 7100,96,32,3,1FFFF,6F9FF,7F\r\nExtendedMem=1\r\n";
}

void tst_UpdateINIs::writesSeriesAndDisplay()
{
    QFETCH(WizardChoices, chosen);
    QFETCH(int, compatibility);
    QFETCH(QByteArray, quillpad);
    QFETCH(QByteArray, mimicor);
    QCOMPARE(UpdateINIs(m_bench.context, chosen, m_table), compatibility);
    QCOMPARE(bytesOf(quillpadIni()), quillpad);
    QCOMPARE(bytesOf(install(u"mimicor.ini"_qs)), mimicor);
    QVERIFY(m_bench.prompter.messages.isEmpty());
}

void tst_UpdateINIs::newDisplayFollowsListed()
{
    QByteArray twelve = "[Displays]\r\n";
    for (int n = 1; n <= 12; ++n)
        twelve += QStringLiteral("D%1=Oplith Full Matrix %2,0,0,3,2FF,1FF,77\r\n")
                      .arg(n, 3, 10, QLatin1Char('0'))
                      .arg(n)
                      .toLatin1();
    kickstand_tests::writeBytes(install(u"mimicor.ini"_qs), twelve + "[Settings]\r\nZoom=4\r\ncmdInfo=old\r\n");
    QCOMPARE(UpdateINIs(m_bench.context, choices(u"Oplith Full Matrix"_qs, u"32"_qs, u"16"_qs, false), m_table), 0);
    const QByteArray written = bytesOf(install(u"mimicor.ini"_qs));
    QCOMPARE(written, twelve + "D013=Oplith FM32x16-1,32,16,1,2FF,1FF,77\r\n[Settings]\r\nZoom=4\r\n"
                               "cmdInfo=Oplith FM32x16-1,32,16,1,2FF,1FF,77\r\nExtendedMem=1\r\n");
}

void tst_UpdateINIs::lastSeriesLineIsFound()
{
    // The last line of the file, without a line ending.
    kickstand_tests::writeBytes(install(u"Edseries.ini"_qs),
                                "[Series]\r\nS001=Other,1,1,1,1,1,1\r\nS002=Marrowin,3,1,0,1,3,0");
    QCOMPARE(UpdateINIs(m_bench.context, choices(u"Marrowin"_qs, {}, {}, false), m_table), 3);
    QCOMPARE(bytesOf(quillpadIni()), QByteArray("[Settings]\r\nSeriesName=Marrowin\r\nMenuItems=3,1,0,1,3,0\r\n"));
}

void tst_UpdateINIs::failures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QByteArray>("edseries");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("quillpadWritten");
    QTest::newRow("no series for the type")
        << u"Unlisted 100"_qs << u""_qs << QByteArray() << u"5\r\nInvalid procedure call or argument"_qs << false;
    QTest::newRow("no menu items") << u"Marrowin"_qs << u""_qs << QByteArray("[Series]\r\nS001=Marrowin\r\n")
                                   << u"5\r\nInvalid procedure call or argument"_qs << false;
    QTest::newRow("no Edseries.ini") << u"Marrowin"_qs << u"Edseries.ini"_qs << QByteArray()
                                     << u"53\r\nFile not found"_qs << false;
    QTest::newRow("no mimicor.ini") << u"Marrowin"_qs << u"mimicor.ini"_qs << QByteArray() << u"53\r\nFile not found"_qs
                                    << true;
}

void tst_UpdateINIs::failures()
{
    QFETCH(QString, type);
    QFETCH(QString, removed);
    QFETCH(QByteArray, edseries);
    QFETCH(QString, report);
    QFETCH(bool, quillpadWritten);
    if (!removed.isEmpty())
        QFile::remove(install(removed));
    if (!edseries.isEmpty())
        kickstand_tests::writeBytes(install(u"Edseries.ini"_qs), edseries);
    QCOMPARE(UpdateINIs(m_bench.context, choices(type, {}, {}, false), m_table), -1);
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].title, QStringLiteral("Site Setup Wizard - Update INIs"));
    QCOMPARE(m_bench.prompter.messages[0].text, report);
    QCOMPARE(QFile::exists(quillpadIni()), quillpadWritten);
}

QTEST_GUILESS_MAIN(tst_UpdateINIs)
#include "tst_UpdateINIs.moc"
