#include "suite/password/PasswordHash.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QTest>

using namespace password_samples;
using suite::password::PasswordHash;

namespace {

QByteArray saltHex()
{
    return "000102030405060708090a0b0c0d0e0f";
}

} // namespace

class tst_PasswordHash : public QObject {
    Q_OBJECT
private slots:
    void checksThePasswordItWasMadeFrom_data();
    void checksThePasswordItWasMadeFrom();
    void twoHashesOfOnePasswordDiffer();
    void readsWhatItWrites();
    void matchesKnownDerivations_data();
    void matchesKnownDerivations();
    void refusesValuesNotInTheForm_data();
    void refusesValuesNotInTheForm();
};

void tst_PasswordHash::checksThePasswordItWasMadeFrom_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("Secret");
    QTest::newRow("outside the old range") << QStringLiteral("tab\there {}~ \u00e9\u20ac\u4e2d");
    QTest::newRow("long") << QString(1000, QLatin1Char('x'));
}

void tst_PasswordHash::checksThePasswordItWasMadeFrom()
{
    QFETCH(QString, password);
    const PasswordHash hash = PasswordHash::of(password, QuickIterations);
    QVERIFY(hash.matches(password));
    QVERIFY(!hash.matches(password.toUpper() == password ? password.toLower() : password.toUpper()));
    QVERIFY(!hash.matches(password + QLatin1Char('x')));
    QVERIFY(!hash.matches(QString()));
    QVERIFY(hash.text().size() <= 255);
}

void tst_PasswordHash::twoHashesOfOnePasswordDiffer()
{
    const PasswordHash first = PasswordHash::of(QStringLiteral("Secret"), QuickIterations);
    const PasswordHash second = PasswordHash::of(QStringLiteral("Secret"), QuickIterations);
    QVERIFY(first.salt() != second.salt());
    QVERIFY(first.text() != second.text());
    QCOMPARE(first.salt().size(), PasswordHash::SaltBytes);
}

void tst_PasswordHash::readsWhatItWrites()
{
    const PasswordHash written = PasswordHash::of(QStringLiteral("Secret"), QuickIterations);
    const std::optional<PasswordHash> read = PasswordHash::parse(written.text());
    QVERIFY(read);
    QCOMPARE(read->text(), written.text());
    QCOMPARE(read->iterations(), QuickIterations);
    QVERIFY(read->matches(QStringLiteral("Secret")));
}

// Values worked out by another PBKDF2-HMAC-SHA-256 implementation, the password as UTF-8.
void tst_PasswordHash::matchesKnownDerivations_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("ascii") << QStringLiteral("password")
                           << "pbkdf2-sha256$1000$" + saltHex() +
                                  "$25eb86acc76e43018f18b9a8f90c2fed462d1c799e83d48ae3d7c69046a60b67";
    QTest::newRow("utf-8, upper-case hex")
        << QStringLiteral("p\u00e4ssw\u00f6rd\u20ac")
        << "pbkdf2-sha256$1000$" + saltHex() + "$DD30D0C1DE6CF69EC5ADAB2B6ADD9D0310E295F8585FD9B13C112D7975F207FC";
}

void tst_PasswordHash::matchesKnownDerivations()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, value);
    const std::optional<PasswordHash> hash = PasswordHash::parse(value);
    QVERIFY(hash);
    QVERIFY(hash->matches(password));
    QVERIFY(!hash->matches(QStringLiteral("Password")));
}

void tst_PasswordHash::refusesValuesNotInTheForm_data()
{
    const QByteArray hashHex = "25eb86acc76e43018f18b9a8f90c2fed462d1c799e83d48ae3d7c69046a60b67";
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("looksLikeTheForm");

    QTest::newRow("old scrambled text") << QByteArray("w(B\xa5\x32") << false;
    QTest::newRow("name only") << QByteArray("pbkdf2-sha256") << false;
    QTest::newRow("other algorithm") << "pbkdf2-sha1$1000$" + saltHex() + '$' + hashHex << false;
    QTest::newRow("fields missing") << QByteArray("pbkdf2-sha256$1000$") << true;
    QTest::newRow("field too many") << "pbkdf2-sha256$1000$" + saltHex() + '$' + hashHex + "$00" << true;
    QTest::newRow("no iterations") << "pbkdf2-sha256$0$" + saltHex() + '$' + hashHex << true;
    QTest::newRow("leading zero") << "pbkdf2-sha256$01000$" + saltHex() + '$' + hashHex << true;
    QTest::newRow("signed count") << "pbkdf2-sha256$+1000$" + saltHex() + '$' + hashHex << true;
    QTest::newRow("beyond the most iterations")
        << "pbkdf2-sha256$" + QByteArray::number(PasswordHash::MaxIterations + 1) + '$' + saltHex() + '$' + hashHex
        << true;
    QTest::newRow("count beyond int") << "pbkdf2-sha256$99999999999$" + saltHex() + '$' + hashHex << true;
    QTest::newRow("short salt") << "pbkdf2-sha256$1000$" + saltHex().chopped(2) + '$' + hashHex << true;
    QTest::newRow("salt not hex") << "pbkdf2-sha256$1000$" + saltHex().chopped(2) + "zz$" + hashHex << true;
    QTest::newRow("long hash") << "pbkdf2-sha256$1000$" + saltHex() + '$' + hashHex + "00" << true;
    QTest::newRow("blank in hash") << "pbkdf2-sha256$1000$" + saltHex() + '$' + hashHex.chopped(1) + ' ' << true;
}

void tst_PasswordHash::refusesValuesNotInTheForm()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, looksLikeTheForm);
    QCOMPARE(PasswordHash::looksLike(value), looksLikeTheForm);
    QVERIFY(!PasswordHash::parse(value));
}

QTEST_APPLESS_MAIN(tst_PasswordHash)
#include "tst_PasswordHash.moc"
