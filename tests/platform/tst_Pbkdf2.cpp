#include "platform/Pbkdf2.h"

#include <QPasswordDigestor>
#include <QTest>

// The stored password and passcode hashes were made by Qt's own PBKDF2: every key must stay
// the same to the byte.
class tst_Pbkdf2 : public QObject {
    Q_OBJECT
private slots:
    void derivesWhatQtDerives_data();
    void derivesWhatQtDerives();
};

void tst_Pbkdf2::derivesWhatQtDerives_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<int>("length");
    QTest::newRow("one round, one block") << QByteArray("passwd") << QByteArray("salt") << 1 << 32;
    QTest::newRow("two blocks, the last cut") << QByteArray("Password") << QByteArray("NaCl") << 80 << 45;
    QTest::newRow("password longer than a hash block") << QByteArray(100, 'p') << QByteArray(16, '\x7f') << 1000
                                                        << 32;
    QTest::newRow("empty password and salt") << QByteArray() << QByteArray() << 3 << 32;
    QTest::newRow("no rounds count as one") << QByteArray("a") << QByteArray("b") << 0 << 16;
}

void tst_Pbkdf2::derivesWhatQtDerives()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(int, length);
    const QByteArray key = platform::pbkdf2Sha256(password, salt, iterations, length);
    QCOMPARE(key.size(), length);
    QCOMPARE(key.toHex(), QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                                             qMax(iterations, 1), quint64(length))
                              .toHex());
}

QTEST_MAIN(tst_Pbkdf2)
#include "tst_Pbkdf2.moc"
