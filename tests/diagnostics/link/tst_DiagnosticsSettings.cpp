#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/DiagnosticsSettings.h"

#include <QTest>

using namespace diagnostics;
using namespace diagnostics::settings;

class tst_DiagnosticsSettings : public QObject {
    Q_OBJECT
private slots:
    void storeRoundTripsTexts();
    void absentKeyReadsEmptyAndFallsBack();
    void transport_data();
    void transport();
    void dataFormat_data();
    void dataFormat();
    void handshaking_data();
    void handshaking();
    void defaultHandshakingByTransport();
    void flags_data();
    void flags();
    void useUdp_data();
    void useUdp();
};

void tst_DiagnosticsSettings::storeRoundTripsTexts()
{
    LinkTestServices link;
    Write(link.settings, section::AppSettings, key::AdrsList, QStringLiteral("01,02,"));
    Write(link.settings, section::Communication, key::SerialDataFormat, QStringLiteral("E,7,2"));
    Write(link.settings, section::BroadcastMsgs, key::SelectAdrsMsg, QStringLiteral("Sign address is "));
    Write(link.settings, section::BroadcastMsgs, key::AllSignsMsg, QStringLiteral("Caf\u00e9 \"open\" ; =[x]"));
    QCOMPARE(Read(link.settings, section::AppSettings, key::AdrsList), QStringLiteral("01,02,"));
    QCOMPARE(Read(link.settings, section::Communication, key::SerialDataFormat), QStringLiteral("E,7,2"));
    QCOMPARE(Read(link.settings, section::BroadcastMsgs, key::SelectAdrsMsg), QStringLiteral("Sign address is "));
    QCOMPARE(Read(link.settings, section::BroadcastMsgs, key::AllSignsMsg),
             QStringLiteral("Caf\u00e9 \"open\" ; =[x]"));
    // Sections keep their keys apart, and a second writer replaces the older value.
    Write(link.settings, section::AppSettings, key::AdrsList, QStringLiteral("03,"));
    QCOMPARE(Read(link.settings, section::AppSettings, key::AdrsList), QStringLiteral("03,"));
    QCOMPARE(Read(link.settings, section::Communication, key::AdrsList), QString());
}

void tst_DiagnosticsSettings::absentKeyReadsEmptyAndFallsBack()
{
    LinkTestServices link;
    QCOMPARE(Read(link.settings, section::Communication, key::SerialComPort), QString());
    QCOMPARE(ReadOr(link.settings, section::BroadcastMsgs, key::ContinuousMsg, fallback::ContinuousMsg),
             QStringLiteral("Message %n for address %a"));
    Write(link.settings, section::BroadcastMsgs, key::Packets, QString());
    QCOMPARE(ReadOr(link.settings, section::BroadcastMsgs, key::Packets, fallback::Packets), QStringLiteral("1"));
}

void tst_DiagnosticsSettings::transport_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("transport"); // 0: read like an absent key
    QTest::newRow("serial") << QStringLiteral("1") << 1;
    QTest::newRow("tcpip") << QStringLiteral("2") << 2;
    QTest::newRow("modem") << QStringLiteral("3") << 3;
    QTest::newRow("four") << QStringLiteral("4") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("text") << QStringLiteral("Modem") << 0;
}

void tst_DiagnosticsSettings::transport()
{
    QFETCH(QString, stored);
    QFETCH(int, transport);
    const auto read = TransportOf(stored);
    QCOMPARE(read ? int(*read) : 0, transport);
    if (read)
        QCOMPARE(TransportText(*read), stored);
}

void tst_DiagnosticsSettings::dataFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("format"); // empty: the reader keeps what it had
    QTest::newRow("absent") << QString() << QStringLiteral("N,8,1");
    QTest::newRow("N,8,1") << QStringLiteral("N,8,1") << QStringLiteral("N,8,1");
    QTest::newRow("E,7,2") << QStringLiteral("E,7,2") << QStringLiteral("E,7,2");
    QTest::newRow("E,7,1") << QStringLiteral("E,7,1") << QStringLiteral("E,7,1");
    QTest::newRow("old 8,N,1") << QStringLiteral("8,N,1") << QStringLiteral("N,8,1");
    QTest::newRow("old 7,E,2") << QStringLiteral("7,E,2") << QStringLiteral("E,7,2");
    QTest::newRow("unknown") << QStringLiteral("O,8,1") << QString();
}

