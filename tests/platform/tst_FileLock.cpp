#include "platform/FileLock.h"
#include "tests/platform/PlantedLink.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>

using platform::FileLock;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(FileLock::Mode)

class tst_FileLock : public QObject {
    Q_OBJECT
private slots:
    void secondHolder_data();
    void secondHolder();
    void lockWithoutModeIsExclusive();
    void lockFileIsTheUsersAlone();
    void refusesALockFileItCannotTrust_data();
    void refusesALockFileItCannotTrust();
};

void tst_FileLock::secondHolder_data()
{
    QTest::addColumn<FileLock::Mode>("first");
    QTest::addColumn<FileLock::Mode>("second");
    QTest::addColumn<bool>("together");

    QTest::newRow("shared and shared") << FileLock::Mode::Shared << FileLock::Mode::Shared << true;
    QTest::newRow("shared, then exclusive") << FileLock::Mode::Shared << FileLock::Mode::Exclusive << false;
    QTest::newRow("exclusive, then shared") << FileLock::Mode::Exclusive << FileLock::Mode::Shared << false;
    QTest::newRow("exclusive and exclusive") << FileLock::Mode::Exclusive << FileLock::Mode::Exclusive << false;
}

void tst_FileLock::secondHolder()
{
    QFETCH(FileLock::Mode, first);
    QFETCH(FileLock::Mode, second);
    QFETCH(bool, together);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shared.dat"));
    std::optional<FileLock> holder;
    holder.emplace(file, first, 0ms);
    QVERIFY(holder->isLocked());
    {
        const FileLock other(file, second, 0ms);
        QCOMPARE(other.isLocked(), together);
        if (!together)
            QCOMPARE(other.error()->number(), int(platform::RunTimeError::PermissionDenied));
    }
    holder.reset();
    QVERIFY(FileLock(file, second, 0ms).isLocked());
}

void tst_FileLock::lockWithoutModeIsExclusive()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shared.dat"));
    const FileLock reader(file, FileLock::Mode::Shared, 0ms);
    QVERIFY(!FileLock(file, 0ms).isLocked());
}

void tst_FileLock::lockFileIsTheUsersAlone()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Venuebook.ini"));
    QVERIFY(FileLock(file, 0ms).isLocked());
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser;
    QCOMPARE(QFileInfo(FileLock::lockFileOf(file)).permissions(), ownerOnly);

    // One made readable to all before is made private when it is next taken.
    QVERIFY(QFile::setPermissions(FileLock::lockFileOf(file), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(FileLock(file, 0ms).isLocked());
    QCOMPARE(QFileInfo(FileLock::lockFileOf(file)).permissions(), ownerOnly);
}

void tst_FileLock::refusesALockFileItCannotTrust_data()
{
    QTest::addColumn<QString>("found"); // what is in the lock file's place
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why");
    QTest::newRow("another user's, which that user holds")
        << QStringLiteral("foreign") << int(platform::RunTimeError::PathFileAccess)
        << QStringLiteral("belongs to another user");
    QTest::newRow("a link to the user's own file")
        << QStringLiteral("link") << int(platform::RunTimeError::PathFileAccess)
        << QStringLiteral("is a symbolic link, not a lock file");
    QTest::newRow("a folder") << QStringLiteral("folder") << int(platform::RunTimeError::PathFileAccess)
                              << QStringLiteral("cannot be opened: Is a directory");
    QTest::newRow("no folder to make it in") << QStringLiteral("no folder") << int(platform::RunTimeError::PathNotFound)
                                             << QStringLiteral("cannot be opened: No such file or directory");
}

void tst_FileLock::refusesALockFileItCannotTrust()
{
    QFETCH(QString, found);
    QFETCH(int, error);
    QFETCH(QString, why);
    if (found == QStringLiteral("foreign") && !PlantedLink::canHandOver())
        QSKIP("Only the administrator can give a file to another user.");

    QTemporaryDir folder;
    const QString file = found == QStringLiteral("no folder") ? folder.filePath(QStringLiteral("gone/sitebase32.dat"))
                                                               : folder.filePath(QStringLiteral("sitebase32.dat"));
    const QString lockFile = FileLock::lockFileOf(file);
    const QString own = folder.filePath(QStringLiteral("own.txt"));
    QFile ownFile(own);
    QVERIFY(ownFile.open(QIODevice::WriteOnly));
    ownFile.close();
    int otherHolder = -1;
    if (found == QStringLiteral("foreign")) {
        // The other user made it, readable to all, and holds it shared.
        otherHolder = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(otherHolder >= 0);
        QVERIFY(::fchown(otherHolder, PlantedLink::OtherUser, PlantedLink::OtherUser) == 0);
        QVERIFY(::flock(otherHolder, LOCK_SH) == 0);
    } else if (found == QStringLiteral("link")) {
        QVERIFY(QFile::link(own, lockFile));
    } else if (found == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(lockFile));
    }

    const FileLock lock(file, FileLock::Mode::Exclusive, FileLock::DefaultWait);
    if (otherHolder >= 0)
        ::close(otherHolder);
    QVERIFY(!lock.isLocked());
    QCOMPARE(lock.error()->number(), error);
    const QString sentence = QStringLiteral("The lock file %1 %2.").arg(QDir::toNativeSeparators(lockFile), why);
    QCOMPARE(lock.error()->detail(), sentence);
    QVERIFY2(lock.error()->description().endsWith(sentence), qPrintable(lock.error()->description()));
    QVERIFY(!QFileInfo(own).isSymLink() && QFileInfo(own).size() == 0);
}

QTEST_GUILESS_MAIN(tst_FileLock)
#include "tst_FileLock.moc"
