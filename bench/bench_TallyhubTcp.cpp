// The communications manager's send engine over TCP/IP to the fake sign on loopback, built as
// the program builds it: the system clock, the settings store, the engine's own network link
// opener, jobs queued through the jobs document from a job command line naming a TCP/IP
// device of Venuebook.ini. The fake sign runs in this process, on the same event loop as the
// engine, as it does in the tests; the counting receiver runs on a thread of its own.
//
// 1. One 4 MB job file. Measured: its data loop, from the moment the engine starts the file
//    (the status "Sending . . .", after the connection was made by the error-clearing frame)
//    until the sign has read its last byte (its count of bytes read, looked at every
//    millisecond); and until the engine's data loop ended. Target: under 0.5 s. The floor in
//    the same run: a bare QTcpSocket, already connected, writing the same NULs and file in one
//    write to the same sign. The same two again into a plain QTcpServer that only counts
//    bytes, to show what the sign's reading costs.
// 2. One job of 100 files of 100 KB, acknowledgements off, sent plain and then deflated, to
//    the fake sign and to the counting receiver. Measured: from the start of the run to the
//    last file's data loop ended (the pauses and the clock frames at the end of the job left
//    out), and the whole run; and zlib alone on the same files. Target: deflating adds under
//    1 s in all.
// 3. One job of 500 files of 4 KB, error check and acknowledgements off, into the counting
//    receiver. Measured: from the start of the run until the receiver has the last file's
//    last byte (the pauses, the clock frames and the close wait at the end of the job come
//    after). The floor in the same run: a bare client doing what a file of such a job asks for
//    and nothing more, on one connected socket: the file read through the platform's reader of
//    files the suite did not write, 20 NULs and its bytes sent by plain system calls, the events
//    let run, the file deleted, its status line appended to the log through the platform's
//    appender (the suite's one way to read such a file and to append to a log).
//    Also shown: the same bytes sent from memory. Target: the engine within 1.5x the floor.
// The 4 MB file's target beside its 0.5 s: within 1.5x the bare socket.
//
// Nothing fails on time: the numbers, their targets and whether they were met are printed.
//
//   bench_TallyhubTcp [--runs=N] [Google Benchmark options]     (N runs of each, default 3)

#include "bench/support/CountOption.h"
#include "bench/support/Samples.h"

#include "platform/Clock.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/SettingsStore.h"
#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"
#include "suite/profile/VenuebookProfile.h"
#include "tallyhub/engine/CompressedFrames.h"
#include "tallyhub/engine/EngineView.h"
#include "tallyhub/engine/JobSendEngine.h"
#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/SimulatorRoute.h"
#include "tallyhub/queue/TallyhubState.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/tallyhub/RecordingJobList.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Steady = std::chrono::steady_clock;
using Moment = std::optional<Steady::time_point>;

constexpr qsizetype LargeFileSize = 4 * 1024 * 1024;
constexpr int SmallFileCount = 100;
constexpr qsizetype SmallFileSize = 100 * 1024;
constexpr double LargeTargetSeconds = 0.5;
constexpr double DeflateTargetSeconds = 1.0;
constexpr int ManySmallCount = 500;
constexpr qsizetype ManySmallSize = 4096;
constexpr double RatioTarget = 1.5;
constexpr int RunTimeoutMs = 120000;
constexpr qsizetype TextFrameSize = 1 + 3 + 1 + 1 + 1 + 1 + 4 + 1; // SOH Z01 STX A A ETX sum EOT
constexpr char SendingStatus[] = "Sending . . .";

int runs = 3;

double secondsBetween(const Moment &from, const Moment &to)
{
    return from && to ? std::chrono::duration<double>(*to - *from).count() : -1.0;
}

// A text file in the raw form for sign 01, exactly `size` bytes long. Its text is random
// letters and blanks, which deflate to about two thirds: more work for zlib than a message.
QByteArray textFile(qsizetype size, quint32 seed)
{
    QByteArray text(size - TextFrameSize, ' ');
    quint32 state = seed;
    for (qsizetype i = 0; i < text.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const quint32 pick = (state >> 24) % 32;
        text[i] = pick < 26 ? char('a' + pick) : ' ';
    }
    return protocol::SignPacket()
        .address("Z01")
        .command(protocol::CommandCode::WriteTextFile)
        .data("A")
        .data(text)
        .endPacketWithChecksum()
        .bytes();
}

