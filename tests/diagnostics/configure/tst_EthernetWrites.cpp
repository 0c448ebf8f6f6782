#include "CommandChecks.h"
#include "ShownTexts.h"

#include "diagnostics/configure/EthernetAddressText.h"
#include "diagnostics/configure/EthernetReadBack.h"
#include "diagnostics/configure/EthernetWrites.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString IpBox = ControlName("txEther_IP");
const QString SubnetBox = ControlName("txEther_Subnet");
const QString GatewayBox = ControlName("txEther_Gateway");
const QString MacBox = ControlName("txEther_MAC");
const QString TcpBox = ControlName("txEtherPort_TCP");
const QString UdpBox = ControlName("txEtherPort_UDP");
const QString W5Box = ControlName("chkEthernetW5");

const QByteArray Ip = "010.011.011.254";
const QByteArray Subnet = "255.255.000.000";
const QByteArray Gateway = "000.000.000.000";
const QByteArray IpWrite = "EUi" + Ip + "Us" + Subnet + "Ug" + Gateway;
const QByteArray Mac = "00-0A-FF-12-34-56";

using Command = std::function<void(ConfigureRun &)>;

void setPortTcp(ConfigureRun &run)
{
    SetPORT(run, false);
}
void setPortUdp(ConfigureRun &run)
{
    SetPORT(run, true);
}

// The Ethernet tab as the dialog opens it, with the gateway left empty and a MAC address
// typed; signs 01 and 02 selected, each holding older settings.
void ethernetSigns(ConfigureBench &b)
{
    b.controls.texts.insert(IpBox, QStringLiteral("10.11.11.254"));
    b.controls.texts.insert(SubnetBox, QStringLiteral("255.255.0.0"));
    b.controls.texts.insert(GatewayBox, QString());
    b.controls.texts.insert(MacBox, QStringLiteral("0-a-FF-12-34-56"));
    b.controls.texts.insert(TcpBox, QStringLiteral("3001"));
    b.controls.texts.insert(UdpBox, QStringLiteral("3001"));
    for (const char *address : {"01", "02"}) {
        b.sign.setRegister(address, "Ui", "192.168.001.010");
        b.sign.setRegister(address, "Us", "255.255.255.000");
        b.sign.setRegister(address, "Ug", "192.168.001.001");
        b.sign.setRegister(address, "Up", "0BB8");
        b.sign.setRegister(address, "Uu", "0BB8");
    }
    b.bench.select("01,02,", 2);
}

// Signs whose subnet mask and gateway already hold what SetIP writes, so that the register
// "Ui", which the write frame reaches first, is the one the write changes.
void readyForIp(ConfigureBench &b)
{
    ethernetSigns(b);
    for (const char *address : {"01", "02"}) {
        b.sign.setRegister(address, "Us", Subnet);
        b.sign.setRegister(address, "Ug", Gateway);
    }
}

// After a MAC write the sign reports that MAC address after its IP address, as a sign does.
void reportMacWritten(ConfigureBench &b)
{
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&b](const fixtures::ReceivedPacket &packet) {
        const QByteArray command = packet.command();
        if (command.startsWith("EUi255.255.255.255;") || command.startsWith("EUI255.255.255.255;"))
            b.sign.setCommandReply(packet.address, "FUi", FakeSign::framedReply("Ui", Ip + "MAC=" + command.mid(19)));
    });
}

