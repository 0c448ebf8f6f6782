// The site manager's panes over large databases of sites with five messages each. From start:
// the document made (it reads the site list, checking the database on the way, the group list
// and the ticker site), the site list pane filled and painted; for 10,000 sites and for
// 100,000. Beside it the same reading of the database with and without the check the document
// makes of it, whose ratio is the check's cost. Then 1,000 of 10,000 sites selected and their
// common messages worked out. Targets: 10,000 sites listed from start in under 100 ms, 100,000
// in under 1 s; the check slows the reading by no more than a few percent; the messages in
// under 500 ms.
//
//   bench_VenuebookPanes [--largest=N] [Google Benchmark options]

#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/TransmissionProgress.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/panes/SiteListPane.h"

#include "bench/support/CountOption.h"
#include "bench/support/DocumentStandIns.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"
#include "suite/sitestore/StoreVerdict.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

int largest = 100'000;
constexpr int SelectedCount = 1000;
constexpr int MessagesPerSite = 5;
constexpr int Runs = 5;

using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

class NoProgress : public venuebook::document::TransmissionProgress {
public:
    void open() override {}
    void showCount(int, int) override {}
    void showSiteName(const QByteArray &) override {}
    void showMessageName(const QByteArray &) override {}
    void pump() override {}
    void close() override {}
};

struct Database {
    fixtures::TestFolders folders;
    QString install = folders.install();
    QString ini = QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini"));
    QString path = venuebook::document::SiteRecords::databasePath(install);

    explicit Database(int sites)
    {
        SiteInfo pattern;
        pattern.deviceName = "Direct";
        pattern.compatibility = 3;
        pattern.joinGroup("North");
        for (int i = 1; i <= MessagesPerSite; ++i) {
            suite::sitestore::MsgInfo message;
            message.fileName = "m" + QByteArray::number(i) + ".msw";
            message.folder = QFile::encodeName(install) + "/messages/";
            message.startDayText = "Always";
            message.sortKey = i;
            pattern.insertMessage(message);
        }
        SiteStore store(path, SiteStore::Access::Change);
        for (int i = 0; i < sites; ++i) {
            pattern.siteName = QByteArrayLiteral("Site ") + QByteArray::number(i).rightJustified(6, '0');
            store.insertNew(pattern.siteName, pattern.toBytes());
        }
        store.close();
        QFile file(ini);
        if (file.open(QIODevice::WriteOnly))
            file.write("[Direct]\r\nPort=COM1\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n[Groups]\r\nGroup1=North\r\n");
    }
};

struct Services {
    suite::profile::VenuebookProfile profile;
    fixtures::ScriptedPrompter prompter;
    bench::CountingStarter starter;
    NoProgress progress;
    bench::NoPassword password;
    bench::NoFillIns fillIns;

    explicit Services(const Database &database) : profile(platform::ProfileFile(database.ini)) {}

    venuebook::document::DocumentServices of(const Database &database)
    {
        return {prompter, starter, progress, password, fillIns, profile, database.install,
                QDir(database.install).filePath(QStringLiteral("mimicor.ini"))};
    }
};

// The best of a few runs, in seconds: the machine is shared.
template <typename Run>
double bestOf(Run run, int runs = Runs)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

struct ListResult {
    double fromStart = 0;
    double plainRead = 0;
    double checkedRead = 0;
};
std::map<int, ListResult> listResults;
double messagesSeconds = 0;

void BM_SiteListFromStart(benchmark::State &state)
{
    const int sites = int(state.range(0));
    Database database(sites);
    Services services(database);
    ListResult &result = listResults[sites];
    for (auto _ : state) {
        qsizetype listed = 0;
        result.fromStart = bestOf([&] {
            venuebook::document::VenuebookDocument document(services.of(database));
            venuebook::panes::SiteListPane pane;
            pane.resize(200, 400);
            pane.show();
            pane.setDocument(&document);
            pane.repaint();
            listed = pane.count();
        });
        if (listed != sites || !services.prompter.messages.isEmpty())
            state.SkipWithError("the list came out wrong");

        // The reading of the site list alone, with the document's check and without.
        const auto read = [&](suite::sitestore::StoreVerdict *verdict) {
            qsizetype read = 0;
            SiteStore store(database.path, SiteStore::Access::Read, platform::FileLock::DefaultWait, verdict);
            venuebook::document::SiteRecords::visit(store, [&](const SiteInfo &) { ++read; }, SiteInfo::Messages::Skipped);
            if (read != sites)
                state.SkipWithError("a site was not read");
        };
        // In turns, so that the machine's load weighs on both alike.
        result.plainRead = result.checkedRead = 1e9;
        for (int i = 0; i < 2 * Runs; ++i) {
            result.plainRead = std::min(result.plainRead, bestOf([&] { read(nullptr); }, 1));
            result.checkedRead = std::min(result.checkedRead, bestOf([&] {
                                              suite::sitestore::StoreVerdict verdict(venuebook::document::SiteRecords::checkRecord);
                                              read(&verdict);
                                          }, 1));
        }
        state.SetIterationTime(result.fromStart);
    }
    state.counters["from_start_ms"] = result.fromStart * 1000;
    state.counters["check_ratio"] = result.checkedRead / result.plainRead;
}

void BM_CommonMessages(benchmark::State &state)
{
    constexpr int Sites = 10'000;
    Database database(Sites);
    Services services(database);
    venuebook::document::VenuebookDocument document(services.of(database));
    QList<int> selected;
    for (int i = 0; i < SelectedCount; ++i)
        selected.append(i * (Sites / SelectedCount));
    for (auto _ : state) {
        messagesSeconds = bestOf([&] { document.refreshMessages(selected); });
        if (document.msgItems().size() != MessagesPerSite)
            state.SkipWithError("the common messages came out wrong");
        state.SetIterationTime(messagesSeconds);
    }
    state.counters["messages_ms"] = messagesSeconds * 1000;
}

void report()
{
    for (const auto &[sites, result] : listResults) {
        const double target = sites <= 10'000 ? 0.1 : 1.0;
        std::printf("site list of %d sites from start: %.0f ms (target under %.0f ms: %s); its reading %.1f ms "
                    "checked, %.1f ms unchecked: the check takes %.2fx\n",
                    sites, result.fromStart * 1000, target * 1000, result.fromStart < target ? "met" : "not met",
                    result.checkedRead * 1000, result.plainRead * 1000, result.checkedRead / result.plainRead);
    }
    std::printf("common messages of %d selected sites: %.0f ms (target under 500 ms: %s)\n", SelectedCount,
                messagesSeconds * 1000, messagesSeconds < 0.5 ? "met" : "not met");
}

} // namespace

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    largest = takeCountOption(argc, argv, "largest", largest);
    for (int sites = 10'000; sites <= largest; sites *= 10)
        benchmark::RegisterBenchmark("BM_SiteListFromStart", BM_SiteListFromStart)
            ->Arg(sites)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CommonMessages", BM_CommonMessages)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    const int status = RunBenchmarksIn<QApplication>(argc, argv);
    report();
    return status;
}
