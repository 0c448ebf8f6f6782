// One site's job built from 50 messages of about 2 KB each (text with a code every few words),
// at a level that writes the bracket form, the event pump called after every character position
// as the site manager does while its progress dialog is up. Target: the job folder
// written in under 100 ms.

#include "venuebook/job/RunSiteJob.h"
#include "suite/message/MswFile.h"

#include "platform/EventPump.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace suite;
namespace job = venuebook::job;

namespace {

constexpr int MessageCount = 50;

class EventPumpingHost : public job::JobHost {
public:
    void showMessageName(const QByteArray &) override {}
    bool stopRequested() override { return false; }
    void pump() override { m_pump.pump(); }
    void warn(const QString &text) override { qWarning("%s", qPrintable(text)); }
    void inform(const QString &) override {}
    bool ask(const QString &) override { return false; }
    std::optional<job::FillInAnswer> askFillIn(const job::FillInQuestion &) override { return job::FillInAnswer{}; }

private:
    platform::EventPump m_pump;
};

class StartsNothing : public platform::ProgramStarter {
public:
    platform::StartResult start(const QString &, const QStringList &, platform::ShowState) override
    {
        return {true, {}};
    }
};

message::Message sampleMessage()
{
    static const QList<QByteArray> codes{"502Color Red", "614Speed 1", "005Fill Flash", "628Wide On",
                                         "629Wide Off", "403Characters Ten Row"};
    message::Message message;
    int written = 0;
    for (int line = 0; written < 2048; ++line) {
        message::MessageLine text;
        for (int word = 0; word < 8; ++word) {
            for (const char c : QByteArray("Sale \xE9t\xE9 ["))
                text.cells.append(message::MessageCell::character(quint8(c)));
            text.cells.append(message::MessageCell::picture(codes.at((line + word) % codes.size())));
        }
        written += text.cells.size();
        message.lines.append(text);
    }
    return message;
}

void BM_SiteJob(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray bytes = message::writeMessage(sampleMessage()).bytes;
    sitestore::SiteInfo site;
    site.siteName = "Bench";
    site.deviceName = "Direct";
    site.compatibility = 3;
    for (int i = 0; i < MessageCount; ++i) {
        const QString name = QStringLiteral("m%1.msw").arg(i);
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("cannot write the messages");
        sitestore::MsgInfo message;
        message.fileName = name.toLatin1();
        message.folder = folder.path().toLocal8Bit() + '/';
        message.sortKey = i + 1;
        site.insertMessage(message);
    }
    profile::VenuebookProfile profile{platform::ProfileFile(folder.filePath(QStringLiteral("Venuebook.ini")))};
    const QString jobs = folder.filePath(QStringLiteral("jobs"));
    QDir().mkpath(jobs);
    EventPumpingHost host;
    StartsNothing starter;
    job::FillInList fillIns;

    for (auto _ : state) {
        const job::SiteJobRun run = job::RunSiteJob(site, host, fillIns, profile, starter, jobs);
        if (run.outcome != job::SiteJobRun::Outcome::Started)
            state.SkipWithError("the job did not start");
        state.PauseTiming();
        QDir(jobs + QLatin1Char('/') + QString::number(run.jobNumber)).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["messages"] = MessageCount;
}
BENCHMARK(BM_SiteJob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}