QByteArray settingIp(const QByteArray &address)
{
    return "Address " + address + " setting IP: " + Ip + ", SUB: " + Subnet + ", GATEWAY: " + Gateway;
}
QByteArray ipVerified(const QByteArray &address, const QByteArray &mac)
{
    return "Address " + address + " IP Verified 10.11.11.254, 255.255.0.0, 0.0.0.0, " + mac + "\r\n";
}
QByteArray settingMac(const QByteArray &address)
{
    return "Address " + address + " setting MAC: " + Mac;
}
QByteArray mismatch(const QByteArray &report)
{
    return "!! " + report + "\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Command)

class tst_EthernetWrites : public QObject {
    Q_OBJECT
private slots:
    void ipAddressTexts_data();
    void ipAddressTexts();
    void macAddressTexts_data();
    void macAddressTexts();
    void portTexts_data();
    void portTexts();
    void readBackFields_data();
    void readBackFields();

    void refusedInputs_data();
    void refusedInputs();
    void allAddressesRefused_data();
    void allAddressesRefused();

    void setIpVerifiesEachSign();
    void setIpMismatches_data();
    void setIpMismatches();
    void w5LabelsOnTheWriteOnly();
    void setMacVerifiesEachSign_data();
    void setMacVerifiesEachSign();
    void setMacMismatchWithoutMacInTheReply();
    void unrecognizableGoesOnWithTheNextSign_data();
    void unrecognizableGoesOnWithTheNextSign();
    void refusedReadEndsTheCommand();
    void waitsForTheSignToTakeTheSetting();

    void setPortWritesWithoutReadBack_data();
    void setPortWritesWithoutReadBack();
    void stopDuringTheWaitOfSetPort();
    void stopDuringTheWaitOfSetIp();
    void malformedAddressListSendsNothing();
};

void tst_EthernetWrites::ipAddressTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("padded");
    QTest::newRow("the dialog's default") << QStringLiteral("10.11.11.254") << true << Ip;
    QTest::newRow("already padded") << QStringLiteral("010.011.011.254") << true << Ip;
    QTest::newRow("all zeros") << QStringLiteral("0.0.0.0") << true << Gateway;
    QTest::newRow("the highest") << QStringLiteral("255.255.255.255") << true << QByteArray("255.255.255.255");
    QTest::newRow("blanks around, as typed") << QStringLiteral(" 1.2.3.4 ") << false << QByteArray("001.002.003.004");
    QTest::newRow("letters") << QStringLiteral("a.b.c.d") << false << QByteArray();
    QTest::newRow("an empty part") << QStringLiteral("10..11.254") << false << QByteArray();
    QTest::newRow("an exponent") << QStringLiteral("1e2.1.1.1") << false << QByteArray();
    QTest::newRow("a part of 256") << QStringLiteral("256.1.1.1") << false << QByteArray();
    QTest::newRow("three parts") << QStringLiteral("10.11.11") << false << QByteArray();
    QTest::newRow("five parts") << QStringLiteral("10.11.11.254.1") << false << QByteArray();
    QTest::newRow("a trailing dot") << QStringLiteral("10.11.11.254.") << false << QByteArray();
    QTest::newRow("four digits") << QStringLiteral("0010.11.11.254") << false << QByteArray();
    QTest::newRow("a sign") << QStringLiteral("+1.-1.1.1") << false << QByteArray();
    QTest::newRow("a blank inside") << QStringLiteral("10. 11.11.254") << false << QByteArray();
    QTest::newRow("empty") << QString() << false << QByteArray();
}

// Only the four-part decimal form passes; nothing is read as some other address.
void tst_EthernetWrites::ipAddressTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, padded);
    QCOMPARE(IsValidIpAddress(text), valid);
    if (!padded.isEmpty()) {
        QVERIFY(IsValidIpAddress(text.trimmed()));
        QCOMPARE(PadIpAddress(text), padded);
    }
}

void tst_EthernetWrites::macAddressTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("formatted");
    QTest::newRow("the sign's form") << QString::fromLatin1(Mac) << true << Mac;
    QTest::newRow("short parts, lower case")
        << QStringLiteral("0-a-ff-1-2-3") << true << QByteArray("00-0A-FF-01-02-03");
    QTest::newRow("the dialog's default") << QStringLiteral("00-00-00-00-00-00") << true
                                          << QByteArray("00-00-00-00-00-00");
    QTest::newRow("five parts") << QStringLiteral("00-0A-FF-12-34") << false << QByteArray();
    QTest::newRow("seven parts") << QStringLiteral("00-0A-FF-12-34-56-78") << false << QByteArray();
    QTest::newRow("a part GG") << QStringLiteral("00-0A-GG-12-34-56") << false << QByteArray();
    QTest::newRow("a part 100") << QStringLiteral("00-0A-100-12-34-56") << false << QByteArray();
    QTest::newRow("three digits, 056") << QStringLiteral("0-a-FF-12-34-056") << false << QByteArray();
    QTest::newRow("an empty part") << QStringLiteral("00--FF-12-34-56") << false << QByteArray();
    QTest::newRow("colons") << QStringLiteral("00:0A:FF:12:34:56") << false << QByteArray();
    QTest::newRow("empty") << QString() << false << QByteArray();
}

