#include "kickstand/setup/UpdateVenuebookINI.h"

#include "tests/kickstand/SetupBench.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QDir>
#include <QTest>

using namespace kickstand::setup;
using kickstand_tests::bytesOf;

Q_DECLARE_METATYPE(WizardChoices)

class tst_UpdateVenuebookINI : public QObject {
    Q_OBJECT
private slots:
    void init();
    void replacesFile_data();
    void replacesFile();
    void unwritableFolderIsReported();

private:
    kickstand_tests::SetupBench m_bench;
    QString path() const { return QDir(m_bench.folders.windows()).filePath(QStringLiteral("Venuebook.ini")); }
};

void tst_UpdateVenuebookINI::init()
{
    m_bench.prompter.messages.clear();
    QFile::remove(path());
}

void tst_UpdateVenuebookINI::replacesFile_data()
{
    QTest::addColumn<WizardChoices>("choices");
    QTest::addColumn<QByteArray>("expected");
    WizardChoices serial;
    serial.method = Method::Serial;
    serial.comPort = u"Com2"_qs;
    serial.baudRate = u"38400"_qs;
    serial.dataFormat = u"8N1"_qs;
    QTest::newRow("serial") << serial
                            << QByteArray(
                                   "[UsersFirstSerialDevice]\r\nPort=Com2\r\nBaud Rate=38400\r\nData Format=8N1\r\n"
                                   "Modem=0\r\nWireless=0\r\n[Devices]\r\nDevice1=UsersFirstSerialDevice\r\n"
                                   "[DefaultDevice]\r\nDefault=UsersFirstSerialDevice\r\n");
    WizardChoices modem;
    modem.method = Method::Modem;
    modem.comPort = u"Com1"_qs;
    modem.baudRate = u"9600"_qs;
    modem.dataFormat = u"7E2"_qs;
    modem.phoneNumber = u"555-1234"_qs;
    modem.dialingPrefix = u"9,"_qs;
    modem.initString = u"AT&F"_qs;
    QTest::newRow("modem") << modem
                           << QByteArray("[UsersFirstModemDevice]\r\nPort=Com1\r\nBaud Rate=9600\r\nData Format=7E2\r\n"
                                         "Modem=1\r\nDial Prefix=9,\r\nModem Init String=AT&F\r\nWireless=0\r\n"
                                         "[Devices]\r\nDevice1=UsersFirstModemDevice\r\n"
                                         "[DefaultDevice]\r\nDefault=UsersFirstModemDevice\r\n");
    WizardChoices tcpip;
    tcpip.method = Method::Tcpip;
    tcpip.ipAddress = u"10.0.0.5"_qs;
    QTest::newRow("tcpip with empty port")
        << tcpip
        << QByteArray("[UsersFirstTCPPIPDevice]\r\nPort=Com1\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\n"
                      "Wireless=0\r\nTCPIP=1\r\nIPPort=\r\n[Devices]\r\nDevice1=UsersFirstTCPPIPDevice\r\n"
                      "[DefaultDevice]\r\nDefault=UsersFirstTCPPIPDevice\r\n");
}

void tst_UpdateVenuebookINI::replacesFile()
{
    QFETCH(WizardChoices, choices);
    QFETCH(QByteArray, expected);
    kickstand_tests::writeBytes(path(), "[Settings]\r\nCompatibility=2\r\n[OldDevice]\r\nPort=Com4\r\n");
    UpdateVenuebookINI(m_bench.context, choices, deviceNameOf(choices.method));
    QCOMPARE(bytesOf(path()), expected);
    QVERIFY(m_bench.prompter.messages.isEmpty());
}

void tst_UpdateVenuebookINI::unwritableFolderIsReported()
{
    QDir(m_bench.folders.windows()).mkdir(QStringLiteral("Venuebook.ini"));
    WizardChoices serial;
    UpdateVenuebookINI(m_bench.context, serial, deviceNameOf(serial.method));
    QDir(m_bench.folders.windows()).rmdir(QStringLiteral("Venuebook.ini"));
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].title, QStringLiteral("Site Setup Wizard - Update Site Manager INI"));
    QCOMPARE(m_bench.prompter.messages[0].icon, platform::Prompter::Icon::Information);
    QVERIFY(m_bench.prompter.messages[0].text.startsWith(QStringLiteral("75\r\n")));
}

QTEST_GUILESS_MAIN(tst_UpdateVenuebookINI)
#include "tst_UpdateVenuebookINI.moc"