// Lets events run, sleeping while there are none, until `done` or the time-out.
void pumpUntil(const std::function<bool()> &done, int timeoutMs = RunTimeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(10);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A receiver that only counts: when its first and last expected byte came. It runs on a
// thread of its own, as a sign's network adapter is a machine of its own, so that what each
// sender pays is its own: the engine lets events run after every chunk, and a receiver on its
// event loop would read there chunk by chunk.
class ByteSink {
public:
    ByteSink()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listener, 8) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ByteSink()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    // Counts from now on; `expected` bytes in all, the first `skip` of them NULs.
    void expect(qint64 expected, qint64 skip)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_expected = expected;
        m_skip = skip;
        m_count = 0;
        m_first.reset();
        m_last.reset();
    }
    bool complete() const { return lastByte().has_value(); }
    Moment firstDataByte() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_first;
    }
    Moment lastByte() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }

private:
    void serve()
    {
        std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
        std::vector<char> buffer(256 * 1024);
        while (!m_stop) {
            if (::poll(watched.data(), nfds_t(watched.size()), 20) <= 0)
                continue;
            for (std::size_t i = watched.size(); i-- > 1;) {
                if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t got = ::recv(watched[i].fd, buffer.data(), buffer.size(), 0);
                if (got > 0) {
                    take(qint64(got));
                } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                    ::close(watched[i].fd);
                    watched.erase(watched.begin() + std::ptrdiff_t(i));
                }
            }
            if (watched[0].revents & POLLIN) {
                const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection >= 0)
                    watched.push_back({connection, POLLIN, 0});
            }
        }
        for (std::size_t i = 1; i < watched.size(); ++i)
            ::close(watched[i].fd);
    }

    void take(qint64 bytes)
    {
        const Steady::time_point now = Steady::now();
        const std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 before = m_count;
        m_count += bytes;
        if (!m_first && m_count > m_skip && before <= m_skip)
            m_first = now;
        if (!m_last && m_count >= m_expected)
            m_last = now;
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    qint64 m_expected = 0;
    qint64 m_skip = 0;
    qint64 m_count = 0;
    Moment m_first;
    Moment m_last;
};

// The fake sign's count of bytes read from TCP, looked at every millisecond while events run:
// when each count was first seen. The sign takes a long file in as bytes without a packet, so
// its count is where its last byte shows.
class ArrivalWatch {
public:
    explicit ArrivalWatch(const fixtures::FakeSign &sign) : m_sign(sign)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(1);
    }
    void clear() { m_seen.clear(); }
    void look()
    {
        const qint64 count = m_sign.tcpTraffic().in;
        if (m_seen.empty() || m_seen.back().second != count)
            m_seen.emplace_back(Steady::now(), count);
    }
    // When the count first stood at `count` or more.
    Moment reached(qint64 count) const
    {
        for (const auto &[when, seen] : m_seen) {
            if (seen >= count)
                return when;
        }
        return {};
    }

private:
    const fixtures::FakeSign &m_sign;
    QTimer m_timer;
    std::vector<std::pair<Steady::time_point, qint64>> m_seen;
};

class NoSimulator final : public tallyhub::SimulatorRoute {
public:
    void handOver(const QString &) override {}
};

// The main view: notes when the run starts and ends, when each file starts ("Sending . . .")
// and when its data loop ended ("100%").
class TimingView final : public RecordingJobList, public tallyhub::EngineView {
public:
    explicit TimingView(const tallyhub::TallyhubState &state) : m_state(state)
    {
        onStatus = [this](const QString &text) {
            if (text == QLatin1String(SendingStatus)) {
                fileStart = Steady::now();
                if (!firstFileStart)
                    firstFileStart = fileStart;
                m_fileEnded = false;
            }
        };
    }
    void reset()
    {
        statuses.clear();
        messages.clear();
        runStart = runEnd = fileStart = firstFileStart = lastDataEnd = {};
        filesSent = 0;
        m_fileEnded = true;
    }

    Moment runStart;
    Moment runEnd;
    Moment fileStart; // of the last file
    Moment firstFileStart;
    Moment lastDataEnd;
    int filesSent = 0;