void tst_EthernetWrites::macAddressTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, formatted);
    QCOMPARE(IsValidMacAddress(text), valid);
    if (valid)
        QCOMPARE(FormatMacAddress(text), formatted);
}

void tst_EthernetWrites::portTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port"); // -1: refused
    QTest::newRow("3001") << QStringLiteral("3001") << 3001;
    QTest::newRow("the lowest") << QStringLiteral("1") << 1;
    QTest::newRow("the highest") << QStringLiteral("65535") << 65535;
    QTest::newRow("a leading zero") << QStringLiteral("03001") << 3001;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("zero") << QStringLiteral("0") << -1;
    QTest::newRow("one above the highest") << QStringLiteral("65536") << -1;
    QTest::newRow("far above") << QStringLiteral("99999999999999999999") << -1;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    QTest::newRow("a plus sign") << QStringLiteral("+3001") << -1;
    QTest::newRow("a fraction") << QStringLiteral("3001.5") << -1;
    QTest::newRow("hexadecimal") << QStringLiteral("&HBB9") << -1;
    QTest::newRow("letters") << QStringLiteral("abc") << -1;
}

void tst_EthernetWrites::portTexts()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    const std::optional<quint16> read = PortNumberOf(text);
    QCOMPARE(read ? int(*read) : -1, port);
}

void tst_EthernetWrites::readBackFields_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("value"); // "(none)": the prefix is missing
    QTest::addColumn<QByteArray>("mac");
    const QByteArray framed = FakeSign::framedReply("Ui", Ip + "MAC=" + Mac);
    QTest::newRow("address and MAC") << framed << QByteArray("Ui") << Ip << Mac;
    QTest::newRow("noise before") << "\x15junk" + framed << QByteArray("Ui") << Ip << Mac;
    QTest::newRow("no MAC") << FakeSign::framedReply("Ui", Ip) << QByteArray("Ui") << Ip << QByteArray();
    QTest::newRow("cut short") << QByteArray("EUi010.01") << QByteArray("Ui") << QByteArray("010.01") << QByteArray();
    QTest::newRow("MAC cut short") << QByteArray("EUi010.011.011.254MAC=00-0A") << QByteArray("Ui") << Ip
                                   << QByteArray("00-0A");
    QTest::newRow("the first prefix counts") << QByteArray("EUsEUs255.255.000.000") << QByteArray("Us")
                                             << QByteArray("EUs255.255.000.") << QByteArray();
    QTest::newRow("letter case counts") << FakeSign::framedReply("UI", Ip) << QByteArray("Ui") << QByteArray("(none)")
                                        << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray("Ug") << QByteArray("(none)") << QByteArray();
}

void tst_EthernetWrites::readBackFields()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mac);
    QCOMPARE(EthernetAddressIn(reply, label).value_or("(none)"), value);
    QCOMPARE(MacAddressIn(reply), mac);
}

