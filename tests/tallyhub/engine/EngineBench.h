#pragma once

#include "tallyhub/engine/EngineView.h"
#include "tallyhub/engine/JobSendEngine.h"
#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/SimulatorRoute.h"
#include "tallyhub/queue/TallyhubOptions.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/ProgramLauncher.h"
#include "platform/SettingsStore.h"
#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/tallyhub/RecordingJobList.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tallyhub_engine_tests {

// The main view as the engine sees it, recording what it is told.
class RecordingView final : public RecordingJobList, public tallyhub::EngineView {
public:
    QHash<int, QString> fields;
    QList<std::pair<Field, QString>> shown;
    bool minimised = false;
    int exits = 0;
    int sendingChanges = 0;

    void showActiveJobField(Field field, const QString &text) override
    {
        fields[int(field)] = text;
        shown.append({field, text});
    }
    bool mainWindowMinimised() const override { return minimised; }
    void postExitCommand() override { ++exits; }
    void sendingStateChanged() override { ++sendingChanges; }

    QString field(Field field) const { return fields.value(int(field)); }
};

class MemorySettings final : public platform::SettingsStore {
public:
    QHash<QString, QString> values;
    QString value(const QString &application, const QString &section, const QString &key) const override
    {
        return values.value(application + u'/' + section + u'/' + key);
    }
    void setValue(const QString &application, const QString &section, const QString &key,
                  const QString &value) override
    {
        values.insert(application + u'/' + section + u'/' + key, value);
    }
    void setOption(const char *section, const char *key, int value)
    {
        setValue(QString::fromLatin1(tallyhub::TallyhubOptions::Application), QString::fromLatin1(section),
                 QString::fromLatin1(key), QString::number(value));
    }
};

class NoSimulator final : public tallyhub::SimulatorRoute {
public:
    void handOver(const QString &) override {}
};

// The engine over a pseudo-terminal mapped as COM2, with a jobs document, a recording view,
// scripted answers and a manual clock that a real timer moves on while the test waits: in
// steps while the engine sends, straight to the next timer while it is idle.
struct EngineBench {
    static constexpr int SerialPort = 2;
    static constexpr qint64 StepMs = 50;

    fixtures::TestFolders folders;
    fixtures::ManualClock clock;
    fixtures::ScriptedPrompter prompter;
    fixtures::RecordingStarter programs;
    MemorySettings settings;
    tallyhub::TallyhubState state;
    RecordingView view;
    NoSimulator simulator;
    fixtures::PseudoTerminal pty;
    QByteArray wire;
    int slaveOpenings = 0;
    std::function<void()> onWire;
    // Opens the links of TCP/IP, USB and printer-port jobs; unset: none can be opened.
    std::function<std::unique_ptr<tallyhub::SignLink>(const tallyhub::JobEntry &, QString &)> networkLinks;
    std::unique_ptr<tallyhub::JobSendEngine> engine;
    std::unique_ptr<tallyhub::JobsDocument> document;
    QTimer driver;

    // The install folder: the test's own, or a folder deep below it.
    QString install;

