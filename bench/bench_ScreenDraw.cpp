// Every dot of the largest display (640 x 480) drawn into both frames of the simulated sign,
// a third of them flashing, at the zooms the window offers most. Target: under 5 ms at zoom 0.

#include "mimicor/screen/SignScreen.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QList>
#include <QPainter>

using mimicor::screen::SignScreen;

namespace {

constexpr int Columns = 640;
constexpr int Rows = 480;

void BM_ScreenDrawAll(benchmark::State &state)
{
    SignScreen screen(Columns, Rows, int(state.range(0)));
    QList<quint16> dots(Columns * Rows);
    for (int i = 0; i < dots.size(); ++i)
        dots[i] = quint16((i * 2654435761u) >> 17) | (i % 3 == 0 ? 0x8000 : 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.draw(0, 0, Columns, Rows, dots.constData(), Columns, 0, 0));
        benchmark::ClobberMemory();
    }
    state.counters["dots"] = Columns * Rows;
}

// What the window pays for each repaint of a scrolling sign: the whole default display (120 x 24
// at zoom 5) painted onto a surface of the window's kind.
void BM_ScreenPaint(benchmark::State &state)
{
    SignScreen screen(120, 24, 5);
    QImage surface(screen.paddedColumns() * 6, 24 * 6, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        screen.paint(painter, QPoint(0, 0));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_ScreenPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenDrawAll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