void tst_EthernetWrites::refusedInputs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString ipMessage = QStringLiteral("Please put in a valid IP, using the format X.X.X.X");
    const QString macMessage =
        QStringLiteral("Please put in a valid MAC, using the format X-X-X-X-X-X or leave it blank");
    const QString tcpMessage = QStringLiteral("Please put in a valid TCP port, a number from 1 to 65535");
    const QString udpMessage = QStringLiteral("Please put in a valid UDP port, a number from 1 to 65535");
    const Command ip = SetIP;
    const Command mac = SetMAC;
    QTest::newRow("IP of letters") << ip << IpBox << QStringLiteral("a.b.c.d") << ipMessage;
    QTest::newRow("IP of three parts") << ip << IpBox << QStringLiteral("10.11.11") << ipMessage;
    QTest::newRow("IP with an empty part") << ip << IpBox << QStringLiteral("10..11.254") << ipMessage;
    QTest::newRow("IP with 256") << ip << IpBox << QStringLiteral("256.1.1.1") << ipMessage;
    QTest::newRow("empty IP") << ip << IpBox << QString() << ipMessage;
    QTest::newRow("subnet") << ip << SubnetBox << QStringLiteral("255.255.0")
                            << QStringLiteral("Please put in a valid SUBNET, using the format X.X.X.X");
    QTest::newRow("gateway") << ip << GatewayBox << QStringLiteral("1e2.0.0.1")
                             << QStringLiteral(
                                    "Please put in a valid GATEWAY, using the format X.X.X.X or leave it blank");
    QTest::newRow("empty MAC") << mac << MacBox << QString() << macMessage;
    QTest::newRow("MAC of five parts") << mac << MacBox << QStringLiteral("00-0A-FF-12-34") << macMessage;
    QTest::newRow("MAC with GG") << mac << MacBox << QStringLiteral("00-0A-GG-12-34-56") << macMessage;
    QTest::newRow("MAC with a three-digit part") << mac << MacBox << QStringLiteral("0-a-FF-12-34-056") << macMessage;
    QTest::newRow("empty TCP port") << Command(setPortTcp) << TcpBox << QString() << tcpMessage;
    QTest::newRow("TCP port 0") << Command(setPortTcp) << TcpBox << QStringLiteral("0") << tcpMessage;
    QTest::newRow("TCP port 65536") << Command(setPortTcp) << TcpBox << QStringLiteral("65536") << tcpMessage;
    QTest::newRow("TCP port -1") << Command(setPortTcp) << TcpBox << QStringLiteral("-1") << tcpMessage;
    QTest::newRow("UDP port of letters") << Command(setPortUdp) << UdpBox << QStringLiteral("abc") << udpMessage;
}

// A refused box: its message, the focus on it, nothing written and nothing sent.
void tst_EthernetWrites::refusedInputs()
{
    QFETCH(Command, command);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);

    ConfigureBench b;
    ethernetSigns(b);
    b.controls.texts.insert(box, text);
    b.run(command);
    verifyRefused(b, message, box);
}

void tst_EthernetWrites::allAddressesRefused_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("SetIP") << Command(SetIP)
                           << QStringLiteral("Choose the signs one by one in Select Address: an IP address can not be "
                                             "given to all signs at once.");
    QTest::newRow("SetMAC") << Command(SetMAC)
                            << QStringLiteral("Choose the signs one by one in Select Address: a MAC address can not be "
                                              "given to all signs at once.");
}

// One write to "00" would give every sign the same address.
void tst_EthernetWrites::allAddressesRefused()
{
    QFETCH(Command, command);
    QFETCH(QString, message);

    ConfigureBench b;
    ethernetSigns(b);
    b.bench.selectAll();
    b.run(command);
    verifyRefused(b, message, QString());
}

