#include "suite/password/PasswordScrambler.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QTest>

using namespace password_samples;
using namespace suite::password;

class tst_PasswordScrambler : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterComesBack();
    void scramblesDifferEachTime();
    void groupsHoldPrintableBytes();
    void unscramblesKnownText();
    void unscramblesDamagedText_data();
    void unscramblesDamagedText();
};

void tst_PasswordScrambler::everyCharacterComesBack()
{
    QByteArray all;
    for (int c = 32; c <= 122; ++c) {
        const QByteArray one(1, char(c));
        const QByteArray scrambled = ScramblePassword(one);
        QVERIFY2(scrambled.size() >= 2, qPrintable(QString::number(c)));
        QCOMPARE(UnscramblePassword(scrambled), one);
        all.append(char(c));
    }
    QCOMPARE(UnscramblePassword(ScramblePassword(all)), all);
}

void tst_PasswordScrambler::scramblesDifferEachTime()
{
    const QByteArray password = "Secret password 42";
    const QByteArray first = ScramblePassword(password);
    QByteArray second;
    // Two scrambles may agree by chance; ten in a row cannot, short of a broken generator.
    for (int attempt = 0; attempt < 10 && (second.isEmpty() || second == first); ++attempt)
        second = ScramblePassword(password);
    QVERIFY(first != second);
    QCOMPARE(UnscramblePassword(first), password);
    QCOMPARE(UnscramblePassword(second), password);
}

// What lands in WIN.INI: no NUL, the value in range, each offset within the fixed range, as
// itself or negated.
void tst_PasswordScrambler::groupsHoldPrintableBytes()
{
    QByteArray plain;
    for (int c = -128; c <= 127; ++c)
        plain.append(char(c));
    const QByteArray scrambled = ScramblePassword(plain);
    for (const char byte : scrambled) {
        const int value = qint8(byte);
        const int magnitude = qAbs(value);
        QVERIFY2((value >= 32 && value <= 122) || (magnitude >= ScrambleOffsetMin && magnitude <= ScrambleOffsetMax),
                 qPrintable(QString::number(value)));
    }
}

void tst_PasswordScrambler::unscramblesKnownText()
{
    QCOMPARE(UnscramblePassword(ScrambledOkz), QByteArray("Okz"));
}

void tst_PasswordScrambler::unscramblesDamagedText_data()
{
    QTest::addColumn<QByteArray>("scrambled");
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("single byte") << QByteArray("w") << QByteArray();
    QTest::newRow("last group cut to its value") << QByteArray("w(B") << QByteArray("O");
    // 'z' - 1 - 1 - 1 never lands below 122 before the text ends: the walk's last value counts.
    QTest::newRow("offsets that never land") << QByteArray("\x7f\x01\x01\x01", 4) << QByteArray("\x7c");
    QTest::newRow("walk runs past the byte range")
        << QByteArray("z\x80\x80\x80", 4) << QByteArray(1, char(122 + 3 * 128));
    QTest::newRow("stops at a NUL") << QByteArray("w(\0B\xa5", 5) << QByteArray("O");
}

void tst_PasswordScrambler::unscramblesDamagedText()
{
    QFETCH(QByteArray, scrambled);
    QFETCH(QByteArray, plain);
    QCOMPARE(UnscramblePassword(scrambled), plain);
}

QTEST_APPLESS_MAIN(tst_PasswordScrambler)
#include "tst_PasswordScrambler.moc"
