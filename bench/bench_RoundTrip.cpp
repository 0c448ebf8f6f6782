// Round trips of one read against the fake sign: the time from the last reply byte the
// sign writes to the return of the send-and-wait routine, over loopback TCP and over a
// pseudo-terminal. Reported as the median and the 99th percentile of 1000 exchanges.

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"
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
    SignLink link{clock};
    fixtures::FakeSign sign{&clock};

    Setup()
    {
        auto &s = services();
        s.prompter = &prompter;
        s.clock = &clock;
        s.settings = &settings;
        s.mainResults = &results;
        setSignLink(&link);
        gSignTypeCode = "Z";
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
            QByteArray packet = BuildPacketHeader("01") + "F*\x04";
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
    gIPAddress = QStringLiteral("127.0.0.1");
    gPort = QString::number(setup.sign.tcpPort());
    gUseUDP = false;
    run(state, setup, [](QByteArray &packet) { return SendReceiveWithTCPIP(packet); });
}

void BM_RoundTripPseudoTerminal(benchmark::State &state)
{
    Setup setup;
    if (!setup.sign.startPty() || !fixtures::mapComPort(3, setup.sign.ptyPath())) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    setup.link.chooseSerial();
    gSerialComPort = QStringLiteral("COM3");
    gBaudRate = QStringLiteral("9600");
    gDataFormat = QStringLiteral("N,8,1");
    run(state, setup, [](QByteArray &packet) { return SendReceiveSerially(packet); });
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