void tst_EthernetWrites::setIpVerifiesEachSign()
{
    ConfigureBench b;
    readyForIp(b);
    FakeSign::Answering reportsMac;
    reportsMac.prefix = "MAC=" + Mac; // the fake sign's "Ui" holds what was written, so the MAC comes first
    b.sign.setAnswering("01", reportsMac);
    b.run(SetIP);

    QCOMPARE(b.status(), ConfigureBench::lines({settingIp("01")}) + ipVerified("01", Mac)
                             + ConfigureBench::lines({settingIp("02")}) + ipVerified("02", QByteArray()));
    QCOMPARE(b.sent(), (QByteArrayList{"01 " + IpWrite, "01 FUi", "01 FUs", "01 FUg", "02 " + IpWrite, "02 FUi",
                                       "02 FUs", "02 FUg"}));
    QVERIFY(b.sign.registerData("02", "Ui").startsWith(Ip));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_EthernetWrites::setIpMismatches_data()
{
    QTest::addColumn<QByteArray>("label"); // of the register that reports another value
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArrayList>("reads");
    QTest::newRow("IP") << QByteArray("Ui") << "Your sign reports IP of 010.011.011.253 but you sent " + Ip
                        << QByteArrayList{"01 FUi"};
    QTest::newRow("subnet") << QByteArray("Us") << "Your sign reports SUBNET of 010.011.011.253 but you sent " + Subnet
                            << QByteArrayList{"01 FUi", "01 FUs"};
    QTest::newRow("gateway") << QByteArray("Ug")
                             << "Your sign reports GATEWAY of 010.011.011.253 but you sent " + Gateway
                             << QByteArrayList{"01 FUi", "01 FUs", "01 FUg"};
}

// The box and the "!! " line; the reads after it and the second sign are left alone.
void tst_EthernetWrites::setIpMismatches()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, report);
    QFETCH(QByteArrayList, reads);

    ConfigureBench b;
    readyForIp(b);
    b.sign.setCommandReply("01", "F" + label, FakeSign::framedReply(label, "010.011.011.253"));
    b.run(SetIP);

    QCOMPARE(b.status(), ConfigureBench::lines({settingIp("01")}) + mismatch(report));
    QCOMPARE(b.sent(), QByteArrayList{"01 " + IpWrite} + reads);
    QCOMPARE(shownTexts(b), QStringList{QString::fromLatin1(report)});
    QCOMPARE(b.bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QCOMPARE(b.sign.registerData("02", "Ui"), QByteArray("192.168.001.010"));
}

// The W5 series is written under the upper-case labels and still read back under the
// lower-case ones, which this sign holds apart.
void tst_EthernetWrites::w5LabelsOnTheWriteOnly()
{
    ConfigureBench b;
    readyForIp(b);
    b.bench.select("01,", 1);
    b.controls.checked.insert(W5Box);
    for (const char *label : {"UI", "US", "UG"})
        b.sign.setRegister("01", label, "000.000.000.001");
    b.run(SetIP);

    QCOMPARE(b.sent(), (QByteArrayList{"01 EUI" + Ip + "US" + Subnet + "UG" + Gateway, "01 FUi"}));
    QVERIFY(b.sign.registerData("01", "UI").startsWith(Ip));
    QCOMPARE(b.status(), ConfigureBench::lines({settingIp("01")})
                             + mismatch("Your sign reports IP of 192.168.001.010 but you sent " + Ip));
}

void tst_EthernetWrites::setMacVerifiesEachSign_data()
{
    QTest::addColumn<bool>("w5");
    QTest::addColumn<QByteArray>("write");
    QTest::newRow("lower-case labels") << false << "EUi255.255.255.255;" + Mac;
    QTest::newRow("W5 labels") << true << "EUI255.255.255.255;" + Mac;
}

void tst_EthernetWrites::setMacVerifiesEachSign()
{
    QFETCH(bool, w5);
    QFETCH(QByteArray, write);

    ConfigureBench b;
    ethernetSigns(b);
    reportMacWritten(b);
    if (w5)
        b.controls.checked.insert(W5Box);
    b.run(SetMAC);

    const QByteArray verified01 = "Address 01 MAC Verified " + Mac + "\r\n";
    const QByteArray verified02 = "Address 02 MAC Verified " + Mac + "\r\n";
    QCOMPARE(b.status(),
        ConfigureBench::lines({settingMac("01")}) + verified01 + ConfigureBench::lines({settingMac("02")})
            + verified02);
    QCOMPARE(b.sent(), (QByteArrayList{"01 " + write, "01 FUi", "02 " + write, "02 FUi"}));
}