void tst_DiagnosticsSettings::dataFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, format);
    QCOMPARE(DataFormatOf(stored).value_or(QString()), format);
}

void tst_DiagnosticsSettings::handshaking_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("3") << QStringLiteral("3") << 3;
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("4") << QStringLiteral("4") << 4;
    QTest::newRow("2.5 to even") << QStringLiteral("2.5") << 2;
    QTest::newRow("3.5 to even") << QStringLiteral("3.5") << 4;
    QTest::newRow("-1") << QStringLiteral("-1") << 2;
    QTest::newRow("7") << QStringLiteral("7") << 2;
    QTest::newRow("4.2 above the range") << QStringLiteral("4.2") << 2;
    QTest::newRow("no number") << QStringLiteral("RTS") << 0;
    QTest::newRow("nan") << QStringLiteral("nan") << 0;
    QTest::newRow("inf") << QStringLiteral("inf") << 0;
    QTest::newRow("beyond a double") << QStringLiteral("1e999") << 2;
    QTest::newRow("beyond a double, negative") << QStringLiteral("-1e999") << 2;
    QTest::newRow("400 digits") << QString(400, u'9') << 2;
    QTest::newRow("below a double") << QStringLiteral("1e-999") << 0;
}

void tst_DiagnosticsSettings::handshaking()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    QCOMPARE(HandshakingOf(stored), mode);
}

void tst_DiagnosticsSettings::defaultHandshakingByTransport()
{
    QCOMPARE(DefaultHandshaking(settings::Transport::Serial), std::optional<int>(0));
    QCOMPARE(DefaultHandshaking(settings::Transport::Modem), std::optional<int>(2));
    QCOMPARE(DefaultHandshaking(settings::Transport::TcpIp), std::nullopt);
}

void tst_DiagnosticsSettings::flags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("flag");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << true;
    QTest::newRow("tRuE") << QStringLiteral("tRuE") << true;
    QTest::newRow("-1") << QStringLiteral("-1") << true;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("2.5") << QStringLiteral("2.5") << true;
    QTest::newRow("-.5") << QStringLiteral("-.5") << true;
    QTest::newRow("1e3") << QStringLiteral("1e3") << true;
    QTest::newRow("1.") << QStringLiteral("1.") << true;
    QTest::newRow("0.01e-2") << QStringLiteral("0.01e-2") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("0.0") << QStringLiteral("0.0") << false;
    QTest::newRow("0e5") << QStringLiteral("0e5") << false;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("yes") << QStringLiteral("yes") << false;
    QTest::newRow("nan") << QStringLiteral("nan") << false;
    QTest::newRow("NaN") << QStringLiteral("NaN") << false;
    QTest::newRow("inf") << QStringLiteral("inf") << false;
    QTest::newRow("-inf") << QStringLiteral("-inf") << false;
    QTest::newRow("infinity") << QStringLiteral("infinity") << false;
    QTest::newRow("hexadecimal 0x1F") << QStringLiteral("0x1F") << false;
    QTest::newRow("hexadecimal &H1F") << QStringLiteral("&H1F") << false;
    QTest::newRow("number and word") << QStringLiteral("1 apple") << false;
    QTest::newRow("point alone") << QStringLiteral(".") << false;
    QTest::newRow("sign alone") << QStringLiteral("-") << false;
    QTest::newRow("exponent without digits") << QStringLiteral("1e+") << false;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << false;
    QTest::newRow("absent") << QString() << false;
}

void tst_DiagnosticsSettings::flags()
{
    QFETCH(QString, stored);
    QFETCH(bool, flag);
    QCOMPARE(FlagOf(stored), flag);
    QCOMPARE(FlagOf(FlagText(flag)), flag);
}

void tst_DiagnosticsSettings::useUdp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("udp");
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("2") << QStringLiteral("2") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("text") << QStringLiteral("udp") << false;
    QTest::newRow("nan") << QStringLiteral("nan") << false;
    QTest::newRow("inf") << QStringLiteral("inf") << false;
    QTest::newRow("beyond a double") << QStringLiteral("1e999") << true;
    QTest::newRow("below a double") << QStringLiteral("1e-999") << false;
}

void tst_DiagnosticsSettings::useUdp()
{
    QFETCH(QString, stored);
    QFETCH(bool, udp);
    QCOMPARE(UseUdpOf(stored), udp);
}

QTEST_GUILESS_MAIN(tst_DiagnosticsSettings)
#include "tst_DiagnosticsSettings.moc"
