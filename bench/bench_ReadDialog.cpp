// A read of 99 addresses through the real read dialog against the fake sign running in a
// process of its own: the dialog shown over the main window, "Serial Error Status" ticked,
// the addresses 01 to 63 selected, Send clicked, timed from the click until Send has given
// its buttons back (the results shown and logged); and the same 99 exchanges done one after
// another by a minimal blocking client on plain system calls (the floor). Over loopback TCP,
// loopback UDP and a pseudo-terminal opened and closed per exchange. The two take turns, so
// that both see the same machine; each benchmark gives the medians of both and their ratio
// (dialog / floor). After each Send the windows are given a few display frames to show what
// it left, outside the time. What the windows painted from the click until then is counted:
// paint events per Send of every widget but the results box (the windows' frames, group
// boxes, tabs and buttons), of the results box and of its scroll bar; how many of the results
// box's paints came less than a display frame after its last one; and the lines it painted
// per line it was given.
//
//   bench_ReadDialog [--rounds=N] [Google Benchmark options]
//
// It draws offscreen unless QT_QPA_PLATFORM names another platform; under a display, as
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_ReadDialog
// (scripts/setup.sh xvfb xauth installs the virtual display).

#include "bench/support/BenchmarkMain.h"
#include "bench/support/CountOption.h"
#include "bench/support/FloorClients.h"
#include "bench/support/ResponderProcess.h"
#include "bench/support/Samples.h"

#include "diagnostics/forms/console/frmDiagnostics.h"
#include "diagnostics/forms/read/frmRead.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <chrono>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

using namespace diagnostics;

namespace {

constexpr int Addresses = 99;
int rounds = 20;
constexpr int WarmUpRounds = 2;

ResponderProcess *responder = nullptr;

QByteArray addressOf(int number)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(2, '0');
}

// "01,02,...,63,": the address dialog's list of the 99 addresses.
QByteArray addressList()
{
    QByteArray list;
    for (int number = 1; number <= Addresses; ++number)
        list += addressOf(number) + ',';
    return list;
}

// The paint events of a Send, sorted by what they painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QPlainTextEdit &results) : m_results(results) {}

    int resultsPaints = 0;
    int scrollBarPaints = 0;
    int otherPaints = 0;
    int resultsTooSoon = 0; // within a frame of the results box's last paint
    double resultsLinesPainted = 0;
    double frameMs = 1000.0 / 60;

    void reset()
    {
        resultsPaints = scrollBarPaints = otherPaints = resultsTooSoon = 0;
        resultsLinesPainted = 0;
        m_lastResultsPaint.reset();
    }
    // A Send starts long after the last one's paints.
    void startSend() { m_lastResultsPaint.reset(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return false;
        if (receiver == m_results.viewport()) {
            ++resultsPaints;
            const auto now = std::chrono::steady_clock::now();
            // A little slack for the timer that paces the frames.
            if (m_lastResultsPaint
                && std::chrono::duration<double, std::milli>(now - *m_lastResultsPaint).count() < frameMs * 0.9)
                ++resultsTooSoon;
            m_lastResultsPaint = now;
            const int lineHeight = std::max(1, m_results.fontMetrics().lineSpacing());
            resultsLinesPainted += static_cast<QPaintEvent *>(event)->region().boundingRect().height()
                                   / double(lineHeight);
        } else if (receiver == m_results.verticalScrollBar()) {
            ++scrollBarPaints;
        } else {
            ++otherPaints;
        }
        return false;
    }

private:
    QPlainTextEdit &m_results;
    std::optional<std::chrono::steady_clock::time_point> m_lastResultsPaint;
};

// The program: its context on the system clock, the main window, and the read dialog over it
// with the read ticked and the 99 addresses selected.
struct Program {
    fixtures::TestFolders folders;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    platform::SystemClock clock;
    DiagnosticsContext context{prompter, clock, settings};
    Globals &g = context.globals;
    forms::frmDiagnostics mainWindow{context};
    forms::frmRead dialog{context, &mainWindow};
    QPushButton *send = dialog.findChild<QPushButton *>(QStringLiteral("cmdSend"));
    QPlainTextEdit *results = dialog.findChild<QPlainTextEdit *>(QStringLiteral("rtbResults"));

