// One 256 KB job file sent over the communications manager's serial port at 115200 baud, 8N1,
// as its send engine sends it: 20 NULs, then chunks of 4096 bytes, each followed by the
// engine's pacing (the write, then the wait for it to leave the port). The fake sign reads
// its pseudo-terminal as a line at that speed delivers bytes, 11,520 a second, so the time
// from the first write to the sign's last byte shows how well the pacing keeps the line
// busy. Printed: the line utilisation, bytes / (11,520 x seconds); it should be 98% or more.
//
//   bench_SerialSend [Google Benchmark options]

#include "platform/Clock.h"
#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"
#include "tallyhub/engine/SerialPacing.h"
#include "tallyhub/transport/SerialPort.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/TestFolders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int BaudRate = 115200;
constexpr qint64 LineBytesPerSecond = 11'520; // 10 bits a byte at 8N1
constexpr qsizetype FileSize = 256 * 1024;
constexpr qsizetype ChunkSize = 4096;
constexpr qsizetype PreambleSize = 20;
constexpr int ComPort = 1;

double lastUtilisation = 0;

// A text file in the raw form, exactly FileSize bytes long: SOH, "Z01", STX, "A", the label,
// the text, ETX, the checksum, EOT.
QByteArray jobFile(QByteArray &text)
{
    constexpr qsizetype frame = 1 + 3 + 1 + 1 + 1 + 1 + 4 + 1;
    text.resize(FileSize - frame);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = char(' ' + i % 95);
    return protocol::SignPacket()
        .address(protocol::AddressField("Z", "01"))
        .command(protocol::CommandCode::WriteTextFile)
        .data("!")
        .data(text)
        .endPacketWithChecksum()
        .bytes();
}

void BM_SerialSend(benchmark::State &state)
{
    platform::SystemClock clock;
    fixtures::FakeSign sign(&clock);
    sign.addSign("01");
    if (!sign.startPty() || !fixtures::mapComPort(ComPort, sign.ptyPath())) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    sign.setPtyReadRate(LineBytesPerSecond);
    tallyhub::SerialPort port(clock);
    if (!port.Open(ComPort, BaudRate, 8, 'N', false)) {
        state.SkipWithError(qPrintable(port.lastError()));
        return;
    }
    QByteArray text;
    const QByteArray file = jobFile(text);
    const qint64 total = PreambleSize + file.size();
    const tallyhub::TxDelay noDelay;

    for (auto _ : state) {
        sign.clearRecords();
        const qint64 readBefore = sign.pty()->bytesRead();
        const qint64 startMs = clock.elapsedMs();
        port.Write(QByteArray(PreambleSize, '\0'));
        tallyhub::WaitAfterSerialChunk(port, clock, noDelay);
        for (qsizetype at = 0; at < file.size(); at += ChunkSize) {
            port.Write(QByteArrayView(file).sliced(at, std::min(ChunkSize, file.size() - at)));
            tallyhub::WaitAfterSerialChunk(port, clock, noDelay);
        }
        // The sign reads the rest at the line's speed; a lost byte must not hang the bench.
        const auto giveUp = std::chrono::steady_clock::now()
                            + std::chrono::milliseconds(2 * total * 1000 / LineBytesPerSecond + 5000);
        while (sign.pty()->bytesRead() - readBefore < total && std::chrono::steady_clock::now() < giveUp)
            platform::pumpEventsFor(clock, 10);
        if (sign.timeline().size() != 1) {
            state.SkipWithError("the sign did not take exactly one packet");
            return;
        }
        const fixtures::TimelineEntry entry = sign.timeline().first();
        if (entry.nulsBefore != PreambleSize || !entry.checksumsOk || !entry.wellFormed
            || sign.receivedFile("01", "A!") != text) {
            state.SkipWithError("the sign did not get the file as it was sent");
            return;
        }
        const double seconds = double(std::max<qint64>(entry.completedMs - startMs, 1)) / 1000.0;
        state.SetIterationTime(seconds);
        lastUtilisation = double(total) / (double(LineBytesPerSecond) * seconds);
        state.counters["utilisation_%"] = 100.0 * lastUtilisation;
        state.counters["bytes"] = double(total);
    }
    port.Close();
}

BENCHMARK(BM_SerialSend)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    fixtures::TestFolders folders; // before anything reads a folder
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("line utilisation: %.2f%% of %lld bytes/s (target: at least 98%%)\n", 100.0 * lastUtilisation,
                static_cast<long long>(LineBytesPerSecond));
    return 0;
}
