#include "suite/password/PasswordScrambler.h"
#include "suite/password/PasswordStore.h"

#include "platform/ProfileFile.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace password_samples;
using platform::ProfileFile;
using suite::password::PasswordStore;
using suite::password::ScramblePassword;
using suite::password::StoredPassword;

namespace {

constexpr QFileDevice::Permissions OthersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;

PasswordStore storeFor(const QString &key)
{
    return PasswordStore(ProfileFile::winIni(), key, QuickIterations);
}

QByteArray storedValue(const QString &key)
{
    return ProfileFile::winIni().value(PasswordStore::Section, key);
}

} // namespace

class tst_PasswordStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void bothKeysReadAlike_data();
    void bothKeysReadAlike();
    void oldScrambledValueOpensUntilTheNextSave_data();
    void oldScrambledValueOpensUntilTheNextSave();
    void emptyPasswordRemovesTheKey();
    void fileIsTheOwnersOnlyAfterASave_data();
    void fileIsTheOwnersOnlyAfterASave();
    void failedSaveSaysWhy();

private:
    fixtures::TestFolders m_folders;
};

void tst_PasswordStore::init()
{
    QDir(m_folders.windows()).removeRecursively();
    QDir().mkpath(m_folders.windows());
}

void tst_PasswordStore::bothKeysReadAlike_data()
{
    QTest::addColumn<QString>("writtenBy");
    QTest::addColumn<QString>("readBy");
    QTest::newRow("editor's hash") << PasswordStore::EditorKey << PasswordStore::SiteManagerKey;
    QTest::newRow("site manager's hash") << PasswordStore::SiteManagerKey << PasswordStore::EditorKey;
}

// Each program keeps its own key, and each reads the other's value as its own.
void tst_PasswordStore::bothKeysReadAlike()
{
    QFETCH(QString, writtenBy);
    QFETCH(QString, readBy);
    PasswordStore writer = storeFor(writtenBy);
    QVERIFY(writer.setPassword(QStringLiteral("Secret")));
    QVERIFY(!storeFor(readBy).isSet());

    QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, readBy, storedValue(writtenBy)));
    const StoredPassword read = storeFor(readBy).stored();
    QCOMPARE(read.form(), StoredPassword::Form::Hash);
    QVERIFY(read.matches(QStringLiteral("Secret")));
    QVERIFY(!read.matches(QStringLiteral("secret")));
}

void tst_PasswordStore::oldScrambledValueOpensUntilTheNextSave_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("newPassword");
    QTest::newRow("editor, same password") << PasswordStore::EditorKey << QStringLiteral("Okz");
    QTest::newRow("site manager, new password") << PasswordStore::SiteManagerKey << QStringLiteral("Fresh\u20ac");
}

void tst_PasswordStore::oldScrambledValueOpensUntilTheNextSave()
{
    QFETCH(QString, key);
    QFETCH(QString, newPassword);
    QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, key, ScrambledOkz));

    PasswordStore store = storeFor(key);
    QCOMPARE(store.stored().form(), StoredPassword::Form::Scrambled);
    QVERIFY(store.stored().matches(QStringLiteral("Okz")));
    QVERIFY(!store.stored().matches(QStringLiteral("okz")));

    QVERIFY(store.setPassword(newPassword));
    QVERIFY(storedValue(key).startsWith("pbkdf2-sha256$1000$"));
    QCOMPARE(store.stored().form(), StoredPassword::Form::Hash);
    QVERIFY(store.stored().matches(newPassword));
}

void tst_PasswordStore::emptyPasswordRemovesTheKey()
{
    ProfileFile winIni = ProfileFile::winIni();
    QVERIFY(winIni.setText(QStringLiteral("windows"), QStringLiteral("load"), QStringLiteral("x")));
    PasswordStore editor = storeFor(PasswordStore::EditorKey);
    PasswordStore siteManager = storeFor(PasswordStore::SiteManagerKey);
    QVERIFY(editor.setPassword(QStringLiteral("Secret")));
    QVERIFY(siteManager.setPassword(QStringLiteral("Other")));

    QVERIFY(editor.setPassword(QString()));
    QVERIFY(!winIni.contains(PasswordStore::Section, PasswordStore::EditorKey));
    QVERIFY(!editor.isSet());
    QVERIFY(editor.stored().matches(QString()));
    QVERIFY(siteManager.stored().matches(QStringLiteral("Other")));
    QCOMPARE(winIni.text(QStringLiteral("windows"), QStringLiteral("load")), QStringLiteral("x"));
}

void tst_PasswordStore::fileIsTheOwnersOnlyAfterASave_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("created by the save") << false;
    QTest::newRow("readable by all before") << true;
}

void tst_PasswordStore::fileIsTheOwnersOnlyAfterASave()
{
    QFETCH(bool, existing);
    ProfileFile winIni = ProfileFile::winIni();
    if (existing) {
        QVERIFY(winIni.setText(QStringLiteral("windows"), QStringLiteral("load"), QStringLiteral("x")));
        QVERIFY(QFile::setPermissions(winIni.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    PasswordStore store = storeFor(PasswordStore::EditorKey);
    QVERIFY(store.setPassword(QStringLiteral("Secret")));
    QCOMPARE(QFile::permissions(winIni.path()) & OthersMay, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(winIni.path()) & QFileDevice::ReadOwner);

    // Any later write, by any program, keeps it so.
    QVERIFY(winIni.setText(QStringLiteral("windows"), QStringLiteral("run"), QStringLiteral("y")));
    QCOMPARE(QFile::permissions(winIni.path()) & OthersMay, QFileDevice::Permissions());
    QVERIFY(store.stored().matches(QStringLiteral("Secret")));
    if (existing)
        QCOMPARE(winIni.text(QStringLiteral("windows"), QStringLiteral("load")), QStringLiteral("x"));
}

void tst_PasswordStore::failedSaveSaysWhy()
{
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(ProfileFile::winIni().path()));
    PasswordStore store = storeFor(PasswordStore::EditorKey);
    QVERIFY(!store.setPassword(QStringLiteral("Secret")));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(!store.isSet());
}

QTEST_APPLESS_MAIN(tst_PasswordStore)
#include "tst_PasswordStore.moc"