void tst_EthernetWrites::setMacMismatchWithoutMacInTheReply()
{
    ConfigureBench b;
    ethernetSigns(b);
    b.run(SetMAC);

    const QByteArray report = "Your sign reports MAC of  but you sent " + Mac;
    QCOMPARE(b.status(), ConfigureBench::lines({settingMac("01")}) + mismatch(report));
    QCOMPARE(b.sent(), (QByteArrayList{"01 EUi255.255.255.255;" + Mac, "01 FUi"}));
    QCOMPARE(shownTexts(b), QStringList{QString::fromLatin1(report)});
}

void tst_EthernetWrites::unrecognizableGoesOnWithTheNextSign_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("read"); // the read whose reply lacks its prefix
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArrayList>("sent");

    const QByteArray garbage = "\x15garbage\x04";
    const QByteArray unrecognizable = unrecognizableLine("01", garbage);
    QTest::newRow("SetIP, the IP read")
        << Command(SetIP) << QByteArray("FUi")
        << ConfigureBench::lines({settingIp("01"), unrecognizable, settingIp("02")}) + ipVerified("02", QByteArray())
        << QByteArrayList{"01 " + IpWrite, "01 FUi", "02 " + IpWrite, "02 FUi", "02 FUs", "02 FUg"};
    QTest::newRow("SetIP, the gateway read")
        << Command(SetIP) << QByteArray("FUg")
        << ConfigureBench::lines({settingIp("01"), unrecognizable, settingIp("02")}) + ipVerified("02", QByteArray())
        << QByteArrayList{"01 " + IpWrite, "01 FUi", "01 FUs", "01 FUg", "02 " + IpWrite, "02 FUi", "02 FUs", "02 FUg"};
    QTest::newRow("SetMAC")
        << Command(SetMAC) << QByteArray("FUi")
        << ConfigureBench::lines({settingMac("01"), unrecognizable, settingMac("02")})
               + mismatch("Your sign reports MAC of  but you sent " + Mac)
        << QByteArrayList{"01 EUi255.255.255.255;" + Mac, "01 FUi", "02 EUi255.255.255.255;" + Mac, "02 FUi"};
}

// An answer without its prefix leaves that sign unverified; the next sign is written.
void tst_EthernetWrites::unrecognizableGoesOnWithTheNextSign()
{
    QFETCH(Command, command);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, status);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    readyForIp(b);
    b.sign.setCommandReply("01", read, "\x15garbage\x04");
    b.run(command);

    QCOMPARE(b.status(), status);
    QCOMPARE(b.sent(), sent);
}