    explicit EngineBench(const QDateTime &start = QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)),
                         const QString &installBelow = {})
        : clock(start), install(installBelow.isEmpty() ? folders.install() : QDir(folders.install()).filePath(installBelow))
    {
        QVERIFY(QDir().mkpath(install));
        writeVenuebook("[Serial]\r\nPort=COM2\r\nBaud Rate=9600\r\nData Format=8N1\r\n");
        QVERIFY(pty.isValid());
        QVERIFY(fixtures::mapComPort(SerialPort, pty.slavePath()));
        QObject::connect(&pty, &fixtures::PseudoTerminal::received, [this](const QByteArray &bytes) {
            wire += bytes;
            if (onWire)
                onWire();
        });
        QObject::connect(&pty, &fixtures::PseudoTerminal::slaveOpened, [this] { ++slaveOpenings; });
        engine = std::make_unique<tallyhub::JobSendEngine>(
            state, tallyhub::JobSendEngine::Services{clock, prompter, programs, settings, install,
                                                     [this](const tallyhub::JobEntry &entry, QString &failure) {
                                                         return networkLinks ? networkLinks(entry, failure) : nullptr;
                                                     }});
        document = std::make_unique<tallyhub::JobsDocument>(
            view, *engine, state, [] { return suite::profile::VenuebookProfile::inWindowsFolder().read(); },
            install, simulator);
        engine->attach(*document, view, view);
        QObject::connect(&driver, &QTimer::timeout, [this] {
            if (state.sendingState)
                clock.advance(StepMs);
            else
                clock.advanceToNextTimer();
        });
        driver.start(1);
    }

    void writeVenuebook(const QByteArray &contents)
    {
        QFile file(QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QString jobFolder(int jobNumber) const { return QDir(install).filePath(QString::number(jobNumber)); }

    void writeFile(int jobNumber, const QString &name, const QByteArray &contents)
    {
        QVERIFY(QDir().mkpath(jobFolder(jobNumber)));
        QFile file(QDir(jobFolder(jobNumber)).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // The job folder with its files, then the job line handed to the document.
    void queue(int jobNumber, const QByteArray &site, const QByteArray &device, const QByteArray &address,
               const QList<std::pair<QString, QByteArray>> &files, const QByteArray &hours = "0 0 0")
    {
        QVERIFY(QDir().mkpath(jobFolder(jobNumber)));
        for (const auto &[name, contents] : files)
            writeFile(jobNumber, name, contents);
        document->QueueJobFromCommandLine(QByteArray::number(jobNumber) + " \"" + site + "\" \"" + device + "\" \""
                                          + address + "\" 0 0 " + hours);
    }

    // Lets the posted command run, and the line deliver what was written.
    bool runUntilIdle(qsizetype wireBytes = -1)
    {
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([this] { return !state.sendingState; }, 60000))
            return false;
        if (wireBytes >= 0)
            return QTest::qWaitFor([this, wireBytes] { return filesOnWire().size() >= wireBytes; }, 10000) && lineQuiet();
        QTest::qWait(20);
        return true;
    }

    // Lets the line deliver what the engine wrote last: true once nothing more came for a while.
    bool lineQuiet()
    {
        for (int i = 0; i < 100; ++i) {
            const qsizetype before = wire.size();
            QTest::qWait(20);
            if (wire.size() == before)
                return true;
        }
        return false;
    }

    // Today's log, the times of day masked.
    QByteArray log() const
    {
        const QStringList logs = QDir(install).entryList({QStringLiteral("*.log")}, QDir::Files);
        if (logs.size() != 1)
            return "logs: " + logs.join(u',').toLatin1();
        QFile file(QDir(install).filePath(logs.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromLatin1(file.readAll());
        text.replace(QRegularExpression(QStringLiteral("[A-Z][a-z]{2} [A-Z][a-z]{2} [ \\d]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\\n")),
                     QStringLiteral("<time>\n"));
        return text.toLatin1();
    }

    QByteArray resubmitIni() const
    {
        QFile file(QDir(install).filePath(QStringLiteral("resubmit.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray nuls() { return QByteArray(tallyhub::JobSendEngine::PreambleNuls, '\0'); }
    // The wire without the clock packets that end each job (their time is the clock's).
    QByteArray filesOnWire() const
    {
        static const QRegularExpression clockPacket(QStringLiteral("\\x00{20}\\x01[^\\x02]*\\x02E'[SM]\\x03[^\\x04]*\\x04"));
        return QString::fromLatin1(wire).remove(clockPacket).toLatin1();
    }
    static QByteArray jobTimes() { return "\r\nJob Started:\t<time>\n\r\nJob Ended:\t<time>\n\r\n\r\n\r\n\r\n"; }
    static QByteArray headings() { return "\r\nFILE\tSIZE\tSTATUS\r\n----\t----\t------\r\n"; }
};

// A job file of the raw form for one sign, its text padded to the size asked for.
inline QByteArray jobFile(const QByteArray &label, int size = 40)
{
    QByteArray file = "\x01Z00\x02" "A" + label;
    while (file.size() < size - 1)
        file += char('a' + file.size() % 26);
    return file + '\x04';
}

} // namespace tallyhub_engine_tests
