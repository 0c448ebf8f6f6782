// Round trips of one read ("F*" to address 01) against the fake sign running in a process of
// its own: from the call of the program's send-and-wait routine to its return, and the same
// exchange done by a minimal blocking client on plain system calls (the floor), over loopback
// TCP, loopback UDP and a pseudo-terminal. The two take turns in blocks, so that both see the
// same machine. Each benchmark gives the medians and 99th percentiles of both and their
// ratios (program / floor); a table of them all follows the benchmarks.
//
//   bench_RoundTrip [--exchanges=N] [Google Benchmark options]
//
// On the pseudo-terminal the program opens and closes the port for every exchange, and so
// does the floor. The "kept open" pair keeps the line open on both sides (the program sends
// through its modem routine, which uses the line as it stands), to show what the opening and
// closing cost; the "steps" benchmark times opening, exchange and closing apart. The "main
// window" pairs run the network link with the main window shown (offscreen unless another
// platform is chosen), whose status texts change on every exchange; they also count the
// window's repaints per exchange.

#include "bench/support/CountOption.h"
#include "bench/support/FloorClients.h"
#include "bench/support/ResponderProcess.h"
#include "bench/support/Samples.h"

#include "diagnostics/forms/console/frmDiagnostics.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/ResultsBox.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace diagnostics;

namespace {

int exchanges = 2000;
constexpr int WarmUp = 50;
constexpr int Block = 50;

ResponderProcess *responder = nullptr;

QByteArray readPacket()
{
    return BuildPacketHeader("Z", "01") + "F*\x04";
}

// The program's side: its context with the main window's link, on the system clock.
struct Program {
    fixtures::TestFolders folders;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    platform::SystemClock clock;
    ResultsBox results;
    DiagnosticsContext context{prompter, clock, settings};
    Globals &g = context.globals;
    SignLink &link = context.link;
    // Every exchange goes out inside a run, as the windows' runs send them.
    std::unique_ptr<RunGuard> run = std::make_unique<RunGuard>(context);

    Program()
    {
        context.mainResults = &results;
        g.gSignTypeCode = "Z";
    }
    void useNetwork(bool udp)
    {
        link.chooseTCPIP();
        g.gIPAddress = QStringLiteral("127.0.0.1");
        g.gPort = QString::number(udp ? responder->udpPort() : responder->tcpPort());
        g.gUseUDP = udp;
    }
    bool useSerial()
    {
        link.chooseSerial();
        g.gSerialComPort = QStringLiteral("COM3");
        g.gBaudRate = QStringLiteral("9600");
        g.gDataFormat = QStringLiteral("N,8,1");
        return fixtures::mapComPort(3, responder->ptyPath());
    }
    static bool answered(const LinkReply &reply) { return !reply.failed && reply.text.contains('\x04'); }

    bool exchangeOverNetwork()
    {
        QByteArray packet = readPacket();
        return answered(link.tcpip().SendReceiveWithTCPIP(packet));
    }
    bool exchangeSerially()
    {
        QByteArray packet = readPacket();
        const LinkReply reply = link.serial().SendReceiveSerially(packet);
        return !g.gComPortError && answered(reply);
    }
    // The serial line opened as the serial routine opens it, for the modem routine, which
    // sends over the line as it stands.
    bool openLine()
    {
        platform::SerialControl &port = link.SaxComm1();
        port.setPortName(g.gSerialComPort);
        port.setSettings(g.gBaudRate + QLatin1Char(',') + g.gDataFormat);
        port.setPortOpen(true);
        return port.portOpen();
    }
    bool exchangeOnOpenLine()
    {
        QByteArray packet = readPacket();
        return answered(link.modem().SendReceiveWithModem(packet));
    }
    void closeLine() { link.SaxComm1().setPortOpen(false); }
};

// The program and the floor client on the responder's pseudo-terminal.
struct SerialPair {
    Program program;
    floorclient::SerialClient client{responder->ptyPath()};
    const QByteArray packet = WrapPacket(readPacket());

