#include "platform/FileLock.h"

#include <QTemporaryDir>
#include <QTest>

using platform::FileLock;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(FileLock::Mode)

class tst_FileLock : public QObject {
    Q_OBJECT
private slots:
    void secondHolder_data();
    void secondHolder();
    void lockWithoutModeIsExclusive();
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

QTEST_GUILESS_MAIN(tst_FileLock)
#include "tst_FileLock.moc"
