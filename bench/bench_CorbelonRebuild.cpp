// The site database rebuilt by Corbelon from exports of 1,000, 10,000 and 100,000 sites, each
// with five messages and two groups, against sqlite3 importing the same rows (every field of
// every line, sites keyed by name without regard to case) in one transaction, in the same run.
// Targets: the cost per site grows from 1,000 to 100,000 sites no more than log n does; the
// rebuild takes at most twice sqlite3's time; the memory the rebuild takes at its peak is a
// small multiple of one site's record plus the tree, whatever the export's size.
//
//   bench_CorbelonRebuild [--largest=N] [Google Benchmark options]

#include "corbelon/SiteBaseRebuild.h"

#include "suite/sitestore/SiteStore.h"

#include "bench/support/CountOption.h"

#include "bench/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

int largest = 100'000;

QByteArray siteName(int number)
{
    return "Site " + QByteArray::number(number).rightJustified(6, '0');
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

// The three exports, written line by line: the sites in a scattered order, as a converter
// walking another structure might give them.
void writeExports(const QString &folder, int sites)
{
    QFile siteFile(QDir(folder).filePath(QStringLiteral("site.dat")));
    QFile groupFile(QDir(folder).filePath(QStringLiteral("sitegrp.dat")));
    QFile messageFile(QDir(folder).filePath(QStringLiteral("message.dat")));
    if (!siteFile.open(QIODevice::WriteOnly) || !groupFile.open(QIODevice::WriteOnly)
        || !messageFile.open(QIODevice::WriteOnly))
        qFatal("cannot write the exports");
    for (int i = 0; i < sites; ++i) {
        const int number = int((qint64(i) * 7919) % sites);
        siteFile.write(siteLine(number));
        groupFile.write(siteName(number) + ";North;\r\n" + siteName(number) + ";Group " + QByteArray::number(number % 50)
                        + ";\r\n");
        messageFile.write(siteName(number) + ";\r\n");
        for (int message = 0; message < 5; ++message)
            messageFile.write(messageLine(number, message));
    }
}

// The bytes the process holds at most from now on, from what it holds now (Linux).
class PeakMemory {
public:
    PeakMemory()
    {
        // What earlier runs freed goes back to the system, so as not to serve this one unseen.
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        m_before = statusValue("VmRSS:");
    }
    qint64 growth() const { return statusValue("VmHWM:") - m_before; }

private:
    static qint64 statusValue(const char *name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(qsizetype(std::strlen(name))).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return 0;
    }
    qint64 m_before = 0;
};

// The peer: each export read line by line, its fields split at ";" and inserted as they stand.
class SqliteImport {
public:
    explicit SqliteImport(const QString &folder) : m_folder(folder)
    {
        if (sqlite3_open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("peer.db"))).constData(), &m_db) != SQLITE_OK)
            qFatal("sqlite3 cannot open its database");
        QByteArray sites = "CREATE TABLE site(name TEXT PRIMARY KEY COLLATE NOCASE";
        for (int i = 2; i <= 30; ++i)
            sites += ", f" + QByteArray::number(i);
        QByteArray messages = "CREATE TABLE message(site TEXT";
        for (int i = 1; i <= 14; ++i)
            messages += ", f" + QByteArray::number(i);
        exec(sites + ")");
        exec("CREATE TABLE membership(site TEXT, grp TEXT)");
        exec(messages + ")");
    }
    ~SqliteImport() { sqlite3_close(m_db); }

    void run()
    {
        exec("BEGIN");
        insertLines("site.dat", "INSERT OR IGNORE INTO site VALUES(", 30, false);
        insertLines("sitegrp.dat", "INSERT INTO membership VALUES(", 2, false);
        insertLines("message.dat", "INSERT INTO message VALUES(", 15, true);
        exec("COMMIT");
    }

