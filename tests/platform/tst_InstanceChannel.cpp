#include "platform/InstanceChannel.h"
#include "platform/InstanceFrameReader.h"
#include "tests/fixtures/ManualClock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <atomic>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// The sender blocks until the receiver has answered, so it runs beside the event loop.
template <typename Call>
std::optional<qint32> beside(Call call)
{
    std::optional<qint32> answer;
    std::atomic<bool> done = false;
    std::thread thread([&] {
        answer = call();
        done = true;
    });
    static_cast<void>(QTest::qWaitFor([&] { return done.load(); }, 10000));
    thread.join();
    return answer;
}

QString uniqueName()
{
    return QStringLiteral("Diagnostics - version test ") + QUuid::createUuid().toString();
}

// Sets an environment variable (or unsets it, for a null value) until it goes out of scope.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

bool makeFolder(const QString &path, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QByteArray header(qint32 kind, qint32 first, qint32 second, qint32 length)
{
    QByteArray bytes(InstanceFrame::HeaderSize, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        qToBigEndian(std::array{kind, first, second, length}[i], bytes.data() + 4 * i);
    return bytes;
}

QList<qint32> answersIn(const QByteArray &bytes)
{
    QList<qint32> answers;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
        answers << qFromBigEndian<qint32>(bytes.constData() + at);
    return answers;
}

bool connectedPeer(QLocalSocket &peer, const QString &name)
{
    peer.connectToServer(InstanceChannel::serverPath(name));
    return peer.waitForConnected(2000);
}

} // namespace

class tst_InstanceChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void secondCopyReachesTheFirst();
    void nobodyAnswersWithoutAFirstCopy();
    void secondListenerIsRefused();
    void channelLivesInAPrivateFolder_data();
    void channelLivesInAPrivateFolder();
    void squattedNameInTheSharedFolderIsIgnored();
    void badSenderIsDroppedAndTheNextServed_data();
    void badSenderIsDroppedAndTheNextServed();
    void everyMessageOfAConnectionIsAnswered();
    void largestMessageGetsThrough();
    void receiverWaitingInAnEventLoopKeepsTheConnection();
    void connectionsBeyondTheLimitAreClosed();

private:
    QTemporaryDir m_root;
    std::optional<ScopedVariable> m_runtime, m_cache;
};

void tst_InstanceChannel::initTestCase()
{
    QVERIFY(makeFolder(m_root.filePath(QStringLiteral("run")), 0700));
    m_runtime.emplace("XDG_RUNTIME_DIR", m_root.filePath(QStringLiteral("run")));
    m_cache.emplace("XDG_CACHE_HOME", m_root.filePath(QStringLiteral("cache")));
}

void tst_InstanceChannel::secondCopyReachesTheFirst()
{
    const QString name = uniqueName();
    InstanceChannel first(name);
    QVERIFY(first.listen());
    QList<QByteArray> got;
    connect(&first, &InstanceChannel::received, this,
            [&](qint32 kind, qint32 a, qint32 b, const QByteArray &data, qint32 &answer) {
                got << QByteArray::number(kind) + ' ' + QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' + data;
                answer = 42;
            });
    const auto answer = beside([&] { return InstanceChannel::send(name, 7, 1, 2, QByteArray("job \x00\xff", 6)); });
    QCOMPARE(answer, std::optional<qint32>(42));
    QCOMPARE(got, QList<QByteArray>{QByteArray("7 1 2 job \x00\xff", 12)});
}

void tst_InstanceChannel::nobodyAnswersWithoutAFirstCopy()
{
    QCOMPARE(InstanceChannel::send(uniqueName(), 1, 0, 0, {}, 500), std::nullopt);
}

void tst_InstanceChannel::secondListenerIsRefused()
{
    const QString name = uniqueName();
    InstanceChannel first(name);
    QVERIFY(first.listen());
    std::atomic<int> secondListens = -1;
    std::thread thread([&] {
        InstanceChannel second(name);
        secondListens = second.listen() ? 1 : 0;
    });
    static_cast<void>(QTest::qWaitFor([&] { return secondListens.load() >= 0; }, 10000));
    thread.join();
    QCOMPARE(secondListens.load(), 0);
}

