#include "venuebook/sites/FieldStates.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace venuebook::sites;

class tst_FieldStates : public QObject {
    Q_OBJECT
private slots:
    void byLevelAndDevice_data();
    void byLevelAndDevice();
    void deviceKindOfASection_data();
    void deviceKindOfASection();
    void tuneFileButton_data();
    void tuneFileButton();
    void dimOffTime_data();
    void dimOffTime();
};

void tst_FieldStates::byLevelAndDevice_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<bool>("wireless");
    QTest::addColumn<bool>("tcpip");
    QTest::addColumn<bool>("printerPort");
    QTest::addColumn<bool>("fullColour");
    QTest::addColumn<bool>("capCode");
    QTest::addColumn<bool>("errorCheck");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<QString>("phoneCaption");
    QTest::addColumn<bool>("signFiles");

    const QString phone = u"Phone Number:"_s;
    //                                       level modem wirel  tcpip  lpt    colour cap    check  phone
    QTest::newRow("serial, level 0") << 0 << false << false << false << false << false << false << true << false
                                     << phone << false;
    QTest::newRow("modem, level 1") << 1 << true << false << false << false << false << false << true << true
                                    << phone << false;
    QTest::newRow("incandescent") << 2 << false << false << false << false << false << false << true << false
                                  << phone << false;
    QTest::newRow("wireless, level 3") << 3 << false << true << false << false << false << true << false << false
                                       << phone << true;
    QTest::newRow("paging carrier by modem") << 3 << true << true << false << false << false << true << false
                                             << false << phone << true;
    QTest::newRow("tcp/ip, level 4") << 4 << false << false << true << false << true << false << true << true
                                     << u"IP Address:"_s << true;
    QTest::newRow("printer port") << 4 << false << false << false << true << true << false << false << true
                                  << u"Queue Name:"_s << true;
    QTest::newRow("wireless on a printer port") << 3 << false << true << false << true << false << true << false
                                                << false << phone << true;
}

void tst_FieldStates::byLevelAndDevice()
{
    QFETCH(int, level);
    QFETCH(bool, modem);
    QFETCH(bool, wireless);
    QFETCH(bool, tcpip);
    QFETCH(bool, printerPort);
    QFETCH(bool, fullColour);
    QFETCH(bool, capCode);
    QFETCH(bool, errorCheck);
    QFETCH(bool, phone);
    QFETCH(QString, phoneCaption);
    QFETCH(bool, signFiles);

    const FieldStates states = fieldStates(level, DeviceKind{modem, wireless, tcpip, printerPort});
    QCOMPARE(states.fullColour, fullColour);
    QCOMPARE(states.capCode, capCode);
    QCOMPARE(states.errorCheck, errorCheck);
    QCOMPARE(states.phone, phone);
    QCOMPARE(states.phoneCaption, phoneCaption);
    QCOMPARE(states.automodeFile, signFiles);
    QCOMPARE(states.tuneChoice, signFiles);
    QCOMPARE(states.dimming, signFiles);
}

void tst_FieldStates::deviceKindOfASection_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("printerPort");
    QTest::newRow("COM1") << u"COM1"_s << false;
    QTest::newRow("LPT1") << u"LPT1"_s << true;
    QTest::newRow("lower case lpt2") << u"lpt2"_s << true;
    QTest::newRow("no port") << QString() << false;
}

void tst_FieldStates::deviceKindOfASection()
{
    QFETCH(QString, port);
    QFETCH(bool, printerPort);
    suite::profile::ConnectionDevice device;
    device.port = port;
    device.wireless = true;
    const DeviceKind kind = DeviceKind::of(device);
    QCOMPARE(kind.printerPort, printerPort);
    QVERIFY(kind.wireless);
    QVERIFY(!kind.modem && !kind.tcpip);
}

void tst_FieldStates::tuneFileButton_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("toneType");
    QTest::addColumn<bool>("tuneFile");
    QTest::addColumn<bool>("customTone");
    QTest::newRow("level 3, tune file") << 3 << 3 << true << false;
    QTest::newRow("level 2, tune file") << 2 << 3 << false << false;
    QTest::newRow("level 4, single beep") << 4 << 1 << false << false;
    QTest::newRow("level 0, custom tone") << 0 << 4 << false << true;
}

void tst_FieldStates::tuneFileButton()
{
    QFETCH(int, level);
    QFETCH(int, toneType);
    QFETCH(bool, tuneFile);
    QFETCH(bool, customTone);
    QCOMPARE(tuneFileEnabled(level, toneType), tuneFile);
    QCOMPARE(customToneEnabled(toneType), customTone);
}

void tst_FieldStates::dimOffTime_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dimOnTime");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("level 3, 8 PM") << 3 << 120 << true;
    QTest::newRow("level 4, never") << 4 << 144 << false;
    QTest::newRow("level 2, 8 PM") << 2 << 120 << false;
}

void tst_FieldStates::dimOffTime()
{
    QFETCH(int, level);
    QFETCH(int, dimOnTime);
    QFETCH(bool, enabled);
    QCOMPARE(dimOffEnabled(level, dimOnTime), enabled);
}

QTEST_APPLESS_MAIN(tst_FieldStates)
#include "tst_FieldStates.moc"
