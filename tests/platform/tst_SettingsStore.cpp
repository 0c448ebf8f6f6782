#include "platform/FileLock.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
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
    void rewritesAreReadBackAtOnce();
    void handEditedValuesAreKept();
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

// A program reads its settings back right after changing them, often to a text of the same
// length, many times within a millisecond: on a disk in memory, where a sync costs nothing, it does.
void tst_SettingsStore::rewritesAreReadBackAtOnce()
{
    fixtures::TestFolders folders;
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/tst_SettingsStore-XXXXXX"));
    if (inMemory.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(inMemory.path()));
    QSettingsStore store;
    for (int change = 0; change < 40; ++change) {
        const QString model = change % 2 ? u"odd"_s : u"eve"_s;
        store.setValue(application, u"AppSettings"_s, u"SignModel"_s, model);
        QCOMPARE(store.value(application, u"AppSettings"_s, u"SignModel"_s), model);
    }
}

// A file edited by hand may hold a list and typed values: a change elsewhere keeps them as
// they were.
void tst_SettingsStore::handEditedValuesAreKept()
{
    fixtures::TestFolders folders;
    const QString path = QSettingsStore::fileOf(application);
    const QByteArray handEdited = "[AppSettings]\nAdrsList=01, 02\nPicture=@ByteArray(\\x1\\x2)\nWindow=@Size(5 6)\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(handEdited);
    }
    QSettingsStore store;
    store.setValue(application, u"Communication"_s, u"CommunicationMethod"_s, u"2"_s);

    QCOMPARE(store.value(application, u"Communication"_s, u"CommunicationMethod"_s), u"2"_s);
    QCOMPARE(store.value(application, u"AppSettings"_s, u"AdrsList"_s), u"01,02"_s);
    const QSettings settings(path, QSettings::NativeFormat);
    QCOMPARE(settings.value(u"AppSettings/Picture"_s).toByteArray(), QByteArray("\x1\x2"));
    QCOMPARE(settings.value(u"AppSettings/Window"_s).toSize(), QSize(5, 6));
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
