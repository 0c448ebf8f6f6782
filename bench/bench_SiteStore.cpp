// The site database with 10,000 sites, each record about 1 KB: building the file in one
// changing session (inserted in a shuffled order, then committed); reading every site in key
// order in a reading session, as the site manager loads its site list, with and without the
// check of the whole file that the site manager's reading makes; and the file's space with
// 10,000 and 100,000 free blocks, blocks taken from it and given back. Targets: the ordered read
// under 100 ms; the check slows it by no more than the runs vary; the cost of taking and giving
// a block grows from 10,000 to 100,000 free blocks no more than log n does.
//
//   bench_SiteStore [--sites=N] [Google Benchmark options]

#include "suite/sitestore/FileSpace.h"
#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/SiteStore.h"
#include "suite/sitestore/StoreVerdict.h"

#include "bench/support/CountOption.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <vector>

using namespace suite::sitestore;

namespace {

int siteCount = 10'000;

QByteArray siteName(int number)
{
    return QByteArray("Site ") + QByteArray::number(number).rightJustified(6, '0');
}

// From 900 to 1150 bytes.
QByteArray recordFor(int number)
{
    QByteArray record(900 + (number * 37) % 251, Qt::Uninitialized);
    for (qsizetype i = 0; i < record.size(); ++i)
        record[i] = char('a' + (number + i) % 26);
    return record;
}

void buildFile(const QString &path, int sites)
{
    QList<int> order(sites);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), QRandomGenerator(0x5173));
    SiteStore store(path, SiteStore::Access::Change);
    for (const int number : order)
        store.insertNew(siteName(number), recordFor(number));
    store.close();
}

void BM_BuildFile(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString path = folder.filePath(SiteBaseFileName);
        QElapsedTimer timer;
        timer.start();
        buildFile(path, siteCount);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["file_kb"] = double(QFile(path).size()) / 1024;
    }
    state.counters["sites"] = siteCount;
}

double plainReadMs = 0;
double checkedReadMs = 0;
double pairedRatio = 0;
std::size_t pairCount = 0;

// The read with and without the check in turns, each pair in the other order than the one
// before; the best of each kept, and the median of the pairs' ratios, which a shared machine
// sways less.
void BM_ReadInKeyOrder(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(SiteBaseFileName);
    buildFile(path, siteCount);
    qint64 bytes = 0;
    const auto read = [&](bool checked) {
        int sites = 0;
        bytes = 0;
        QElapsedTimer timer;
        timer.start();
        StoreVerdict verdict;
        SiteStore store(path, SiteStore::Access::Read, platform::FileLock::DefaultWait, checked ? &verdict : nullptr);
        store.visit([&](const QByteArray &name, const QByteArray &record) {
            ++sites;
            bytes += name.size() + record.size();
        });
        store.close();
        if (sites != siteCount)
            state.SkipWithError("not every site was read");
        return double(timer.nsecsElapsed()) / 1e6;
    };
    plainReadMs = checkedReadMs = 1e9;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool checkedFirst = ratios.size() % 2 == 1;
        const double first = read(checkedFirst);
        const double second = read(!checkedFirst);
        const double checked = checkedFirst ? first : second;
        const double plain = checkedFirst ? second : first;
        plainReadMs = std::min(plainReadMs, plain);
        checkedReadMs = std::min(checkedReadMs, checked);
        ratios.push_back(checked / plain);
    }
    std::sort(ratios.begin(), ratios.end());
    pairCount = ratios.size();
    pairedRatio = ratios[ratios.size() / 2];
    state.counters["sites"] = siteCount;
    state.counters["record_kb"] = double(bytes) / 1024;
    state.counters["checked_ms"] = checkedReadMs;
    state.counters["unchecked_ms"] = plainReadMs;
    state.counters["paired_ratio"] = pairedRatio;
    state.counters["target_ms"] = 100;
}

std::map<int, double> giveAndTakeMicroseconds;

// The file's space with this many free blocks, each between two in use, of 8 to 40 bytes; then
// blocks of such sizes taken and given back again and again.
void BM_FreeListGiveAndTake(benchmark::State &state)
{
    constexpr int Pairs = 20'000;
    const int freeBlocks = int(state.range(0));
    QTemporaryDir folder;
    QFile file(folder.filePath(SiteBaseFileName));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        state.SkipWithError("no file");
    PositionedFile positioned(file, PositionedFile::Writes::Back);
    FileSpace space(positioned);
    space.allocate(40);
    QRandomGenerator random(0x77);
    QList<qint32> toFree;
    for (int i = 0; i < freeBlocks; ++i) {
        toFree.append(space.allocate(4 + 4 * random.bounded(9)));
        space.allocate(4);
    }
    for (const qint32 offset : std::as_const(toFree))
        space.deallocate(offset);
    double best = 1e9;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Pairs; ++i)
            space.deallocate(space.allocate(4 + 4 * random.bounded(9)));
        best = std::min(best, double(timer.nsecsElapsed()) / 1e3 / Pairs);
    }
    giveAndTakeMicroseconds[freeBlocks] = best;
    state.counters["us_per_take_and_give"] = best;
}

void report()
{
    if (plainReadMs > 0 && checkedReadMs > 0)
        std::printf("%d sites read in key order: %.1f ms checked, %.1f ms unchecked (target under 100 ms: %s): the check "
                    "takes %.2fx best against best, %.3fx the median of %zu pairs\n",
                    siteCount, checkedReadMs, plainReadMs, checkedReadMs < 100 ? "met" : "not met",
                    checkedReadMs / plainReadMs, pairedRatio, pairCount);
    if (giveAndTakeMicroseconds.size() < 2)
        return;
    const auto &[smallest, base] = *giveAndTakeMicroseconds.begin();
    for (const auto &[blocks, cost] : giveAndTakeMicroseconds) {
        const double growth = cost / base;
        const double allowed = std::log(double(blocks)) / std::log(double(smallest));
        std::printf("%d free blocks: %.2f us to take a block and give it back, %.2fx that of %d (log n allows %.2fx: %s)\n",
                    blocks, cost, growth, smallest, allowed, growth <= allowed ? "met" : "not met");
    }
}

} // namespace

BENCHMARK(BM_BuildFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInKeyOrder)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeListGiveAndTake)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    siteCount = takeCountOption(argc, argv, "sites", siteCount);
    const int status = RunBenchmarksIn<QCoreApplication>(argc, argv);
    report();
    return status;
}