    Program()
    {
        g.gSignTypeCode = "Z";
        context.addresses = {false, addressList()};
        g.gNumberOfAdrs = Addresses;
        StartDailyLog(context);
        mainWindow.show();
        dialog.show();
        const QDeadlineTimer deadline(5000);
        while (!(dialog.windowHandle() && dialog.windowHandle()->isExposed()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkSerialErrorStatus"))->setChecked(true);
        QCoreApplication::processEvents();
    }
    void useNetwork(bool udp)
    {
        context.link.chooseTCPIP();
        g.gIPAddress = QStringLiteral("127.0.0.1");
        g.gPort = QString::number(udp ? responder->udpPort() : responder->tcpPort());
        g.gUseUDP = udp;
    }
    bool useSerial()
    {
        context.link.chooseSerial();
        g.gSerialComPort = QStringLiteral("COM3");
        g.gBaudRate = QStringLiteral("9600");
        g.gDataFormat = QStringLiteral("N,8,1");
        return fixtures::mapComPort(3, responder->ptyPath());
    }
    // Send as a click, and whether every address answered.
    bool read()
    {
        send->click();
        const QByteArray &text = dialog.results().text();
        return text.endsWith("\r\nDone\r\n") && text.count("Response From Address ") == Addresses;
    }
};

// Lets the windows show what a Send left them to show: the events run for a few display frames.
void settle(double frameMs)
{
    const QDeadlineTimer deadline(qRound(frameMs * 3));
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(std::max<qint64>(1, deadline.remainingTime())));
}

// The 99 exchanges of the floor, each the packet the dialog sends to that address.
template <typename Client>
bool floorRead(Client &client, const std::vector<QByteArray> &packets)
{
    for (const QByteArray &packet : packets)
        if (!client.exchange(packet))
            return false;
    return true;
}

std::vector<QByteArray> floorPackets()
{
    std::vector<QByteArray> packets;
    for (int number = 1; number <= Addresses; ++number)
        packets.push_back(WrapPacket(BuildPacketHeader("Z", addressOf(number)) + "F*\x04"));
    return packets;
}

struct Row {
    std::string name;
    double dialogMs = 0;
    double floorMs = 0;
    double otherPaints = 0, resultsPaints = 0, scrollBarPaints = 0, resultsTooSoon = 0, linesPerLine = 0;
};
std::vector<Row> table;

template <typename Client>
void compare(benchmark::State &state, const char *name, Program &program, Client &client)
{
    const std::vector<QByteArray> packets = floorPackets();
    PaintCounter counter(*program.results);
    std::vector<double> dialogMicros, floorMicros;
    const double refreshRate = program.dialog.screen() ? program.dialog.screen()->refreshRate() : 0;
    counter.frameMs = 1000.0 / (refreshRate > 0 ? refreshRate : 60);
    for (auto _ : state) {
        for (int round = 0; round < WarmUpRounds + rounds; ++round) {
            const bool measured = round >= WarmUpRounds;
            counter.startSend();
            qApp->installEventFilter(&counter);
            const auto start = std::chrono::steady_clock::now();
            const bool answered = program.read();
            const auto read = std::chrono::steady_clock::now();
            settle(counter.frameMs);
            qApp->removeEventFilter(&counter);
            const auto floorStart = std::chrono::steady_clock::now();
            const bool floorAnswered = floorRead(client, packets);
            const auto floorEnd = std::chrono::steady_clock::now();
            if (!answered || !floorAnswered) {
                state.SkipWithError(answered ? "the floor client got no reply" : "the dialog's read did not end with Done");
                return;
            }
            if (!measured) {
                counter.reset();
                continue;
            }
            dialogMicros.push_back(std::chrono::duration<double, std::micro>(read - start).count());
            floorMicros.push_back(std::chrono::duration<double, std::micro>(floorEnd - floorStart).count());
        }
    }
    const double dialog = summarize(dialogMicros).median / 1000;
    const double floor = summarize(floorMicros).median / 1000;
    const double exchanges = double(rounds) * Addresses;
    // Each address appends a block of three lines.
    const double linesGiven = exchanges * 3;
    Row row{name, dialog, floor, counter.otherPaints / double(rounds), counter.resultsPaints / double(rounds),
            counter.scrollBarPaints / double(rounds), double(counter.resultsTooSoon),
            counter.resultsLinesPainted / linesGiven};
    state.counters["dialog_ms"] = row.dialogMs;
    state.counters["floor_ms"] = row.floorMs;
    state.counters["ratio"] = row.dialogMs / row.floorMs;
    state.counters["other_paints_per_send"] = row.otherPaints;
    state.counters["results_paints_per_send"] = row.resultsPaints;
    state.counters["scroll_bar_paints_per_send"] = row.scrollBarPaints;
    state.counters["results_paints_within_a_frame"] = row.resultsTooSoon;
    state.counters["lines_painted_per_line"] = row.linesPerLine;
    table.push_back(row);
}

void compareNetwork(benchmark::State &state, bool udp)
{
    Program program;
    program.useNetwork(udp);
    floorclient::SocketClient client(udp ? floorclient::SocketClient::Udp : floorclient::SocketClient::Tcp,
                                     udp ? responder->udpPort() : responder->tcpPort());
    if (!client.isValid())
        return state.SkipWithError("the floor client could not connect");
    compare(state, udp ? "udp" : "tcp", program, client);
}

void BM_Tcp(benchmark::State &state)
{
    compareNetwork(state, false);
}

void BM_Udp(benchmark::State &state)
{
    compareNetwork(state, true);
}

void BM_PseudoTerminal(benchmark::State &state)
{
    Program program;
    if (!program.useSerial())
        return state.SkipWithError("COM3 could not be mapped to the pseudo-terminal");
    floorclient::SerialClient client(responder->ptyPath());
    compare(state, "pseudo-terminal", program, client);
}

void printTable()
{
    if (table.empty())
        return;
    std::printf("\n%-16s %10s %10s %7s | %11s %12s %11s %13s %10s\n", "99 addresses", "dialog ms", "floor ms",
                "ratio", "other/send", "results/send", "scroll/send", "within frame", "lines/line");
    for (const Row &row : table)
        std::printf("%-16s %10.2f %10.2f %7.2f | %11.1f %12.1f %11.1f %13.0f %10.3f\n", row.name.c_str(),
                    row.dialogMs, row.floorMs, row.dialogMs / row.floorMs, row.otherPaints, row.resultsPaints,
                    row.scrollBarPaints, row.resultsTooSoon, row.linesPerLine);
}

} // namespace

BENCHMARK(BM_Tcp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Udp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PseudoTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    rounds = takeCountOption(argc, argv, "rounds", rounds);
    DrawOffscreenUnlessChosen();
    QApplication app(argc, argv);
    ResponderProcess process(Addresses);
    if (!process.isValid()) {
        std::fprintf(stderr, "bench_ReadDialog: %s\n", qPrintable(process.error()));
        return 1;
    }
    responder = &process;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    return 0;
}
