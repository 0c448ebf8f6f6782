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
    void oneLookupFollowsWinIni();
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

// One lookup, asked again after every change: WIN.INI written anew, written under a name in
// other letters, and the Windows folder moved elsewhere.
void tst_SerialPortNames::oneLookupFollowsWinIni()
{
    fixtures::TestFolders folders;
    const auto device = [&](const QString &name) {
        const QString path = QDir(folders.install()).filePath(name);
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    };
    const auto mapTo = [](const QString &folder, const QString &file, const QString &path) {
        QFile winIni(QDir(folder).filePath(file));
        QVERIFY(winIni.open(QIODevice::WriteOnly | QIODevice::Truncate));
        winIni.write("[Ports]\r\nCOM2=" + QFile::encodeName(path) + "\r\n");
    };
    PortLookup lookup;

    const QString first = device(u"ttyFirst"_s);
    mapTo(folders.windows(), u"WIN.INI"_s, first);
    QCOMPARE(lookup.devicePath(u"COM2"_s), first);

    const QString second = device(u"ttySecond"_s);
    mapTo(folders.windows(), u"WIN.INI"_s, second);
    QCOMPARE(lookup.devicePath(u"COM2"_s), second);

    const QString third = device(u"ttyThird"_s);
    QVERIFY(QFile::remove(QDir(folders.windows()).filePath(u"WIN.INI"_s)));
    mapTo(folders.windows(), u"win.ini"_s, third);
    QCOMPARE(lookup.devicePath(u"COM2"_s), third);

    const QString elsewhere = QDir(folders.install()).filePath(u"otherWindows"_s);
    QVERIFY(QDir().mkpath(elsewhere));
    const QString fourth = device(u"ttyFourth"_s);
    mapTo(elsewhere, u"WIN.INI"_s, fourth);
    qputenv("TARSELINK_WINDOWS", QFile::encodeName(elsewhere));
    QCOMPARE(lookup.devicePath(u"COM2"_s), fourth);
    qputenv("TARSELINK_WINDOWS", QFile::encodeName(folders.windows()));
}

QTEST_GUILESS_MAIN(tst_SerialPortNames)
#include "tst_SerialPortNames.moc"