    void showActiveJobField(Field field, const QString &text) override
    {
        // The progress timer shows "100%" again until the job ends: the first one counts.
        if (field == Field::PercentComplete && text == QLatin1String("100%") && !m_fileEnded) {
            lastDataEnd = Steady::now();
            ++filesSent;
            m_fileEnded = true;
        }
    }
    bool mainWindowMinimised() const override { return false; }
    void postExitCommand() override {}
    void sendingStateChanged() override { (m_state.sendingState ? runStart : runEnd) = Steady::now(); }

private:
    const tallyhub::TallyhubState &m_state;
    bool m_fileEnded = true;
};

// The engine and the jobs document as the program puts them together, the fake sign with
// sign 01 and the counting receiver.
struct EngineRig {
    fixtures::TestFolders &folders;
    platform::SystemClock clock;
    fixtures::FakeSign sign{&clock};
    ByteSink sink;
    fixtures::ScriptedPrompter prompter;
    fixtures::RecordingStarter programs;
    platform::QSettingsStore settings;
    tallyhub::TallyhubState state;
    TimingView view{state};
    NoSimulator simulator;
    std::unique_ptr<tallyhub::JobSendEngine> engine;
    std::unique_ptr<tallyhub::JobsDocument> document;
    int nextJob = 1;

    explicit EngineRig(fixtures::TestFolders &testFolders) : folders(testFolders)
    {
        QDir().mkpath(folders.install());
        engine = std::make_unique<tallyhub::JobSendEngine>(
            state, tallyhub::JobSendEngine::Services{clock, prompter, programs, settings, folders.install()});
        document = std::make_unique<tallyhub::JobsDocument>(
            view, *engine, state, [] { return suite::profile::VenuebookProfile::inWindowsFolder().read(); },
            folders.install(), simulator);
        engine->attach(*document, view, view);
    }

    // Both listen, and Venuebook.ini names them; false when not.
    bool start()
    {
        sign.addSign("01");
        return sign.startTcp() && sink.port() && writeVenuebook(sign.tcpPort(), sink.port());
    }

    // Two TCP/IP devices: "Sign" to the fake sign and "Sink" to the counting receiver.
    bool writeVenuebook(quint16 signPort, quint16 sinkPort)
    {
        QFile file(QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("[Settings]\r\nACKNACK=0\r\n[Sign]\r\nTCPIP=1\r\nIPPort=" + QByteArray::number(signPort)
                   + "\r\n[Sink]\r\nTCPIP=1\r\nIPPort=" + QByteArray::number(sinkPort) + "\r\n");
        return true;
    }

    // Writes the job's folder and queues it; false when a file could not be written.
    bool queue(const QByteArray &device, const QList<std::pair<QString, QByteArray>> &files, bool errorCheck,
               bool compress)
    {
        const int job = nextJob++;
        const QDir folder(QDir(folders.install()).filePath(QString::number(job)));
        if (!QDir().mkpath(folder.path()))
            return false;
        for (const auto &[name, contents] : files) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
                return false;
        }
        view.reset();
        document->QueueJobFromCommandLine(QByteArray::number(job) + " \"Bench\" \"" + device + "\" \"127.0.0.1\" "
                                          + (errorCheck ? "1 " : "0 ") + (compress ? "1" : "0") + " 0 0 0");
        m_folder = folder.path();
        return true;
    }

    // Lets the run go until the engine is idle again; false after the time-out.
    bool runToEnd()
    {
        pumpUntil([this] { return view.runEnd.has_value(); });
        return view.runEnd.has_value();
    }
    bool jobFolderGone() const { return !QFileInfo::exists(m_folder); }

private:
    QString m_folder;
};

struct LargeRun {
    double engineToSign = -1;   // "Sending" until the sign read the last byte
    double engineWrites = -1;   // "Sending" until the engine's data loop ended
    double floorToSign = -1;    // the bare socket's write until the sign read the last byte
    double engineToSink = -1;   // the same into the counting receiver
    double floorToSink = -1;
    double sinkEngineArrival = -1; // first to last byte of the file at the receiver
    double sinkFloorArrival = -1;
};

enum Receiver { ToSign, ToSink };

struct Results {
    std::vector<LargeRun> large;
    // By receiver, then plain (0) or deflated (1): from the start of the run to the last file
    // sent, and the whole run.
    std::vector<double> filesSent[2][2];
    std::vector<double> wholeRun[2][2];
    std::vector<double> deflateAlone;
    // The 500 small files: the engine, the floor doing each file's work, the bytes from memory.
    std::vector<double> smallEngine;
    std::vector<double> smallFloor;
    std::vector<double> smallFromMemory;
    QString failure;
};

Results results;

