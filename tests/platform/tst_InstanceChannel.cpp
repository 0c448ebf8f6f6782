#include "platform/FileLock.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceFrameReader.h"
#include "platform/InstanceKinds.h"
#include "tests/fixtures/ManualClock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <latch>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// The sender blocks until the receiver has answered, so it runs beside the event loop. Should
// it still be waiting when it goes, `unstick` runs first (a sender that waits for ever would
// otherwise hold the test).
class Sender {
public:
    explicit Sender(std::function<std::optional<qint32>()> call, std::function<void()> unstick = {})
        : m_unstick(std::move(unstick)), m_thread([this, call = std::move(call)] {
              m_answer = call();
              m_done = true;
          })
    {
    }
    ~Sender()
    {
        if (!m_done && m_unstick)
            m_unstick();
        m_thread.join();
    }
    bool done() const { return m_done; }
    // Runs the event loop until the sender has its answer.
    bool finish(int timeoutMs = 10000) const { return QTest::qWaitFor([this] { return m_done.load(); }, timeoutMs); }
    std::optional<qint32> answer() const { return m_answer; }

private:
    std::function<void()> m_unstick;
    std::optional<qint32> m_answer;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

template <typename Call>
std::optional<qint32> beside(Call call)
{
    Sender sender(call);
    static_cast<void>(sender.finish());
    return sender.answer();
}

QString uniqueName()
{
    return QStringLiteral("Diagnostics-version-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// How long a sender used to wait for an answer at most.
constexpr int FormerSendTimeoutMs = 3000;

// This test program started again holds a name until it is killed: it answers every message
// with HolderAnswer, or, with "--crash", dies while handling it.
const char holdArgument[] = "--hold-instance-name";
constexpr qint32 HolderAnswer = 77;

int holdName(const QString &name, bool crash)
{
    InstanceChannel channel(name);
    if (!channel.listen()) {
        std::printf("refused %s\n", qPrintable(channel.errorString()));
        return 1;
    }
    QObject::connect(&channel, &InstanceChannel::received,
                     [crash](qint32, qint32, qint32, const QByteArray &, qint32 &answer) {
                         if (crash)
                             ::kill(::getpid(), SIGKILL);
                         answer = HolderAnswer;
                     });
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Starts a copy that holds `name`; false when it does not say it holds it.
bool startHolder(QProcess &holder, const QString &name, bool crash = false)
{
    QStringList arguments{QString::fromLatin1(holdArgument), name};
    if (crash)
        arguments << QStringLiteral("--crash");
    holder.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray said;
    while (!said.contains('\n') && holder.waitForReadyRead(30000))
        said += holder.readAllStandardOutput();
    return said.startsWith("listening");
}

// A socket file with nobody listening on it, as a holder that was killed leaves behind.
bool leaveStaleSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    struct stat info {};
    return bound && ::lstat(native.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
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

// A channel on a clock that stands still until moved, answering the sum of the two numbers.
struct SummingChannel {
    fixtures::ManualClock clock;
    const QString name = uniqueName();
    InstanceChannel channel{name, clock};

    SummingChannel()
    {
        QObject::connect(&channel, &InstanceChannel::received,
                         [](qint32, qint32 first, qint32 second, const QByteArray &, qint32 &answer) {
                             answer = first + second;
                         });
    }
};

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
    void bytesThatCameWhileTheReceiverWasBusyAreInTime();
    void connectionsBeyondTheLimitAreClosed();
    void staleSocketIsTakenOver_data();
    void staleSocketIsTakenOver();
    void claimsAtOnceGiveOneHolder_data();
    void claimsAtOnceGiveOneHolder();
    void oversizedMessageIsRefusedBeforeSending_data();
    void oversizedMessageIsRefusedBeforeSending();
    void deliverWaitsWhileTheHolderIsBusy_data();
    void deliverWaitsWhileTheHolderIsBusy();
    void deliverGetsNothingWithoutAnAnsweringHolder_data();
    void deliverGetsNothingWithoutAnAnsweringHolder();
    void namesAreLimitedToASafeSet_data();
    void namesAreLimitedToASafeSet();
    void kindsAreDistinct();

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
    QCOMPARE(modeOf(path) & 0777, mode_t(0700));
    QCOMPARE(QFileInfo(FileLock::lockFileOf(path)).path(), folder);
    // Nothing of the making is left beside the socket and its lock.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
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
    SummingChannel summing;
    QVERIFY(summing.channel.listen());

    QLocalSocket peer;
    QVERIFY(connectedPeer(peer, summing.name));
    peer.write(sent);
    peer.flush();
    // The channel takes connections in turn: once a later one is answered, the peer's runs.
    QCOMPARE(beside([&] { return InstanceChannel::send(summing.name, 0); }), std::optional<qint32>(0));
    if (byTimeOut) {
        summing.clock.advance(InstanceChannel::IdleTimeoutMs - 1);
        QVERIFY(!QTest::qWaitFor([&] { return peer.state() != QLocalSocket::ConnectedState; }, 100));
        summing.clock.advance(1);
    }
    QVERIFY(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 5000));
    QCOMPARE(answersIn(peer.readAll()), answers);
    QCOMPARE(beside([&] { return InstanceChannel::send(summing.name, 7, 20, 22); }), std::optional<qint32>(42));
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

void tst_InstanceChannel::bytesThatCameWhileTheReceiverWasBusyAreInTime()
{
    // The message is there before the time-out, but the receiver is busy elsewhere until after
    // it: the message is answered and the connection kept.
    SummingChannel summing;
    QVERIFY(summing.channel.listen());
    QLocalSocket peer;
    QVERIFY(connectedPeer(peer, summing.name));
    QCOMPARE(beside([&] { return InstanceChannel::send(summing.name, 0); }), std::optional<qint32>(0));

    peer.write(InstanceFrame{7, 1, 2, "job"}.encoded());
    QVERIFY(peer.flush());
    summing.clock.advance(InstanceChannel::IdleTimeoutMs); // before the event loop has looked at the peer
    QByteArray answers;
    QVERIFY(QTest::qWaitFor([&] { return (answers += peer.readAll()).size() >= 4; }, 5000));
    QCOMPARE(answersIn(answers), QList<qint32>{3});
    QCOMPARE(peer.state(), QLocalSocket::ConnectedState);
}

void tst_InstanceChannel::staleSocketIsTakenOver_data()
{
    QTest::addColumn<bool>("killedHolder"); // else a socket file nobody ever listened on
    QTest::newRow("left by a killed holder") << true;
    QTest::newRow("socket file without a holder") << false;
}

void tst_InstanceChannel::staleSocketIsTakenOver()
{
    QFETCH(bool, killedHolder);
    const QString name = uniqueName();
    const QString path = InstanceChannel::serverPath(name);
    if (killedHolder) {
        QProcess holder;
        QVERIFY(startHolder(holder, name));
        QCOMPARE(beside([&] { return InstanceChannel::send(name, 7); }), std::optional<qint32>(HolderAnswer));
        InstanceChannel meanwhile(name);
        QVERIFY(!meanwhile.listen());
        QCOMPARE(meanwhile.errorString(), QString());
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
    } else {
        QVERIFY(leaveStaleSocket(path));
    }
    QVERIFY(QFileInfo::exists(path));

    InstanceChannel next(name);
    QVERIFY2(next.listen(), qPrintable(next.errorString()));
    connect(&next, &InstanceChannel::received, this,
            [](qint32, qint32, qint32, const QByteArray &, qint32 &answer) { answer = 42; });
    QCOMPARE(beside([&] { return InstanceChannel::send(name, 7); }), std::optional<qint32>(42));
}

void tst_InstanceChannel::claimsAtOnceGiveOneHolder_data()
{
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("free name") << false;
    QTest::newRow("stale socket to take over") << true;
}

void tst_InstanceChannel::claimsAtOnceGiveOneHolder()
{
    QFETCH(bool, staleSocket);
    constexpr int Contenders = 8;
    for (int round = 0; round < 10; ++round) {
        const QString name = uniqueName();
        if (staleSocket)
            QVERIFY(leaveStaleSocket(InstanceChannel::serverPath(name)));
        std::latch start(Contenders);
        std::latch tried(Contenders);
        std::atomic<int> holders = 0;
        std::atomic<int> errors = 0;
        std::atomic<int> reachable = 0;
        std::vector<std::unique_ptr<QThread>> contenders;
        for (int i = 0; i < Contenders; ++i) {
            contenders.emplace_back(QThread::create([&] {
                InstanceChannel channel(name);
                start.arrive_and_wait();
                const bool holds = channel.listen();
                holders += holds ? 1 : 0;
                errors += channel.errorString().isEmpty() ? 0 : 1;
                tried.arrive_and_wait();
                // The holder's socket is the one that is left: nobody removed it after it.
                if (holds) {
                    QLocalSocket probe;
                    probe.connectToServer(InstanceChannel::serverPath(name));
                    reachable += probe.waitForConnected(2000) ? 1 : 0;
                }
            }));
            contenders.back()->start();
        }
        for (const auto &contender : contenders)
            contender->wait();
        QCOMPARE(holders.load(), 1);
        QCOMPARE(errors.load(), 0);
        QCOMPARE(reachable.load(), 1);
    }
}

void tst_InstanceChannel::oversizedMessageIsRefusedBeforeSending_data()
{
    QTest::addColumn<bool>("delivered"); // else sent
    QTest::newRow("send") << false;
    QTest::newRow("deliver") << true;
}

void tst_InstanceChannel::oversizedMessageIsRefusedBeforeSending()
{
    QFETCH(bool, delivered);
    // A bare server, so that a message sent at all would show as a connection.
    const QString name = uniqueName();
    QLocalServer server;
    QVERIFY(server.listen(InstanceChannel::serverPath(name)));
    const QByteArray oversized(InstanceFrame::MaxData + 1, 'j');
    Sender sender(
        [&] {
            return delivered ? InstanceChannel::deliver(name, InstanceKind::JobHandOver, 1, 0, oversized)
                             : InstanceChannel::send(name, InstanceKind::JobHandOver, 1, 0, oversized);
        },
        [&] { server.close(); });
    QVERIFY(sender.finish());
    QCOMPARE(sender.answer(), std::nullopt);
    QVERIFY(!server.waitForNewConnection(100));
}

void tst_InstanceChannel::deliverWaitsWhileTheHolderIsBusy_data()
{
    // Where the holder is busy: waiting in a local event loop inside its handler (where it
    // still answers others), or in a long step that lets no event through.
    QTest::addColumn<bool>("inHandler");
    QTest::newRow("waiting in its handler") << true;
    QTest::newRow("in a step without events") << false;
}

void tst_InstanceChannel::deliverWaitsWhileTheHolderIsBusy()
{
    QFETCH(bool, inHandler);
    const QString name = uniqueName();
    auto channel = std::make_unique<InstanceChannel>(name);
    QVERIFY(channel->listen());
    std::unique_ptr<Sender> delivering;
    bool stillWaiting = false;
    std::optional<qint32> otherAnswer;
    QByteArray got;
    connect(channel.get(), &InstanceChannel::received, this,
            [&](qint32 kind, qint32, qint32, const QByteArray &data, qint32 &answer) {
                if (kind != InstanceKind::JobHandOver) {
                    answer = 8;
                    return;
                }
                got = data;
                if (inHandler) {
                    stillWaiting = !QTest::qWaitFor([&] { return delivering->done(); }, FormerSendTimeoutMs + 500);
                    otherAnswer = beside([&] { return InstanceChannel::send(name, 8); });
                }
                answer = 42;
            });

    delivering = std::make_unique<Sender>(
        [&] { return InstanceChannel::deliver(name, InstanceKind::JobHandOver, 1, 0, "queue this"); },
        [&] { channel.reset(); });
    if (!inHandler) {
        std::this_thread::sleep_for(std::chrono::milliseconds(FormerSendTimeoutMs + 500));
        stillWaiting = !delivering->done();
    }
    QVERIFY(delivering->finish(30000));
    QVERIFY(stillWaiting);
    QCOMPARE(delivering->answer(), std::optional<qint32>(42));
    QCOMPARE(got, QByteArray("queue this"));
    if (inHandler)
        QCOMPARE(otherAnswer, std::optional<qint32>(8));
}

void tst_InstanceChannel::deliverGetsNothingWithoutAnAnsweringHolder_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("nobody") << "";
    QTest::newRow("stale socket") << "stale";
    QTest::newRow("holder dies while handling") << "crash";
    QTest::newRow("holder closes without answering") << "close";
}

void tst_InstanceChannel::deliverGetsNothingWithoutAnAnsweringHolder()
{
    QFETCH(QString, holder);
    const QString name = uniqueName();
    QProcess crashing;
    std::atomic<bool> stop = false;
    std::unique_ptr<QThread> closing;
    const auto stopClosing = qScopeGuard([&] {
        stop = true;
        if (closing)
            closing->wait();
    });
    if (holder == u"stale") {
        QVERIFY(leaveStaleSocket(InstanceChannel::serverPath(name)));
    } else if (holder == u"crash") {
        QVERIFY(startHolder(crashing, name, true));
    } else if (holder == u"close") {
        // Takes the whole message, then hangs up.
        std::atomic<int> listening = -1;
        closing.reset(QThread::create([&] {
            QLocalServer server;
            listening = server.listen(InstanceChannel::serverPath(name)) ? 1 : 0;
            while (!stop) {
                if (!server.waitForNewConnection(20))
                    continue;
                std::unique_ptr<QLocalSocket> socket(server.nextPendingConnection());
                QByteArray got;
                while (got.size() < InstanceFrame::HeaderSize + 3 && socket->waitForReadyRead(2000))
                    got += socket->readAll();
                socket->abort();
            }
        }));
        closing->start();
        QVERIFY(QTest::qWaitFor([&] { return listening.load() >= 0; }, 5000));
        QCOMPARE(listening.load(), 1);
    }

    Sender sender([&] { return InstanceChannel::deliver(name, InstanceKind::JobHandOver, 1, 0, "job"); },
                  [&] { crashing.kill(); });
    QVERIFY(sender.finish(30000));
    QCOMPARE(sender.answer(), std::nullopt);
    if (holder == u"crash") {
        QVERIFY(crashing.state() == QProcess::NotRunning || crashing.waitForFinished(30000));
        QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
    }
    stop = true;
    if (closing)
        closing->wait();

    // The start that got nothing becomes the instance and handles its line itself.
    InstanceChannel self(name);
    QVERIFY2(self.listen(), qPrintable(self.errorString()));
}

void tst_InstanceChannel::namesAreLimitedToASafeSet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters") << "QDVTallyhub" << true;
    QTest::newRow("digits, underscore, dot, dash") << "Diagnostics-3.0_1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "Diagnostics - version 3" << false;
    QTest::newRow("slash") << "../QDVTallyhub" << false;
    QTest::newRow("NUL") << QStringLiteral("QDV%1Tallyhub").arg(QChar(0)) << false;
    QTest::newRow("letter outside ASCII") << QStringLiteral("Tallyh\u00fcb") << false;
    QTest::newRow("braces") << "{QDVTallyhub}" << false;
}

void tst_InstanceChannel::namesAreLimitedToASafeSet()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    const QString unique = name + (name.isEmpty() ? QString() : QUuid::createUuid().toString(QUuid::Id128));
    InstanceChannel channel(unique);
    QCOMPARE(channel.listen(), valid);
    QCOMPARE(InstanceChannel::isValidName(unique), valid);
    QCOMPARE(InstanceChannel::serverPath(unique).isEmpty(), !valid);
    if (valid) {
        connect(&channel, &InstanceChannel::received, this,
                [](qint32, qint32, qint32, const QByteArray &, qint32 &answer) { answer = 42; });
        QCOMPARE(beside([&] { return InstanceChannel::deliver(unique, 7, 0, 0, {}); }), std::optional<qint32>(42));
        return;
    }
    QVERIFY2(channel.errorString().contains(u"only letters, digits"), qPrintable(channel.errorString()));
    QCOMPARE(InstanceChannel::send(unique, 7, 0, 0, {}, 500), std::nullopt);
    QCOMPARE(InstanceChannel::deliver(unique, 7, 0, 0, {}), std::nullopt);
    QVERIFY(name.isEmpty() || InstanceChannel::isValidName(InstanceChannel::nameForTitle(unique)));
}

void tst_InstanceChannel::kindsAreDistinct()
{
    // The probe the channel keeps for itself is 0.
    const QList<qint32> kinds{InstanceKind::JobHandOver,      InstanceKind::OpenDocument,
                              InstanceKind::SimulatorReplace, InstanceKind::SimulatorAdd,
                              InstanceKind::SimulatorReconfigure, InstanceKind::TransmitRequest,
                              InstanceKind::Activate,         InstanceKind::IsMinimised};
    QSet<qint32> seen{0};
    for (const qint32 kind : kinds) {
        QVERIFY2(!seen.contains(kind), qPrintable(QString::number(kind)));
        seen.insert(kind);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], holdArgument) == 0)
        return holdName(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "--crash") == 0);
    tst_InstanceChannel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InstanceChannel.moc"
