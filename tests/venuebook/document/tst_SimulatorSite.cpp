#include "venuebook/document/SimulatorSite.h"

#include <QTest>

using suite::sitestore::SiteInfo;

class tst_SimulatorSite : public QObject {
    Q_OBJECT

private slots:
    void followsTheSimulatorsSettings_data();
    void followsTheSimulatorsSettings();
};

void tst_SimulatorSite::followsTheSimulatorsSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint32>("compatibility");
    QTest::addColumn<qint32>("noExtendedMemory");
    QTest::newRow("no file") << QByteArray() << qint32(4) << qint32(0);
    QTest::newRow("RGB pictures") << QByteArray("[Settings]\r\nRgbDotPics=1\r\n") << qint32(0x8004) << qint32(0);
    QTest::newRow("RGB off") << QByteArray("[settings]\r\nrgbdotpics=0\r\nExtendedMem=1\r\n") << qint32(4) << qint32(0);
    QTest::newRow("no extended memory") << QByteArray("[Settings]\r\nExtendedMem=0\r\nRgbDotPics=2\r\n") << qint32(0x8004)
                                        << qint32(1);
    QTest::newRow("not numbers") << QByteArray("[Settings]\r\nExtendedMem=yes\r\nRgbDotPics=yes\r\n") << qint32(4)
                                 << qint32(1);
}

void tst_SimulatorSite::followsTheSimulatorsSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(qint32, compatibility);
    QFETCH(qint32, noExtendedMemory);

    const SiteInfo site = venuebook::document::simulatorSite(platform::ProfileFile::Snapshot::parse(file));

    QCOMPARE(site.siteName, QByteArray("Simulate"));
    QCOMPARE(site.deviceName, QByteArray("TarselSimulator"));
    QCOMPARE(site.compatibility, compatibility);
    QCOMPARE(site.noExtendedMemory, noExtendedMemory);
    QVERIFY(site.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SimulatorSite)
#include "tst_SimulatorSite.moc"