void tst_InstanceChannel::channelLivesInAPrivateFolder_data()
{
    // The runtime folder's mode (0 when the variable is unset), what stands at the cache
    // folder's place beforehand, and which folder holds the socket ("" for none).
    QTest::addColumn<int>("runtimeMode");
    QTest::addColumn<QString>("cacheFolder");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("runtime folder") << 0700 << "" << "run";
    QTest::newRow("runtime folder open to others") << 0755 << "" << "cache";
    QTest::newRow("no runtime folder") << 0 << "" << "cache";
    QTest::newRow("own cache folder kept") << 0 << "0700" << "cache";
    QTest::newRow("cache folder open to others") << 0 << "0755" << "";
    QTest::newRow("cache folder a symbolic link") << 0 << "link" << "";
    QTest::newRow("cache folder a file") << 0 << "file" << "";
}

void tst_InstanceChannel::channelLivesInAPrivateFolder()
{
    QFETCH(int, runtimeMode);
    QFETCH(QString, cacheFolder);
    QFETCH(QString, chosen);
    QTemporaryDir root;
    const QString run = root.filePath(QStringLiteral("run"));
    const QString cache = root.filePath(QStringLiteral("cache"));
    const QString own = cache + QStringLiteral("/tarselink-channel");
    if (runtimeMode)
        QVERIFY(makeFolder(run, mode_t(runtimeMode)));
    QVERIFY(QDir().mkpath(cache));
    if (cacheFolder == u"link") {
        QVERIFY(makeFolder(root.filePath(QStringLiteral("elsewhere")), 0700));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), own));
    } else if (cacheFolder == u"file") {
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (!cacheFolder.isEmpty()) {
        QVERIFY(makeFolder(own, mode_t(cacheFolder.toInt(nullptr, 8))));
    }
    ScopedVariable runtime("XDG_RUNTIME_DIR", runtimeMode ? run : QString());
    ScopedVariable cacheHome("XDG_CACHE_HOME", cache);

    const QString name = uniqueName();
    const QString path = InstanceChannel::serverPath(name);
    InstanceChannel channel(name);
    if (chosen.isEmpty()) {
        QCOMPARE(path, QString());
        QVERIFY(!channel.listen());
        QVERIFY2(channel.errorString().contains(own), qPrintable(channel.errorString()));
        QCOMPARE(InstanceChannel::send(name, 1, 0, 0, {}, 500), std::nullopt);
        return;
    }
    const QString folder = chosen == u"run" ? run : own;
    QCOMPARE(QFileInfo(path).path(), folder);
    QCOMPARE(modeOf(folder), mode_t(0700));
    QVERIFY(channel.listen());
    QCOMPARE(channel.errorString(), QString());
    QVERIFY(QFileInfo::exists(path));
}

