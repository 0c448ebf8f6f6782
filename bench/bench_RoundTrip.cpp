// Round trips of one read against the fake sign: the time from the last reply byte the
// sign writes to the return of the send-and-wait routine, over loopback TCP and over a
// pseudo-terminal. Reported as the median and the 99th percentile of 1000 exchanges.

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/ResultsBox.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace diagnostics;

namespace {

constexpr int Exchanges = 1000;

struct Setup {
    fixtures::TestFolders folders;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    platform::SystemClock clock;
    ResultsBox results;
    DiagnosticsContext context{prompter, clock, settings};
    Globals &g = context.globals;
    SignLink &link = context.link;
    fixtures::FakeSign sign{&clock};

    Setup()
    {
        context.mainResults = &results;
        g.gSignTypeCode = "Z";
        sign.setRegister("01", "*", "@");
    }
};

void report(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

template <typename Exchange>
void run(benchmark::State &state, Setup &setup, Exchange exchange)
{
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < Exchanges; ++i) {
            QByteArray packet = BuildPacketHeader(setup.g.gSignTypeCode, "01") + "F*\x04";
            const LinkReply reply = exchange(packet);
            const auto returned = std::chrono::steady_clock::now();
            if (reply.text.isEmpty()) {
                state.SkipWithError("no reply from the fake sign");
                return;
            }
            micros.push_back(std::chrono::duration<double, std::micro>(returned - setup.sign.lastReplyWrittenAt()).count());
        }
    }
    report(state, micros);
}

void BM_RoundTripTcp(benchmark::State &state)
{
    Setup setup;
    if (!setup.sign.startTcp()) {
        state.SkipWithError("no loopback TCP");
        return;
    }
    setup.link.chooseTCPIP();
    setup.g.gIPAddress = QStringLiteral("127.0.0.1");
    setup.g.gPort = QString::number(setup.sign.tcpPort());
    setup.g.gUseUDP = false;
    run(state, setup, [&setup](QByteArray &packet) { return setup.link.tcpip().SendReceiveWithTCPIP(packet); });
}

void BM_RoundTripPseudoTerminal(benchmark::State &state)
{
    Setup setup;
    if (!setup.sign.startPty() || !fixtures::mapComPort(3, setup.sign.ptyPath())) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    setup.link.chooseSerial();
    setup.g.gSerialComPort = QStringLiteral("COM3");
    setup.g.gBaudRate = QStringLiteral("9600");
    setup.g.gDataFormat = QStringLiteral("N,8,1");
    run(state, setup, [&setup](QByteArray &packet) { return setup.link.serial().SendReceiveSerially(packet); });
}

} // namespace

BENCHMARK(BM_RoundTripTcp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTripPseudoTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