// The bare client: connected first, then one write of everything; events run until `arrived`.
// Returns the seconds from the write until `arrived`, or -1.
double floorSend(quint16 port, const QByteArray &bytes, const std::function<std::optional<Steady::time_point>()> &arrived)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    pumpUntil([&] { return socket.state() == QAbstractSocket::ConnectedState
                           || socket.state() == QAbstractSocket::UnconnectedState; }, 10000);
    if (socket.state() != QAbstractSocket::ConnectedState)
        return -1;
    const Steady::time_point start = Steady::now();
    socket.write(bytes);
    pumpUntil([&] { return arrived().has_value(); }, 30000);
    const Moment end = arrived();
    socket.disconnectFromHost();
    pumpUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    return end ? std::chrono::duration<double>(*end - start).count() : -1.0;
}

void BM_LargeFile(benchmark::State &state, fixtures::TestFolders *folders)
{
    EngineRig rig(*folders);
    if (!rig.start()) {
        state.SkipWithError("no loopback ports");
        return;
    }
    fixtures::FakeSign &sign = rig.sign;
    const QByteArray file = textFile(LargeFileSize, 1);
    const QByteArray wire = QByteArray(tallyhub::JobSendEngine::PreambleNuls, '\0') + file;
    ByteSink &sink = rig.sink;
    ArrivalWatch watch(sign);

    for (auto _ : state) {
        LargeRun run;
        // The engine to the fake sign; the error-clearing frame makes the connection first.
        sign.clearRecords();
        watch.clear();
        qint64 base = sign.tcpTraffic().in;
        if (!rig.queue("Sign", {{QStringLiteral("big.qvt"), file}}, true, false) || !rig.runToEnd()) {
            state.SkipWithError("the engine's run to the sign did not end");
            return;
        }
        // The error-clearing frame, the file, then the status read and the clock frames.
        const QByteArray clearing = sign.packets().isEmpty() ? QByteArray() : sign.packets().first().raw;
        if (!clearing.contains("E4") || sign.receivedBytes().mid(clearing.size(), wire.size()) != wire
            || !rig.jobFolderGone()) {
            state.SkipWithError("the sign did not get the file as it was sent");
            return;
        }
        run.engineToSign = secondsBetween(rig.view.fileStart, watch.reached(base + clearing.size() + wire.size()));
        run.engineWrites = secondsBetween(rig.view.fileStart, rig.view.lastDataEnd);

        sign.clearRecords();
        watch.clear();
        base = sign.tcpTraffic().in;
        run.floorToSign = floorSend(sign.tcpPort(), wire, [&] { return watch.reached(base + wire.size()); });
        if (sign.receivedBytes() != wire) {
            state.SkipWithError("the sign did not get the bare socket's bytes");
            return;
        }

        // The same into the receiver that only counts (no error check: it answers nothing).
        sink.expect(wire.size(), tallyhub::JobSendEngine::PreambleNuls);
        if (!rig.queue("Sink", {{QStringLiteral("big.qvt"), file}}, false, false) || !rig.runToEnd()) {
            state.SkipWithError("the engine's run to the receiver did not end");
            return;
        }
        run.engineToSink = secondsBetween(rig.view.fileStart, sink.lastByte());
        run.sinkEngineArrival = secondsBetween(sink.firstDataByte(), sink.lastByte());
        sink.expect(wire.size(), tallyhub::JobSendEngine::PreambleNuls);
        run.floorToSink = floorSend(sink.port(), wire, [&] { return sink.lastByte(); });
        run.sinkFloorArrival = secondsBetween(sink.firstDataByte(), sink.lastByte());

        std::printf("4 MB run %zu: engine -> sign %.3f s (its writes done at %.3f s), bare socket -> sign %.3f s, "
                    "ratio %.2f; engine -> receiver %.3f s (arrival %.3f s), bare socket -> receiver %.3f s "
                    "(arrival %.3f s), ratio %.2f\n",
                    results.large.size() + 1, run.engineToSign, run.engineWrites, run.floorToSign,
                    run.engineToSign / run.floorToSign, run.engineToSink, run.sinkEngineArrival, run.floorToSink,
                    run.sinkFloorArrival, run.engineToSink / run.floorToSink);
        std::fflush(stdout);
        state.SetIterationTime(std::max(run.engineToSign, 1e-6));
        results.large.push_back(run);
    }
    if (!rig.prompter.messages.isEmpty())
        results.failure = QStringLiteral("the engine showed: ") + rig.prompter.messages.first().text;
}