void tst_InstanceChannel::squattedNameInTheSharedFolderIsIgnored()
{
    // Somebody else holds the names a copy could once be found by in the shared temporary
    // folder: the per-user runtime folder's, and the socket's, which answers everyone.
    QTemporaryDir root;
    const QString shared = root.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    ScopedVariable tmp("TMPDIR", shared);
    ScopedVariable runtime("XDG_RUNTIME_DIR", QString());
    ScopedVariable cache("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")));
    const QString name = uniqueName();
    {
        QFile runtimeName(shared + QStringLiteral("/runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        QVERIFY(runtimeName.open(QIODevice::WriteOnly));
    }
    const QString squatted = shared + QStringLiteral("/tarselink-")
        + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
    std::atomic<int> squatting = -1;
    std::atomic<bool> stop = false;
    std::unique_ptr<QThread> squatter(QThread::create([&] {
        QLocalServer server;
        squatting = server.listen(squatted) ? 1 : 0;
        while (!stop) {
            if (!server.waitForNewConnection(20))
                continue;
            std::unique_ptr<QLocalSocket> socket(server.nextPendingConnection());
            socket->write(QByteArray("\0\0\0\x63", 4));
            socket->waitForBytesWritten(1000);
        }
    }));
    squatter->start();
    const auto stopSquatting = qScopeGuard([&] {
        stop = true;
        squatter->wait();
    });
    QVERIFY(QTest::qWaitFor([&] { return squatting.load() >= 0; }, 5000));
    QCOMPARE(squatting.load(), 1);

    InstanceChannel first(name);
    QVERIFY2(first.listen(), qPrintable(first.errorString()));
    connect(&first, &InstanceChannel::received, this,
            [](qint32, qint32, qint32, const QByteArray &, qint32 &answer) { answer = 42; });
    QVERIFY(!InstanceChannel::serverPath(name).startsWith(shared));
    QCOMPARE(beside([&] { return InstanceChannel::send(name, 1); }), std::optional<qint32>(42));
}

void tst_InstanceChannel::badSenderIsDroppedAndTheNextServed_data()
{
    // What the sender sends, whether it is dropped only at the time-out, and the answers it
    // gets before (the receiver answers the sum of the two numbers).
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("byTimeOut");
    QTest::addColumn<QList<qint32>>("answers");
    const QByteArray frame = InstanceFrame{7, 1, 2, "0123456789"}.encoded();
    QTest::newRow("nothing") << QByteArray() << true << QList<qint32>{};
    QTest::newRow("half a header") << frame.left(6) << true << QList<qint32>{};
    QTest::newRow("header without all its bytes") << frame.left(InstanceFrame::HeaderSize + 3) << true
                                                  << QList<qint32>{};
    QTest::newRow("a frame, then half a header") << frame + frame.left(6) << true << QList<qint32>{3};
    QTest::newRow("too long") << header(7, 1, 2, InstanceFrame::MaxData + 1) << false << QList<qint32>{};
    QTest::newRow("negative length") << header(7, 1, 2, -1) << false << QList<qint32>{};
}

void tst_InstanceChannel::badSenderIsDroppedAndTheNextServed()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, byTimeOut);
    QFETCH(QList<qint32>, answers);
    fixtures::ManualClock clock;
    const QString name = uniqueName();
    InstanceChannel channel(name, clock);
    QVERIFY(channel.listen());
    connect(&channel, &InstanceChannel::received, this,
            [](qint32, qint32 first, qint32 second, const QByteArray &, qint32 &answer) { answer = first + second; });

    QLocalSocket peer;
    QVERIFY(connectedPeer(peer, name));
    peer.write(sent);
    peer.flush();
    // The channel takes connections in turn: once a later one is answered, the peer's runs.
    QCOMPARE(beside([&] { return InstanceChannel::send(name, 0); }), std::optional<qint32>(0));
    if (byTimeOut) {
        clock.advance(InstanceChannel::IdleTimeoutMs - 1);
        QVERIFY(!QTest::qWaitFor([&] { return peer.state() != QLocalSocket::ConnectedState; }, 100));
        clock.advance(1);
    }
    QVERIFY(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 5000));
    QCOMPARE(answersIn(peer.readAll()), answers);
    QCOMPARE(beside([&] { return InstanceChannel::send(name, 7, 20, 22); }), std::optional<qint32>(42));
}

void tst_InstanceChannel::everyMessageOfAConnectionIsAnswered()
{
    const QString name = uniqueName();
    InstanceChannel channel(name);
    QVERIFY(channel.listen());
    QList<QByteArray> got;
    connect(&channel, &InstanceChannel::received, this,
            [&](qint32, qint32 first, qint32 second, const QByteArray &data, qint32 &answer) {
                got << data;
                answer = first + second;
            });

    QLocalSocket peer;
    QVERIFY(connectedPeer(peer, name));
    const QByteArray third = InstanceFrame{7, 5, 6, "three"}.encoded();
    peer.write(InstanceFrame{7, 1, 2, "one"}.encoded() + InstanceFrame{7, 3, 4, {}}.encoded() + third.left(9));
    peer.flush();
    QByteArray answers;
    QVERIFY(QTest::qWaitFor([&] { return (answers += peer.readAll()).size() >= 8; }, 5000));
    peer.write(third.mid(9));
    peer.flush();
    QVERIFY(QTest::qWaitFor([&] { return (answers += peer.readAll()).size() >= 12; }, 5000));
    QCOMPARE(answersIn(answers), (QList<qint32>{3, 7, 11}));
    QCOMPARE(got, (QList<QByteArray>{"one", "", "three"}));
}

