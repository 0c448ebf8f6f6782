#include "tallyhub/transport/PortDevices.h"

#include "platform/ProfileFile.h"

#include "tests/fixtures/TestFolders.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
namespace PortDevices = tallyhub::PortDevices;

class tst_PortDevices : public QObject {
    Q_OBJECT
private slots:
    void printerDevices_data();
    void printerDevices();
    void usbDevicesHaveNoDefault();

private:
    fixtures::TestFolders m_folders;
};

void tst_PortDevices::printerDevices_data()
{
    QTest::addColumn<int>("portCode");
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");

    QTest::newRow("LPT1 default") << 256 << QString() << u"LPT1"_s << u"/dev/lp0"_s;
    QTest::newRow("LPT3 default") << 258 << QString() << u"LPT3"_s << u"/dev/lp2"_s;
    QTest::newRow("LPT2 mapped") << 257 << u" /dev/usb/lp0 "_s << u"LPT2"_s << u"/dev/usb/lp0"_s;
    QTest::newRow("mapped with a NUL") << 257 << u"/tmp/a\0b"_s << u"LPT2"_s << QString();
    QTest::newRow("a serial code") << 9 << QString() << QString() << QString();
    QTest::newRow("past LPT3") << 259 << QString() << QString() << QString();
}

void tst_PortDevices::printerDevices()
{
    QFETCH(int, portCode);
    QFETCH(QString, mapped);
    QFETCH(QString, name);
    QFETCH(QString, device);

    // Written by hand: the profile module would not write a NUL.
    QFile winIni(platform::ProfileFile::winIni().path());
    QVERIFY(winIni.open(QIODevice::WriteOnly));
    QVERIFY(winIni.write("[Ports]\r\nLPT2=" + mapped.toUtf8() + "\r\n") > 0);
    winIni.close();
    QCOMPARE(PortDevices::printerPortName(portCode), name);
    QCOMPARE(PortDevices::printerDevicePath(portCode), device);
}

void tst_PortDevices::usbDevicesHaveNoDefault()
{
    PortDevices::UsbDevicePaths paths = PortDevices::usbDevicePaths();
    QVERIFY(paths.control.isEmpty() && paths.readPipe.isEmpty() && paths.writePipe.isEmpty());

    QVERIFY(platform::ProfileFile::winIni().setText(u"Ports"_s, u"usb"_s, u"/dev/usbbulk0"_s));
    QVERIFY(platform::ProfileFile::winIni().setText(u"Ports"_s, u"USBPIPE00"_s, u"/dev/usbbulk0-in"_s));
    QVERIFY(platform::ProfileFile::winIni().setText(u"Ports"_s, u"USBPIPE01"_s, u"/dev/usbbulk0-out"_s));
    paths = PortDevices::usbDevicePaths();
    QCOMPARE(paths.control, u"/dev/usbbulk0"_s);
    QCOMPARE(paths.readPipe, u"/dev/usbbulk0-in"_s);
    QCOMPARE(paths.writePipe, u"/dev/usbbulk0-out"_s);
}

QTEST_GUILESS_MAIN(tst_PortDevices)
#include "tst_PortDevices.moc"
