#include "platform/FileLock.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using platform::QSettingsStore;
using namespace Qt::StringLiterals;

namespace {

const char holderArgument[] = "--hold-store-lock";
const QString application = u"Diagnostics"_s;

// The writer that gets killed: it holds the store's lock and has just created QSettings' lock
// file, still empty, when it dies.
int holdTheLock()
{
    const QString file = QSettingsStore::fileOf(application);
    QDir().mkpath(QFileInfo(file).absolutePath());
    const platform::FileLock lock(file);
    QFile(file + u".lock"_s).open(QIODevice::WriteOnly);
    QTextStream(stdout) << (lock.isLocked() ? "held" : "not held") << Qt::endl;
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void killedWritersLockIsTakenOver();
    void severalKeysAreWrittenTogether();
};

void tst_SettingsStore::killedWritersLockIsTakenOver()
{
    fixtures::TestFolders folders;
    QSettingsStore store;
    store.setValue(application, u"AppSettings"_s, u"SignModel"_s, u"before"_s);

    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(holderArgument)});
    QVERIFY(writer.waitForReadyRead(30'000));
    QCOMPARE(writer.readAll().trimmed(), QByteArray("held"));
    writer.kill();
    QVERIFY(writer.waitForFinished(30'000));
    QVERIFY(QFileInfo::exists(QSettingsStore::fileOf(application) + u".lock"_s));

    // Taking the lock over must not sit out the time after which an orphaned lock counts as
    // stale (30 s); a write that is still waiting after 10 s has not taken it over.
    auto writing = std::async(std::launch::async, [&] {
        store.setValue(application, u"AppSettings"_s, u"SignModel"_s, u"after"_s);
    });
    QCOMPARE(writing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QCOMPARE(store.value(application, u"AppSettings"_s, u"SignModel"_s), u"after"_s);
}

void tst_SettingsStore::severalKeysAreWrittenTogether()
{
    fixtures::TestFolders folders;
    QSettingsStore store;
    store.setValue(application, u"AppSettings"_s, u"SignModel"_s, u"kept"_s);
    store.setValue(application, u"AppSettings"_s, u"AdrsList"_s, u"02,"_s);
    store.setValues(application, u"AppSettings"_s, {{u"AdrsList"_s, u"01,03,"_s}, {u"NumberOfAdrs"_s, u"2"_s}});
    QCOMPARE(store.value(application, u"AppSettings"_s, u"AdrsList"_s), u"01,03,"_s);
    QCOMPARE(store.value(application, u"AppSettings"_s, u"NumberOfAdrs"_s), u"2"_s);
    QCOMPARE(store.value(application, u"AppSettings"_s, u"SignModel"_s), u"kept"_s);
    QCOMPARE(store.value(application, u"Communication"_s, u"AdrsList"_s), QString());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], holderArgument) == 0)
        return holdTheLock();
    tst_SettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SettingsStore.moc"