    bool ready(benchmark::State &state)
    {
        if (program.useSerial())
            return true;
        state.SkipWithError("COM3 could not be mapped to the pseudo-terminal");
        return false;
    }
    bool floorExchange() { return client.exchange(packet); }
};

// One client of a comparison: an exchange, and what it does before and after a block of them.
struct Side {
    std::function<bool()> exchange;
    std::function<void()> begin = [] {};
    std::function<void()> end = [] {};
};

// Runs `count` exchanges of one side, adding their durations to `micros` when given; false
// at the first exchange that failed.
bool runBlock(Side &side, int count, std::vector<double> *micros)
{
    side.begin();
    bool answered = true;
    for (int i = 0; i < count && answered; ++i) {
        const auto start = std::chrono::steady_clock::now();
        answered = side.exchange();
        const auto end = std::chrono::steady_clock::now();
        if (micros)
            micros->push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    side.end();
    return answered;
}

struct Row {
    std::string name;
    Summary program;
    Summary floor;
};
std::vector<Row> rows;

void compare(benchmark::State &state, const char *name, Side program, Side floor)
{
    std::vector<double> programMicros;
    std::vector<double> floorMicros;
    for (auto _ : state) {
        if (!runBlock(program, WarmUp, nullptr) || !runBlock(floor, WarmUp, nullptr)) {
            state.SkipWithError("no reply while warming up");
            return;
        }
        while (int(programMicros.size()) < exchanges) {
            const int count = std::min(Block, exchanges - int(programMicros.size()));
            if (!runBlock(program, count, &programMicros) || !runBlock(floor, count, &floorMicros)) {
                state.SkipWithError("an exchange got no reply");
                return;
            }
        }
    }
    const Summary ours = summarize(programMicros);
    const Summary least = summarize(floorMicros);
    state.counters["program_median_us"] = ours.median;
    state.counters["program_p99_us"] = ours.p99;
    state.counters["floor_median_us"] = least.median;
    state.counters["floor_p99_us"] = least.p99;
    state.counters["ratio_median"] = ours.median / least.median;
    state.counters["ratio_p99"] = ours.p99 / least.p99;
    rows.push_back({name, ours, least});
}

Side socketFloor(floorclient::SocketClient &client)
{
    const QByteArray packet = WrapPacket(readPacket());
    return {[&client, packet] { return client.exchange(packet); }};
}

// Counts the paint events of every widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void compareNetwork(benchmark::State &state, const char *name, bool udp, bool withWindow)
{
    Program program;
    program.useNetwork(udp);
    floorclient::SocketClient client(udp ? floorclient::SocketClient::Udp : floorclient::SocketClient::Tcp,
                                     udp ? responder->udpPort() : responder->tcpPort());
    if (!client.isValid()) {
        state.SkipWithError("the floor client could not connect");
        return;
    }
    std::unique_ptr<forms::frmDiagnostics> window;
    if (withWindow) {
        window = std::make_unique<forms::frmDiagnostics>(program.context);
        window->show();
        const QDeadlineTimer deadline(5000);
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    compare(state, name, {[&program] { return program.exchangeOverNetwork(); }}, socketFloor(client));
    qApp->removeEventFilter(&counter);
    if (withWindow)
        state.counters["paints_per_exchange"] = counter.paints / double(WarmUp + exchanges);
}

void BM_Tcp(benchmark::State &state)
{
    compareNetwork(state, "tcp", false, false);
}

void BM_Udp(benchmark::State &state)
{
    compareNetwork(state, "udp", true, false);
}

void BM_TcpMainWindow(benchmark::State &state)
{
    compareNetwork(state, "tcp, main window shown", false, true);
}

void BM_UdpMainWindow(benchmark::State &state)
{
    compareNetwork(state, "udp, main window shown", true, true);
}

void BM_PseudoTerminal(benchmark::State &state)
{
    SerialPair pair;
    if (!pair.ready(state))
        return;
    compare(state, "pseudo-terminal", {[&pair] { return pair.program.exchangeSerially(); }},
            {[&pair] { return pair.floorExchange(); }});
}

// The line stays open across the exchanges of a block on both sides.
void BM_PseudoTerminalKeptOpen(benchmark::State &state)
{
    SerialPair pair;
    if (!pair.ready(state))
        return;
    compare(state, "pseudo-terminal, kept open",
            {[&pair] { return pair.program.exchangeOnOpenLine(); }, [&pair] { pair.program.openLine(); },
             [&pair] { pair.program.closeLine(); }},
            {[&pair] { return pair.floorExchange(); }, [&pair] { pair.client.open(); },
             [&pair] { pair.client.close(); }});
}

// The serial exchange of both sides in its three steps, opening the line, the exchange on the
// open line, closing it, as medians over `exchanges` rounds: where the program's per-exchange
// opening and closing spend their time.
struct Steps {
    std::string name;
    Summary open, exchange, close;
};
std::vector<Steps> stepRows;

template <typename Open, typename Exchange, typename Close>
bool timeSteps(const char *name, Open open, Exchange exchange, Close close)
{
    std::vector<double> opening, exchanging, closing;
    auto micros = [](auto from, auto to) { return std::chrono::duration<double, std::micro>(to - from).count(); };
    for (int i = 0; i < WarmUp + exchanges; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!open())
            return false;
        const auto opened = std::chrono::steady_clock::now();
        const bool answered = exchange();
        const auto exchanged = std::chrono::steady_clock::now();
        close();
        const auto closed = std::chrono::steady_clock::now();
        if (!answered)
            return false;
        if (i < WarmUp)
            continue;
        opening.push_back(micros(start, opened));
        exchanging.push_back(micros(opened, exchanged));
        closing.push_back(micros(exchanged, closed));
    }
    stepRows.push_back({name, summarize(opening), summarize(exchanging), summarize(closing)});
    return true;
}

void BM_PseudoTerminalSteps(benchmark::State &state)
{
    SerialPair pair;
    if (!pair.ready(state))
        return;
    Program &program = pair.program;
    for (auto _ : state) {
        const bool ours =
            timeSteps("program", [&program] { return program.openLine(); },
                      [&program] { return program.exchangeOnOpenLine(); }, [&program] { program.closeLine(); });
        const bool least = timeSteps("floor", [&pair] { return pair.client.open(); },
                                     [&pair] { return pair.floorExchange(); }, [&pair] { pair.client.close(); });
        if (!ours || !least)
            state.SkipWithError("an exchange got no reply");
    }
}

void printTable()
{
    if (rows.empty())
        return;
    std::printf("\n%-30s %23s %23s %15s\n", "round trip of one read (us)", "program median / p99",
                "floor median / p99", "ratio med / p99");
    for (const Row &row : rows) {
        std::printf("%-30s %11.1f / %9.1f %11.1f / %9.1f %7.2f / %5.2f\n", row.name.c_str(), row.program.median,
                    row.program.p99, row.floor.median, row.floor.p99, row.program.median / row.floor.median,
                    row.program.p99 / row.floor.p99);
    }
    if (stepRows.empty())
        return;
    std::printf("\n%-30s %15s %15s %15s\n", "pseudo-terminal steps (us)", "open med/p99", "exchange med/p99",
                "close med/p99");
    for (const Steps &row : stepRows) {
        std::printf("%-30s %7.1f/%7.1f %7.1f/%7.1f %7.1f/%7.1f\n", row.name.c_str(), row.open.median, row.open.p99,
                    row.exchange.median, row.exchange.p99, row.close.median, row.close.p99);
    }
}


} // namespace

BENCHMARK(BM_Tcp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Udp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PseudoTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PseudoTerminalKeptOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PseudoTerminalSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TcpMainWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UdpMainWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    exchanges = takeCountOption(argc, argv, "exchanges", exchanges);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ResponderProcess process;
    if (!process.isValid()) {
        std::fprintf(stderr, "bench_RoundTrip: %s\n", qPrintable(process.error()));
        return 1;
    }
    responder = &process;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    return 0;
}
