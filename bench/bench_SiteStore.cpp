// The site database with 10,000 sites, each record about 1 KB: building the file in one
// changing session (inserted in a shuffled order, then committed), and reading every site in
// key order in a reading session, as the site manager loads its site list. The target for the
// ordered read is below 100 ms.
//
//   bench_SiteStore [--sites=N] [Google Benchmark options]

#include "suite/sitestore/SiteStore.h"

#include "bench/support/CountOption.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <numeric>

using namespace suite::sitestore;

namespace {

int siteCount = 10'000;

QByteArray siteName(int number)
{
    return QByteArray("Site ") + QByteArray::number(number).rightJustified(5, '0');
}

// From 900 to 1150 bytes.
QByteArray recordFor(int number)
{
    QByteArray record(900 + (number * 37) % 251, Qt::Uninitialized);
    for (qsizetype i = 0; i < record.size(); ++i)
        record[i] = char('a' + (number + i) % 26);
    return record;
}

void buildFile(const QString &path)
{
    QList<int> order(siteCount);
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
        buildFile(path);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["file_kb"] = double(QFile(path).size()) / 1024;
    }
    state.counters["sites"] = siteCount;
}

void BM_ReadInKeyOrder(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(SiteBaseFileName);
    buildFile(path);
    qint64 bytes = 0;
    for (auto _ : state) {
        int sites = 0;
        bytes = 0;
        SiteStore store(path, SiteStore::Access::Read);
        store.visit([&](const QByteArray &name, const QByteArray &record) {
            ++sites;
            bytes += name.size() + record.size();
        });
        store.close();
        if (sites != siteCount)
            state.SkipWithError("not every site was read");
    }
    state.counters["sites"] = siteCount;
    state.counters["record_kb"] = double(bytes) / 1024;
    state.counters["target_ms"] = 100;
}

} // namespace

BENCHMARK(BM_BuildFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInKeyOrder)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    siteCount = takeCountOption(argc, argv, "sites", siteCount);
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}
