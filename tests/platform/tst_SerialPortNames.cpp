#include "platform/PortLookup.h"
#include "platform/SerialPortNames.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

class tst_SerialPortNames : public QObject {
    Q_OBJECT
private slots:
    void pathHoldingNulIsNoDevice_data();
    void pathHoldingNulIsNoDevice();
};

void tst_SerialPortNames::pathHoldingNulIsNoDevice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after"); // what follows the device's path in WIN.INI
    QTest::addColumn<bool>("found");
    QTest::newRow("COM name") << u"COM2"_s << QByteArray() << true;
    QTest::newRow("COM name, NUL in its path") << u"COM2"_s << QByteArray("\0.old", 5) << false;
    QTest::newRow("modem") << u"Office"_s << QByteArray() << true;
    QTest::newRow("modem, NUL in its path") << u"Office"_s << QByteArray("\0.old", 5) << false;
}

void tst_SerialPortNames::pathHoldingNulIsNoDevice()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    QFETCH(bool, found);
    fixtures::TestFolders folders;
    // The part before the NUL exists, and is what the system would open.
    const QString device = QDir(folders.install()).filePath(u"ttyFake"_s);
    QFile(device).open(QIODevice::WriteOnly);
    QFile winIni(QDir(folders.windows()).filePath(u"WIN.INI"_s));
    QVERIFY(winIni.open(QIODevice::WriteOnly));
    const QByteArray mapping = QFile::encodeName(device) + after;
    winIni.write("[Ports]\r\nCOM2=" + mapping + "\r\n[Modems]\r\nOffice=" + mapping + "\r\n");
    winIni.close();

    const QString expected = found ? device : QString();
    QCOMPARE(SerialPortNames::devicePath(name), expected);
    QCOMPARE(PortLookup().devicePath(name), expected);
    const QList<SerialPortNames::Port> ports = SerialPortNames::available();
    QCOMPARE(std::any_of(ports.begin(), ports.end(), [&](const auto &port) { return port.name == name; }), found);
    QCOMPARE(SerialPortNames::existingDevicePath(QFile::decodeName(mapping)), expected);
}

QTEST_GUILESS_MAIN(tst_SerialPortNames)
#include "tst_SerialPortNames.moc"