void tst_InstanceChannel::largestMessageGetsThrough()
{
    const QString name = uniqueName();
    InstanceChannel channel(name);
    QVERIFY(channel.listen());
    QByteArray got;
    connect(&channel, &InstanceChannel::received, this,
            [&](qint32, qint32, qint32, const QByteArray &data, qint32 &answer) {
                got = data;
                answer = 1;
            });
    QByteArray largest(InstanceFrame::MaxData, 'j');
    largest[12345] = '\0';
    QCOMPARE(beside([&] { return InstanceChannel::send(name, 7, 0, 0, largest); }), std::optional<qint32>(1));
    QCOMPARE(got, largest);
    QCOMPARE(InstanceChannel::send(name, 7, 0, 0, largest + 'x'), std::nullopt);
}

void tst_InstanceChannel::receiverWaitingInAnEventLoopKeepsTheConnection()
{
    fixtures::ManualClock clock;
    const QString name = uniqueName();
    InstanceChannel channel(name, clock);
    QVERIFY(channel.listen());
    QLocalSocket peer;
    QList<qint32> handled;
    connect(&channel, &InstanceChannel::received, this,
            [&](qint32, qint32 first, qint32, const QByteArray &, qint32 &answer) {
                handled << first;
                if (first == 1) {
                    // Long past the time-out, the next message comes in while this one is handled.
                    clock.advance(10 * InstanceChannel::IdleTimeoutMs);
                    peer.write(InstanceFrame{7, 2, 0, {}}.encoded());
                    peer.flush();
                    QTest::qWait(100);
                }
                answer = first * 10;
            });

    QVERIFY(connectedPeer(peer, name));
    peer.write(InstanceFrame{7, 1, 0, {}}.encoded());
    QByteArray answers;
    QVERIFY(QTest::qWaitFor([&] { return (answers += peer.readAll()).size() >= 8; }, 5000));
    QCOMPARE(answersIn(answers), (QList<qint32>{10, 20}));
    QCOMPARE(handled, (QList<qint32>{1, 2}));
    QCOMPARE(peer.state(), QLocalSocket::ConnectedState);
}

void tst_InstanceChannel::connectionsBeyondTheLimitAreClosed()
{
    fixtures::ManualClock clock; // the idle connections stay until they are closed
    const QString name = uniqueName();
    InstanceChannel channel(name, clock);
    QVERIFY(channel.listen());
    connect(&channel, &InstanceChannel::received, this,
            [](qint32, qint32, qint32, const QByteArray &, qint32 &answer) { answer = 42; });

    std::vector<std::unique_ptr<QLocalSocket>> peers;
    for (int i = 0; i <= InstanceChannel::MaxConnections; ++i) {
        peers.push_back(std::make_unique<QLocalSocket>());
        QVERIFY(connectedPeer(*peers.back(), name));
    }
    QVERIFY(QTest::qWaitFor([&] { return peers.back()->state() == QLocalSocket::UnconnectedState; }, 5000));
    peers.pop_back();
    for (const auto &peer : peers)
        QCOMPARE(peer->state(), QLocalSocket::ConnectedState);

    peers.front()->abort();
    QTRY_COMPARE(beside([&] { return InstanceChannel::send(name, 7, 0, 0, {}, 1000); }), std::optional<qint32>(42));
}

QTEST_GUILESS_MAIN(tst_InstanceChannel)
#include "tst_InstanceChannel.moc"
