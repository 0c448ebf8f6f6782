// The Transmit command over 1,000 sites of five messages each, the communications manager
// stood in for by a recorder. The progress stand-in dispatches the pending events whenever the
// job builder pumps and asks a small window to repaint each time, so the count of its paints
// shows the window kept repainting while the run went on. Target: the whole run in under 20 s.

#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/TransmissionProgress.h"
#include "venuebook/document/VenuebookDocument.h"

#include "platform/Clock.h"
#include "platform/ProgramLauncher.h"
#include "suite/message/MswFile.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"
#include "bench/support/DocumentStandIns.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int SiteCount = 1000;
constexpr int MessagesPerSite = 5;

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class PumpingProgress : public venuebook::document::TransmissionProgress {
public:
    explicit PumpingProgress(PaintCounter &window) : m_window(window) {}
    int pumps = 0;
    void open() override {}
    void showCount(int, int) override {}
    void showSiteName(const QByteArray &) override {}
    void showMessageName(const QByteArray &) override {}
    void pump() override
    {
        ++pumps;
        m_window.update();
        platform::pumpPendingEvents();
    }
    void close() override {}

private:
    PaintCounter &m_window;
};

using bench::CountingStarter;
using bench::NoFillIns;
using bench::NoPassword;

QByteArray messageBytes(int number)
{
    suite::message::Message message;
    for (int row = 0; row < 4; ++row) {
        suite::message::MessageLine line;
        for (const char c : QByteArray("Message ") + QByteArray::number(number) + " line " + QByteArray::number(row))
            line.cells.append(suite::message::MessageCell::character(quint8(c)));
        message.lines.append(line);
    }
    return suite::message::writeMessage(message).bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void removeJobFolders(const QString &install)
{
    QDir folder(install);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        name.toInt(&number);
        if (number)
            QDir(folder.filePath(name)).removeRecursively();
    }
}

void BM_TransmitThousandSites(benchmark::State &state)
{
    fixtures::TestFolders folders;
    const QDir install(folders.install());
    const QString messages = install.filePath(QStringLiteral("messages"));
    QDir().mkpath(messages);
    suite::sitestore::SiteInfo pattern;
    pattern.deviceName = "Direct";
    pattern.compatibility = 3;
    for (int i = 1; i <= MessagesPerSite; ++i) {
        const QString name = QStringLiteral("m%1.msw").arg(i);
        if (!writeFile(QDir(messages).filePath(name), messageBytes(i)))
            state.SkipWithError("cannot write the messages");
        suite::sitestore::MsgInfo message;
        message.fileName = name.toLatin1();
        message.folder = QFile::encodeName(messages) + '/';
        message.sortKey = i;
        pattern.insertMessage(message);
    }
    {
        suite::sitestore::SiteStore store(venuebook::document::SiteRecords::databasePath(install.path()),
                                          suite::sitestore::SiteStore::Access::Change);
        for (int i = 0; i < SiteCount; ++i) {
            pattern.siteName = QByteArrayLiteral("Site ") + QByteArray::number(i).rightJustified(4, '0');
            store.insertNew(pattern.siteName, pattern.toBytes());
        }
        store.close();
    }
    const QString ini = QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini"));
    writeFile(ini, "[Direct]\r\nPort=COM1\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n");
    suite::profile::VenuebookProfile profile{platform::ProfileFile(ini)};

    PaintCounter window;
    window.resize(120, 40);
    window.show();
    fixtures::ScriptedPrompter prompter;
    CountingStarter starter;
    PumpingProgress progress(window);
    NoPassword password;
    NoFillIns fillIns;
    venuebook::document::VenuebookDocument document(
        {prompter, starter, progress, password, fillIns, profile, install.path(), install.filePath(QStringLiteral("mimicor.ini"))});

    double seconds = 0;
    for (auto _ : state) {
        window.paints = 0;
        progress.pumps = 0;
        starter.starts = 0;
        QElapsedTimer timer;
        timer.start();
        document.transmit();
        seconds = timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        if (starter.starts != SiteCount)
            state.SkipWithError("not every site was started");
        removeJobFolders(install.path());
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds;
    state.counters["repaints"] = window.paints;
    state.counters["pumps"] = progress.pumps;
    std::printf("Transmit of %d sites x %d messages: %.2f s, %d repaints of the window over %d pumps\n", SiteCount,
                MessagesPerSite, seconds, window.paints, progress.pumps);
}

} // namespace

BENCHMARK(BM_TransmitThousandSites)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv)
{
    DrawOffscreenUnlessChosen();
    return RunBenchmarksIn<QApplication>(argc, argv);
}