// A sign that does not answer: three tries, the line, and the second sign is not written.
void tst_EthernetWrites::refusedReadEndsTheCommand()
{
    ConfigureBench b;
    readyForIp(b);
    b.sign.staySilent("01");
    b.run(SetIP);

    QCOMPARE(b.status(), ConfigureBench::lines({settingIp("01"), "No response from address "}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 " + IpWrite, "01 FUi", "01 FUi", "01 FUi"}));
    QCOMPARE(b.sign.registerData("02", "Ui"), QByteArray("192.168.001.010"));
}

// 5 s after the write before the first read, then 500 ms between the reads (on the manual
// clock, where the answers take no time).
void tst_EthernetWrites::waitsForTheSignToTakeTheSetting()
{
    ConfigureBench b;
    readyForIp(b);
    b.bench.select("01,", 1);
    QList<qint64> sentAt;
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign,
                     [&](const auto &) { sentAt.append(b.bench.services.clock.elapsedMs()); });
    b.run(SetIP);

    QCOMPARE(sentAt.size(), 4);
    QVERIFY(sentAt[1] - sentAt[0] >= 5000); // the serial write's own closing wait comes before
    QCOMPARE(sentAt[2] - sentAt[1], qint64(500));
    QCOMPARE(sentAt[3] - sentAt[2], qint64(500));
}

void tst_EthernetWrites::setPortWritesWithoutReadBack_data()
{
    QTest::addColumn<bool>("udp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allAddresses");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("TCP 3001") << false << QStringLiteral("3001") << false << QByteArray("0BB9") << QByteArray("3001");
    QTest::newRow("UDP 3001") << true << QStringLiteral("3001") << false << QByteArray("0BB9") << QByteArray("3001");
    QTest::newRow("TCP 1, blanks around") << false << QStringLiteral(" 1 ") << false << QByteArray("0001")
                                          << QByteArray("1");
    QTest::newRow("TCP 40000, above the signed range") << false << QStringLiteral("40000") << false
                                                       << QByteArray("9C40") << QByteArray("40000");
    QTest::newRow("UDP 65535") << true << QStringLiteral("65535") << false << QByteArray("FFFF") << QByteArray("65535");
    QTest::newRow("TCP to all signs") << false << QStringLiteral("3001") << true << QByteArray("0BB9")
                                      << QByteArray("3001");
}

void tst_EthernetWrites::setPortWritesWithoutReadBack()
{
    QFETCH(bool, udp);
    QFETCH(QString, text);
    QFETCH(bool, allAddresses);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, shown);

    ConfigureBench b;
    ethernetSigns(b);
    b.controls.texts.insert(udp ? UdpBox : TcpBox, text);
    if (allAddresses)
        b.bench.selectAll();
    b.run(udp ? setPortUdp : setPortTcp);

    const QByteArray label = udp ? "Uu" : "Up";
    const QByteArrayList addresses = allAddresses ? QByteArrayList{"00"} : QByteArrayList{"01", "02"};
    QByteArray status;
    QByteArrayList sent;
    for (const QByteArray &address : addresses) {
        const QByteArray setting = "Address " + address + " setting " + (udp ? "UDP" : "TCP") + " port: " + shown;
        status += ConfigureBench::lines({setting}) + "Address " + address + " Set Port " + shown
                  + ". When system comes back up, use read tab to verify.\r\n";
        sent.append(address + " E" + label + hex);
    }
    QCOMPARE(b.status(), status);
    QCOMPARE(b.sent(), sent);
    QCOMPARE(b.sign.registerData("01", label), hex);
    QCOMPARE(b.sign.registerData("02", label), hex);
    QCOMPARE(b.sign.registerData("02", udp ? "Up" : "Uu"), QByteArray("0BB8"));
}

// A Stop in the wait after the first write: that sign's closing line, then the cancel line.
void tst_EthernetWrites::stopDuringTheWaitOfSetPort()
{
    ConfigureBench b;
    ethernetSigns(b);
    pressStopAt(b, "01 EUp0BB9");
    b.run(setPortTcp);

    QCOMPARE(b.status(), ConfigureBench::lines({"Address 01 setting TCP port: 3001"})
                             + "Address 01 Set Port 3001. When system comes back up, use read tab to verify.\r\n"
                             + ConfigureBench::lines({"Set TCP Port Command Canceled"}));
    QCOMPARE(b.sent(), QByteArrayList{"01 EUp0BB9"});
    QVERIFY(!b.globals.gCancelFlag);
}

// A Stop in the wait after the write: every try of the read ends at once with nothing, and
// the flag is left for the next Send to clear.
void tst_EthernetWrites::stopDuringTheWaitOfSetIp()
{
    ConfigureBench b;
    readyForIp(b);
    pressStopAt(b, "01 " + IpWrite);
    b.run(SetIP);

    QCOMPARE(b.status(), ConfigureBench::lines({settingIp("01"), "No response from address "}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 " + IpWrite, "01 FUi", "01 FUi", "01 FUi"}));
    QVERIFY(b.globals.gCancelFlag);
}

// An entry of the list without its two characters is error 5, found before anything is sent;
// its box is all the command shows.
void tst_EthernetWrites::malformedAddressListSendsNothing()
{
    ConfigureBench b;
    readyForIp(b);
    b.bench.select("01,2,", 2);
    b.run(SetIP);

    QVERIFY(b.sent().isEmpty());
    QVERIFY(b.status().isEmpty());
    QCOMPARE(shownTexts(b),
        QStringList{QStringLiteral("The software was unable to determine what was returned from the "
                                   "sign.\r\n\r\nGenerated in: frmConfigure, SetIP function")});
}

QTEST_MAIN(tst_EthernetWrites)
#include "tst_EthernetWrites.moc"
