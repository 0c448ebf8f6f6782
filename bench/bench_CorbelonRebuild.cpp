// The site database rebuilt by Corbelon from the setup wizard's exports for 10,000 sites of
// five messages and two groups each, then opened and read whole in key order, every record
// taken apart, as the site manager loads its site list. Targets: the rebuild under 5 s, the
// ordered read under 100 ms.
//
//   bench_CorbelonRebuild [--sites=N] [Google Benchmark options]

#include "corbelon/SiteBaseRebuild.h"

#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include "bench/support/CountOption.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

using namespace suite::sitestore;

namespace {

int siteCount = 10'000;

QByteArray siteName(int number)
{
    return "Site " + QByteArray::number(number).rightJustified(5, '0');
}

QByteArray siteLine(int number)
{
    const QList<QByteArray> fields = {siteName(number), "2", "1", "Serial Port COM1", "", "", "0", "00", "", "None",
                                      "None", "None", "0", "2", "175", "0", "1", "12", "4", "144",
                                      "-1", "0", "0", "1", "0", "0", "0", "10", "", ""};
    return fields.join(';') + ";\r\n";
}

QByteArray messageLine(int site, int message)
{
    const QList<QByteArray> fields = {"msg" + QByteArray::number(site) + '_' + QByteArray::number(message) + ".msw",
                                      "c:\\msgs", "01/02/03 04:05PM", "All Day", "", "Always", "", "144", "0",
                                      "0", "0", QByteArray::number(message), "0", ""};
    return ';' + fields.join(';') + ";\r\n";
}

void writeExports(const QString &folder)
{
    QByteArray sites, groups, messages;
    for (int number = 0; number < siteCount; ++number) {
        sites += siteLine(number);
        groups += siteName(number) + ";North;\r\n" + siteName(number) + ";Group " + QByteArray::number(number % 50)
                + ";\r\n";
        messages += siteName(number) + ";\r\n";
        for (int message = 0; message < 5; ++message)
            messages += messageLine(number, message);
    }
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
    };
    write("site.dat", sites);
    write("sitegrp.dat", groups);
    write("message.dat", messages);
}

void BM_Rebuild(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        writeExports(folder.path());
        state.ResumeTiming();
        corbelon::rebuildSiteBase(folder.path());
    }
}

void BM_ReadInKeyOrder(benchmark::State &state)
{
    QTemporaryDir folder;
    writeExports(folder.path());
    corbelon::rebuildSiteBase(folder.path());
    const QString path = QDir(folder.path()).filePath(SiteBaseFileName);
    for (auto _ : state) {
        int read = 0;
        SiteStore store(path, SiteStore::Access::Read);
        store.visit([&read](const QByteArray &, const QByteArray &record) {
            if (SiteInfo::fromBytes(record).site)
                ++read;
        });
        store.close();
        if (read != siteCount)
            state.SkipWithError("a site was not read back");
    }
}

BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadInKeyOrder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    siteCount = takeCountOption(argc, argv, "sites", siteCount);
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}
