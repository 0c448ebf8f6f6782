#pragma once

#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/SendEngine.h"
#include "tallyhub/queue/SimulatorRoute.h"
#include "tallyhub/queue/TallyhubState.h"

#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace tallyhub_forms_tests {

class RecordingSimulator final : public tallyhub::SimulatorRoute {
public:
    QStringList handedOver;
    void handOver(const QString &jobFolder) override { handedOver.append(jobFolder); }
};

// An engine that sends nothing; a test names the job it would be sending.
class StandingEngine final : public tallyhub::SendEngine {
public:
    std::optional<int> activeJob;
    int sendPosts = 0;
    void postSendJob() override { ++sendPosts; }
    std::optional<int> activeJobNumber() const override { return activeJob; }
};

// Job folders in a temporary install folder, the devices of a temporary Venuebook.ini, and a
// jobs document for the view under test. Nothing is sent.
struct JobBench {
    fixtures::TestFolders folders;
    fixtures::ScriptedPrompter prompter;
    tallyhub::TallyhubState state;
    StandingEngine engine;
    RecordingSimulator simulator;
    std::unique_ptr<tallyhub::JobsDocument> document;

    JobBench()
    {
        writeVenuebook("[Serial]\r\nPort=COM2\r\nBaud Rate=9600\r\nData Format=8N1\r\n"
                       "[Network]\r\nTCPIP=1\r\nIPPort=3005\r\nBaud Rate=19200\r\n"
                       "[Pager]\r\nWireless=1\r\nBaud Rate=9600\r\nPacketSize=150\r\nPacketDelay=3\r\n");
    }

    void writeVenuebook(const QByteArray &contents)
    {
        QFile file(QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    tallyhub::JobsDocument &documentFor(tallyhub::JobListView &view)
    {
        document = std::make_unique<tallyhub::JobsDocument>(
            view, engine, state, [] { return suite::profile::VenuebookProfile::inWindowsFolder().read(); },
            folders.install(), simulator);
        return *document;
    }

    QString jobFolder(int jobNumber) const { return QDir(folders.install()).filePath(QString::number(jobNumber)); }

    // The job folder with files of the given sizes, then the job queued as the site manager
    // hands it over.
    void queue(int jobNumber, const QByteArray &site, const QByteArray &device, const QByteArray &address,
               const QList<std::pair<QString, int>> &files, const QByteArray &hours = "0 0 0")
    {
        QVERIFY(QDir().mkpath(jobFolder(jobNumber)));
        for (const auto &[name, size] : files) {
            QFile file(QDir(jobFolder(jobNumber)).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'x'));
        }
        document->QueueJobFromCommandLine(QByteArray::number(jobNumber) + " \"" + site + "\" \"" + device + "\" \""
                                          + address + "\" 0 0 " + hours);
    }
};

// The windows of a type that the owner has open.
template <typename Window>
QList<Window *> openWindows(const QWidget &owner)
{
    QList<Window *> open;
    for (Window *window : owner.findChildren<Window *>()) {
        if (window->isVisible())
            open.append(window);
    }
    return open;
}

inline QPoint lineCentre(const QListWidget &list, int index)
{
    return list.visualItemRect(list.item(index)).center();
}

inline void clickLine(QListWidget &list, int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, lineCentre(list, index));
}

} // namespace tallyhub_forms_tests