// A bare client on one non-blocking socket: connects, then hands over what `next` gives until
// it gives nothing, letting events run (the receiver shares this thread) whenever the socket
// is full. Returns false when it could not connect or send.
class BareClient {
public:
    explicit BareClient(quint16 port)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_ok = m_socket >= 0 && ::connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::fcntl(m_socket, F_SETFL, O_NONBLOCK) == 0;
    }
    ~BareClient()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool send(const char *bytes, qsizetype count)
    {
        while (m_ok && count > 0) {
            const ssize_t put = ::send(m_socket, bytes, size_t(count), MSG_NOSIGNAL);
            if (put > 0) {
                bytes += put;
                count -= put;
            } else if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
                QCoreApplication::processEvents();
            } else {
                m_ok = false;
            }
        }
        return m_ok;
    }

private:
    int m_socket = -1;
    bool m_ok = false;
};

// The floor of a job of small files: each file read, sent after its NULs, the events let run,
// the file deleted, its status line appended to the log. Seconds from before the connection
// until the receiver has every byte, or -1.
double floorSmallFiles(ByteSink &sink, const QString &folder, const QStringList &names, const QString &logPath)
{
    const Steady::time_point start = Steady::now();
    BareClient client(sink.port());
    const QByteArray nulls(tallyhub::JobSendEngine::PreambleNuls, '\0');
    try {
        for (const QString &name : names) {
            const QString path = QDir(folder).filePath(name);
            const QByteArray bytes = platform::RegularFile::read(path, ManySmallSize);
            if (!client.send(nulls.constData(), nulls.size()) || !client.send(bytes.constData(), bytes.size()))
                return -1;
            // Events run after every chunk sent, as they must for the window.
            QCoreApplication::processEvents();
            ::unlink(QFile::encodeName(path).constData());
            platform::RegularFile::append(logPath, QFile::encodeName(name) + '\t'
                                                       + QByteArray::number(bytes.size()) + "\tOK\r\n");
        }
    } catch (const platform::RunTimeError &) {
        return -1;
    }
    pumpUntil([&] { return sink.complete(); }, 30000);
    return secondsBetween(start, sink.lastByte());
}

// The same bytes from memory, one send per file and its NULs.
double bareSmallFiles(ByteSink &sink, const QList<std::pair<QString, QByteArray>> &files)
{
    const Steady::time_point start = Steady::now();
    BareClient client(sink.port());
    const QByteArray nulls(tallyhub::JobSendEngine::PreambleNuls, '\0');
    for (const auto &file : files) {
        if (!client.send(nulls.constData(), nulls.size()) || !client.send(file.second.constData(), file.second.size()))
            return -1;
    }
    pumpUntil([&] { return sink.complete(); }, 30000);
    return secondsBetween(start, sink.lastByte());
}

void BM_SmallFiles(benchmark::State &state, fixtures::TestFolders *folders)
{
    EngineRig rig(*folders);
    if (!rig.start()) {
        state.SkipWithError("no loopback ports");
        return;
    }
    QList<std::pair<QString, QByteArray>> files;
    QStringList names;
    for (int i = 0; i < ManySmallCount; ++i) {
        files.append({QStringLiteral("s%1.qvt").arg(i, 3, 10, QLatin1Char('0')), textFile(ManySmallSize, quint32(i + 3))});
        names.append(files.last().first);
    }
    const qint64 wireBytes = ManySmallCount * (tallyhub::JobSendEngine::PreambleNuls + ManySmallSize);
    const QString floorFolder = QDir(folders->install()).filePath(QStringLiteral("floor"));
    const QString floorLog = QDir(floorFolder).filePath(QStringLiteral("floor.log"));

    for (auto _ : state) {
        rig.sink.expect(wireBytes, tallyhub::JobSendEngine::PreambleNuls);
        if (!rig.queue("Sink", files, false, false) || !rig.runToEnd() || !rig.sink.complete()) {
            state.SkipWithError("the engine's run did not end");
            return;
        }
        if (rig.view.filesSent != ManySmallCount || !rig.jobFolderGone() || !rig.prompter.messages.isEmpty()) {
            state.SkipWithError("not every file was sent and removed");
            return;
        }
        const double engine = secondsBetween(rig.view.runStart, rig.sink.lastByte());

        QDir().mkpath(floorFolder);
        for (const auto &[name, contents] : std::as_const(files)) {
            QFile file(QDir(floorFolder).filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
                state.SkipWithError("the floor's files could not be written");
                return;
            }
        }
        rig.sink.expect(wireBytes, tallyhub::JobSendEngine::PreambleNuls);
        const double floor = floorSmallFiles(rig.sink, floorFolder, names, floorLog);
        QFile::remove(floorLog);
        rig.sink.expect(wireBytes, tallyhub::JobSendEngine::PreambleNuls);
        const double memory = bareSmallFiles(rig.sink, files);
        if (floor <= 0 || memory <= 0) {
            state.SkipWithError("a floor client did not get its bytes across");
            return;
        }
        results.smallEngine.push_back(engine);
        results.smallFloor.push_back(floor);
        results.smallFromMemory.push_back(memory);
        std::printf("500 x 4 KB run %zu: engine %.4f s, floor (each file's own work) %.4f s, ratio %.2f; the bytes "
                    "from memory %.4f s, ratio %.2f\n",
                    results.smallEngine.size(), engine, floor, engine / floor, memory, engine / memory);
        std::fflush(stdout);
        state.SetIterationTime(std::max(engine, 1e-6));
    }
}

