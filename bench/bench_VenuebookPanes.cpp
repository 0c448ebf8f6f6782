// The site manager's panes over a large database: 10,000 sites listed in the site list (the
// document reads them, the pane fills and paints), then 1,000 of them selected and their
// common messages worked out. Targets: the list in under 200 ms, the messages in under 500 ms.

#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/TransmissionProgress.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/panes/SiteListPane.h"

#include "bench/support/DocumentStandIns.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

constexpr int SiteCount = 10000;
constexpr int SelectedCount = 1000;
constexpr int MessagesPerSite = 5;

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

    Database()
    {
        suite::sitestore::SiteInfo pattern;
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
        suite::sitestore::SiteStore store(venuebook::document::SiteRecords::databasePath(install),
                                          suite::sitestore::SiteStore::Access::Change);
        for (int i = 0; i < SiteCount; ++i) {
            pattern.siteName = QByteArrayLiteral("Site ") + QByteArray::number(i).rightJustified(5, '0');
            store.insertNew(pattern.siteName, pattern.toBytes());
        }
        store.close();
        QFile file(ini);
        if (file.open(QIODevice::WriteOnly))
            file.write("[Direct]\r\nPort=COM1\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n[Groups]\r\nGroup1=North\r\n");
    }
};

void BM_SiteListAndCommonMessages(benchmark::State &state)
{
    Database database;
    suite::profile::VenuebookProfile profile{platform::ProfileFile(database.ini)};
    fixtures::ScriptedPrompter prompter;
    bench::CountingStarter starter;
    NoProgress progress;
    bench::NoPassword password;
    bench::NoFillIns fillIns;
    venuebook::document::VenuebookDocument document({prompter, starter, progress, password, fillIns, profile,
                                                     database.install,
                                                     QDir(database.install).filePath(QStringLiteral("mimicor.ini"))});
    venuebook::panes::SiteListPane pane;
    pane.resize(200, 400);
    pane.show();

    double listSeconds = 0;
    double messagesSeconds = 0;
    qsizetype listed = 0;
    qsizetype common = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        document.loadSiteList();
        pane.setDocument(&document);
        pane.repaint();
        listSeconds = timer.nsecsElapsed() / 1e9;
        listed = pane.count();

        QList<int> selected;
        for (int i = 0; i < SelectedCount; ++i)
            selected.append(i * (SiteCount / SelectedCount));
        timer.restart();
        document.refreshMessages(selected);
        messagesSeconds = timer.nsecsElapsed() / 1e9;
        common = document.msgItems().size();
        pane.setDocument(nullptr);
    }
    if (listed != SiteCount || common != MessagesPerSite)
        state.SkipWithError("the list or the common messages came out wrong");
    state.counters["list_ms"] = listSeconds * 1000;
    state.counters["messages_ms"] = messagesSeconds * 1000;
    std::printf("site list of %d sites: %.0f ms (target under 200 ms: %s)\n", SiteCount, listSeconds * 1000,
                listSeconds < 0.2 ? "met" : "not met");
    std::printf("common messages of %d selected sites: %.0f ms (target under 500 ms: %s)\n", SelectedCount,
                messagesSeconds * 1000, messagesSeconds < 0.5 ? "met" : "not met");
}

} // namespace

BENCHMARK(BM_SiteListAndCommonMessages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    return RunBenchmarksIn<QApplication>(argc, argv);
}
