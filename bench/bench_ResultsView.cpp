// Appends to a results box shown in its view (offscreen unless another platform is chosen):
// N appends of a typical reply of a few hundred bytes to a fresh box and view, with the events
// handled at the end ("painted_each" 0) or after every append as a run's waits handle them, so
// that the view is painted every time (1). The same appends to a box without a view are the
// floor; the counters give the time per append and the ratio to the floor. When an append
// costs what it adds, not what the box holds, the time per append stays the same from 1,000
// to 16,000 appends.
//
//   bench_ResultsView [Google Benchmark options]

#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>

using namespace diagnostics;
using diagnostics::forms::ResultsBoxView;

namespace {

QByteArray typicalReply(int index)
{
    const QByteArray address = QByteArray::number(index % 255 + 1).rightJustified(2, '0');
    return "\r\nResponse From Address " + address + ":\r\n"
           "Sign Type: Full matrix 16 x 120, two colours\r\n"
           "Firmware Version: 4.12 build 0387\r\n"
           "Memory Size: 32768 bytes, 30120 bytes free\r\n"
           "Serial Address: " + address + "  Baud Rate: 9600\r\n"
           "Temperature: 31 degrees\r\n"
           "Run Sequence: ABCDEFGHIJ\x1b\x02\r\n"
           "Files: A text 256, B text 128, C string 64, D picture 16 x 120\r\n";
}

template <typename Appends>
double secondsFor(Appends appends)
{
    const auto start = std::chrono::steady_clock::now();
    appends();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AppendToShownView(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool paintedEach = state.range(1) != 0;
    const auto appendAll = [&](ResultsBox &box) {
        for (int i = 0; i < count; ++i) {
            box.append(typicalReply(i));
            if (paintedEach)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    };
    double viewSeconds = 0;
    double boxSeconds = 0;
    for (auto _ : state) {
        ResultsBox box;
        ResultsBoxView view(box);
        view.resize(800, 300);
        view.show();
        QCoreApplication::processEvents();
        const double seconds = secondsFor([&] { appendAll(box); });
        state.SetIterationTime(seconds);
        viewSeconds += seconds;

        ResultsBox alone;
        boxSeconds += secondsFor([&] { appendAll(alone); });
        benchmark::DoNotOptimize(alone.text().size());
    }
    const double runs = double(state.iterations());
    state.counters["us_per_append"] = viewSeconds / runs / count * 1e6;
    state.counters["floor_us_per_append"] = boxSeconds / runs / count * 1e6;
    state.counters["ratio"] = boxSeconds > 0 ? viewSeconds / boxSeconds : 0;
    state.counters["reply_bytes"] = double(typicalReply(0).size());
}

} // namespace

BENCHMARK(BM_AppendToShownView)
    ->ArgNames({"appends", "painted_each"})
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({16000, 0})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    return RunBenchmarksIn<QApplication>(argc, argv);
}