void BM_HundredFiles(benchmark::State &state, fixtures::TestFolders *folders)
{
    EngineRig rig(*folders);
    if (!rig.start()) {
        state.SkipWithError("no loopback ports");
        return;
    }
    fixtures::FakeSign &sign = rig.sign;
    QList<std::pair<QString, QByteArray>> files;
    for (int i = 0; i < SmallFileCount; ++i)
        files.append({QStringLiteral("f%1.qvt").arg(i, 3, 10, QLatin1Char('0')), textFile(SmallFileSize, quint32(i + 7))});

    for (auto _ : state) {
        for (const Receiver receiver : {ToSign, ToSink}) {
            for (const bool deflate : {false, true}) {
                sign.clearRecords();
                const qint64 before = sign.tcpTraffic().in;
                if (!rig.queue(receiver == ToSign ? "Sign" : "Sink", files, false, deflate) || !rig.runToEnd()) {
                    state.SkipWithError("the engine's run did not end");
                    return;
                }
                if (rig.view.filesSent != SmallFileCount || !rig.jobFolderGone() || !rig.prompter.messages.isEmpty()) {
                    state.SkipWithError("not every file was sent and removed");
                    return;
                }
                results.filesSent[receiver][deflate].push_back(secondsBetween(rig.view.runStart, rig.view.lastDataEnd));
                results.wholeRun[receiver][deflate].push_back(secondsBetween(rig.view.runStart, rig.view.runEnd));
                std::printf("100 x 100 KB to the %s, %s: files sent in %.3f s, whole run %.3f s",
                            receiver == ToSign ? "fake sign" : "receiver ", deflate ? "deflated" : "plain   ",
                            results.filesSent[receiver][deflate].back(), results.wholeRun[receiver][deflate].back());
                if (receiver == ToSign)
                    std::printf(", %lld bytes read by the sign", static_cast<long long>(sign.tcpTraffic().in - before));
                std::printf("\n");
                std::fflush(stdout);
            }
        }
        // What zlib alone takes for the same files, as the engine calls it.
        const Steady::time_point start = Steady::now();
        qsizetype packed = 0;
        for (const auto &file : std::as_const(files))
            packed += tallyhub::deflated(file.second).value_or(QByteArray()).size();
        results.deflateAlone.push_back(std::chrono::duration<double>(Steady::now() - start).count());
        std::printf("100 x 100 KB deflated alone: %.3f s, %lld bytes\n", results.deflateAlone.back(),
                    static_cast<long long>(packed));
        state.SetIterationTime(std::max(results.filesSent[ToSign][1].back() - results.filesSent[ToSign][0].back(), 1e-6));
    }
}

double median(std::vector<double> values)
{
    for (double &value : values)
        value *= 1e6;
    return summarize(std::move(values)).median / 1e6;
}

template <typename Field>
double medianOf(Field field)
{
    std::vector<double> values;
    for (const LargeRun &run : results.large)
        values.push_back(run.*field);
    return median(values);
}

const char *met(bool yes)
{
    return yes ? "met" : "NOT met";
}

