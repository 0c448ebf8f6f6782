#include "kickstand/setup/FieldCheck.h"

#include <QTest>

using namespace kickstand::setup;

class tst_FieldCheck : public QObject {
    Q_OBJECT
private slots:
    void tcpip_data();
    void tcpip();
    void modem_data();
    void modem();
    void siteField_data();
    void siteField();
};

void tst_FieldCheck::tcpip_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ipv4") << u"192.168.1.20"_qs << u"3001"_qs << true;
    QTest::newRow("ipv6") << u"fe80::1"_qs << u"3001"_qs << true;
    QTest::newRow("host name") << u"sign-1.example.org"_qs << u"65535"_qs << true;
    QTest::newRow("both empty") << u""_qs << u""_qs << true;
    QTest::newRow("semicolon") << u"10.0.0.1;5"_qs << u"3001"_qs << false;
    QTest::newRow("quote") << u"\"host\""_qs << u"3001"_qs << false;
    QTest::newRow("blank inside") << u"10.0.0 .1"_qs << u"3001"_qs << false;
    QTest::newRow("ipv4 out of range") << u"10.0.0.256"_qs << u"3001"_qs << false;
    QTest::newRow("label ends in dash") << u"sign-.example"_qs << u"3001"_qs << false;
    QTest::newRow("port zero") << u"10.0.0.1"_qs << u"0"_qs << false;
    QTest::newRow("port too large") << u"10.0.0.1"_qs << u"65536"_qs << false;
    QTest::newRow("port not a number") << u"10.0.0.1"_qs << u"30a1"_qs << false;
    QTest::newRow("port with sign") << u"10.0.0.1"_qs << u"+3001"_qs << false;
    QTest::newRow("port with semicolon") << u"10.0.0.1"_qs << u"3001;"_qs << false;
    QTest::newRow("port lowest") << u"10.0.0.1"_qs << u"1"_qs << true;
}

void tst_FieldCheck::tcpip()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    QCOMPARE(!tcpipRefusal(address, port).has_value(), accepted);
}

void tst_FieldCheck::modem_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("init");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("plain") << u"555-1234"_qs << u"9,"_qs << u"AT&F"_qs << u""_qs;
    QTest::newRow("empty phone") << u""_qs << u""_qs << u""_qs << u"Phone Number can not be empty."_qs;
    QTest::newRow("semicolon in phone")
        << u"555;1"_qs << u""_qs << u""_qs
        << u"Phone Number can not contain \";\", a double quote or a control character."_qs;
    QTest::newRow("line break in prefix")
        << u"5551234"_qs << u"9\r\nModem=0"_qs << u""_qs << u"Dialing Prefix can not contain a control character."_qs;
    QTest::newRow("tab in init string") << u"5551234"_qs << u""_qs << u"AT\tZ"_qs
                                        << u"Modem Init String can not contain a control character."_qs;
}

void tst_FieldCheck::modem()
{
    QFETCH(QString, phone);
    QFETCH(QString, prefix);
    QFETCH(QString, init);
    QFETCH(QString, refusal);
    QCOMPARE(modemRefusal(phone, prefix, init).value_or(QString()), refusal);
}

void tst_FieldCheck::siteField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("digits") << u"555-1234"_qs << false;
    QTest::newRow("empty") << u""_qs << false;
    QTest::newRow("semicolon") << u"a;b"_qs << true;
    QTest::newRow("double quote") << u"a\"b"_qs << true;
    QTest::newRow("line feed") << u"a\nb"_qs << true;
    QTest::newRow("nul") << QString(QChar(0)) << true;
    QTest::newRow("delete") << QString(QChar(0x7f)) << true;
    QTest::newRow("line separator") << QString(QChar(0x2028)) << true;
}

void tst_FieldCheck::siteField()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QCOMPARE(siteFieldRefusal(QStringLiteral("Field"), text).has_value(), refused);
}

QTEST_GUILESS_MAIN(tst_FieldCheck)
#include "tst_FieldCheck.moc"
