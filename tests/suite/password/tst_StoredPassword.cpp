#include "suite/password/PasswordScrambler.h"
#include "suite/password/StoredPassword.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QTest>

using namespace password_samples;
using suite::password::PasswordHash;
using suite::password::ScramblePassword;
using suite::password::StoredPassword;
using Form = StoredPassword::Form;

Q_DECLARE_METATYPE(StoredPassword::Form)

class tst_StoredPassword : public QObject {
    Q_OBJECT
private slots:
    void readsEachForm_data();
    void readsEachForm();
};

void tst_StoredPassword::readsEachForm_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("matching");
    QTest::addColumn<QStringList>("notMatching");

    const QStringList notSecret{QString(), QStringLiteral("secret"), QStringLiteral("Secret ")};
    QTest::newRow("nothing") << QByteArray() << Form::None << QStringList{QString()}
                             << QStringList{QStringLiteral("x")};
    QTest::newRow("hash") << PasswordHash::of(QStringLiteral("Secret"), QuickIterations).text() << Form::Hash
                          << QStringList{QStringLiteral("Secret")} << notSecret;
    QTest::newRow("scrambled") << ScramblePassword("Secret") << Form::Scrambled
                               << QStringList{QStringLiteral("Secret")} << notSecret;
    // A character Windows-1252 lacks turns to "?" on the way to the old form's bytes, and must
    // not match a stored "?".
    QTest::newRow("scrambled, typed outside the code page")
        << ScramblePassword("a?") << Form::Scrambled << QStringList{QStringLiteral("a?")}
        << QStringList{QStringLiteral("a\u4e2d")};
    QTest::newRow("scrambled single byte: the empty password")
        << QByteArray("w") << Form::Scrambled << QStringList{QString()} << QStringList{QStringLiteral("w")};
    QTest::newRow("damaged hash") << QByteArray("pbkdf2-sha256$1000$00") << Form::Damaged << QStringList{}
                                  << QStringList{QString(), QStringLiteral("pbkdf2-sha256$1000$00")};
    QTest::newRow("too many iterations")
        << "pbkdf2-sha256$" + QByteArray::number(PasswordHash::MaxIterations + 1) + '$' + QByteArray(32, '0') + '$' +
               QByteArray(64, '0')
        << Form::Damaged << QStringList{} << QStringList{QString()};
}

void tst_StoredPassword::readsEachForm()
{
    QFETCH(QByteArray, value);
    QFETCH(Form, form);
    QFETCH(QStringList, matching);
    QFETCH(QStringList, notMatching);

    const StoredPassword stored = StoredPassword::parse(value);
    QCOMPARE(stored.form(), form);
    QCOMPARE(stored.isSet(), form != Form::None);
    for (const QString &typed : matching)
        QVERIFY2(stored.matches(typed), qPrintable(typed));
    for (const QString &typed : notMatching)
        QVERIFY2(!stored.matches(typed), qPrintable(typed));
}

QTEST_APPLESS_MAIN(tst_StoredPassword)
#include "tst_StoredPassword.moc"