void printSummary()
{
    std::printf("\nMedians over %d runs:\n", runs);
    if (!results.large.empty()) {
        const double engine = medianOf(&LargeRun::engineToSign);
        const double floor = medianOf(&LargeRun::floorToSign);
        std::printf("4 MB job file over TCP to the fake sign: %.3f s (target: under %.1f s): %s\n", engine,
                    LargeTargetSeconds, met(engine >= 0 && engine < LargeTargetSeconds));
        std::printf("  bare QTcpSocket, same bytes, same sign: %.3f s; engine / floor = %.2f\n", floor, engine / floor);
        std::printf("  the engine's writes were done after %.3f s\n", medianOf(&LargeRun::engineWrites));
        const double engineSink = medianOf(&LargeRun::engineToSink);
        const double floorSink = medianOf(&LargeRun::floorToSink);
        std::printf("  into a counting receiver on a thread of its own: engine %.3f s, bare socket %.3f s, engine / "
                    "floor = %.2f (first to last byte there: %.3f s and %.3f s)\n",
                    engineSink, floorSink, engineSink / floorSink, medianOf(&LargeRun::sinkEngineArrival),
                    medianOf(&LargeRun::sinkFloorArrival));
        std::printf("  the fake sign's reading costs %.3f s of the floor's %.3f s\n", floor - floorSink, floor);
        std::printf("  ratio to the bare socket at the sign: %.2f (target: within %.1fx): %s; at the receiver %.2f (the "
                    "engine's 4096-byte chunks, each its own send and followed by the events, against one write)\n",
                    engine / floor, RatioTarget, met(engine / floor <= RatioTarget), engineSink / floorSink);
    }
    if (!results.smallEngine.empty()) {
        const double engine = median(results.smallEngine);
        const double floor = median(results.smallFloor);
        const double memory = median(results.smallFromMemory);
        std::printf("500 files of 4 KB into the counting receiver: engine %.4f s, floor (each file read, sent, "
                    "deleted and logged, and nothing else) %.4f s, ratio %.2f (target: within %.1fx): %s\n",
                    engine, floor, engine / floor, RatioTarget, met(engine / floor <= RatioTarget));
        std::printf("  the same bytes sent from memory: %.4f s, engine / that = %.2f; the engine %.1f us a file\n",
                    memory, engine / memory, engine * 1e6 / ManySmallCount);
    }
    if (!results.filesSent[ToSign][1].empty()) {
        const double plain = median(results.filesSent[ToSign][0]);
        const double deflated = median(results.filesSent[ToSign][1]);
        const double added = deflated - plain;
        std::printf("100 files of 100 KB to the fake sign, acknowledgements off: plain %.3f s, deflated %.3f s, "
                    "deflating adds %.3f s (target: under %.1f s): %s\n",
                    plain, deflated, added, DeflateTargetSeconds, met(added < DeflateTargetSeconds));
        std::printf("  whole runs (with the clock frames and the 5 s close pause): plain %.3f s, deflated %.3f s, "
                    "difference %.3f s\n",
                    median(results.wholeRun[ToSign][0]), median(results.wholeRun[ToSign][1]),
                    median(results.wholeRun[ToSign][1]) - median(results.wholeRun[ToSign][0]));
        const double sinkPlain = median(results.filesSent[ToSink][0]);
        const double sinkDeflated = median(results.filesSent[ToSink][1]);
        std::printf("  into a plain counting QTcpServer: plain %.3f s, deflated %.3f s, deflating adds %.3f s (the "
                    "fake sign's inflating and reading, on the same event loop: the %.3f s between the two)\n",
                    sinkPlain, sinkDeflated, sinkDeflated - sinkPlain, added - (sinkDeflated - sinkPlain));
        std::printf("  zlib alone on the same files, as the engine calls it: %.3f s\n", median(results.deflateAlone));
    }
    if (!results.failure.isEmpty())
        std::printf("note: %s\n", qPrintable(results.failure));
}

} // namespace

int main(int argc, char **argv)
{
    fixtures::TestFolders folders; // before anything reads a folder
    runs = takeCountOption(argc, argv, "runs", 3);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (benchmark::internal::Benchmark *bench : {benchmark::RegisterBenchmark("BM_LargeFile", BM_LargeFile, &folders),
                                                  benchmark::RegisterBenchmark("BM_SmallFiles", BM_SmallFiles, &folders),
                                                  benchmark::RegisterBenchmark("BM_HundredFiles", BM_HundredFiles, &folders)})
        bench->Iterations(runs)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