private:
    void exec(const QByteArray &sql)
    {
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("sqlite3: %s", sqlite3_errmsg(m_db));
    }

    // Message lines take their site from the site line before them.
    void insertLines(const char *file, const QByteArray &insert, int columns, bool blocks)
    {
        QByteArray sql = insert;
        for (int i = 0; i < columns; ++i)
            sql += i == 0 ? "?" : ",?";
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, (sql + ")").constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("sqlite3: %s", sqlite3_errmsg(m_db));
        FILE *in = std::fopen(QFile::encodeName(QDir(m_folder).filePath(QString::fromLatin1(file))).constData(), "rb");
        char *line = nullptr;
        size_t capacity = 0;
        std::string site;
        for (ssize_t length; (length = getline(&line, &capacity, in)) > 0;) {
            while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
                --length;
            const char *at = line;
            const char *end = line + length;
            int column = 1;
            if (blocks) {
                if (*at != ';') {
                    site.assign(at, size_t(std::find(at, end, ';') - at));
                    continue;
                }
                sqlite3_bind_text(statement, 1, site.data(), int(site.size()), SQLITE_STATIC);
                ++at;
                ++column;
            }
            for (; column <= columns; ++column) {
                const char *fieldEnd = std::find(at, end, ';');
                sqlite3_bind_text(statement, column, at, int(fieldEnd - at), SQLITE_STATIC);
                at = fieldEnd < end ? fieldEnd + 1 : end;
            }
            if (sqlite3_step(statement) != SQLITE_DONE)
                qFatal("sqlite3: %s", sqlite3_errmsg(m_db));
            sqlite3_reset(statement);
        }
        std::free(line);
        std::fclose(in);
        sqlite3_finalize(statement);
    }

    QString m_folder;
    sqlite3 *m_db = nullptr;
};

struct Result {
    double rebuildSeconds = 0;
    double sqliteSeconds = 0;
    qint64 peakBytes = 0;
    qint64 fileBytes = 0;
};
std::map<int, Result> results;

void BM_RebuildAgainstSqlite(benchmark::State &state)
{
    const int sites = int(state.range(0));
    Result &result = results[sites];
    // Each the best of its runs: the machine is shared.
    result.rebuildSeconds = result.sqliteSeconds = 1e9;
    for (auto _ : state) {
        QTemporaryDir folder;
        writeExports(folder.path(), sites);
        const PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        if (!corbelon::rebuildSiteBase(folder.path()).rebuilt)
            state.SkipWithError("nothing rebuilt");
        const double rebuild = double(timer.nsecsElapsed()) / 1e9;
        result.rebuildSeconds = std::min(result.rebuildSeconds, rebuild);
        result.peakBytes = std::max(result.peakBytes, peak.growth());
        result.fileBytes = QFile(QDir(folder.path()).filePath(suite::sitestore::SiteBaseFileName)).size();

        writeExports(folder.path(), sites);
        SqliteImport peer(folder.path());
        timer.restart();
        peer.run();
        result.sqliteSeconds = std::min(result.sqliteSeconds, double(timer.nsecsElapsed()) / 1e9);
        state.SetIterationTime(rebuild);
    }
    state.counters["us_per_site"] = result.rebuildSeconds * 1e6 / sites;
    state.counters["sqlite_us_per_site"] = result.sqliteSeconds * 1e6 / sites;
    state.counters["ratio_to_sqlite"] = result.rebuildSeconds / result.sqliteSeconds;
    state.counters["peak_mb"] = double(result.peakBytes) / (1024 * 1024);
}

void report()
{
    if (results.empty())
        return;
    const auto &[smallest, base] = *results.begin();
    const double baseCost = base.rebuildSeconds / smallest;
    for (const auto &[sites, result] : results) {
        const double cost = result.rebuildSeconds / sites;
        const double growth = cost / baseCost;
        const double allowed = std::log(double(sites)) / std::log(double(smallest));
        const double ratio = result.rebuildSeconds / result.sqliteSeconds;
        std::printf("%7d sites: rebuild %.1f us a site, sqlite3 %.1f us a site, ratio %.2f (target at most 2: %s); "
                    "cost a site %.2fx that of %d sites (log n allows %.2fx: %s); peak memory %.1f MB for a file of %.1f MB\n",
                    sites, cost * 1e6, result.sqliteSeconds / sites * 1e6, ratio, ratio <= 2 ? "met" : "not met", growth,
                    smallest, allowed, growth <= allowed ? "met" : "not met", double(result.peakBytes) / (1024 * 1024),
                    double(result.fileBytes) / (1024 * 1024));
    }
}

} // namespace

int main(int argc, char **argv)
{
    largest = takeCountOption(argc, argv, "largest", largest);
    for (int sites = 1000; sites <= largest; sites *= 10)
        benchmark::RegisterBenchmark("BM_RebuildAgainstSqlite", BM_RebuildAgainstSqlite)
            ->Arg(sites)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const int status = RunBenchmarksIn<QCoreApplication>(argc, argv);
    report();
    return status;
}
