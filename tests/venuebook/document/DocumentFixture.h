#pragma once

// What a test of the site manager's document puts around it: the install and Windows folders,
// a site database and message files built on disk, a communications manager that is never
// really started, and a progress dialog, password and message boxes the test controls.

#include "venuebook/document/FillInDialogs.h"
#include "venuebook/document/PasswordGate.h"
#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/TransmissionProgress.h"
#include "venuebook/document/VenuebookDocument.h"

#include "platform/ProgramLauncher.h"
#include "suite/message/MswFile.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"
#include "suite/sitestore/StoreVerdict.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>

namespace documenttest {

using suite::sitestore::MsgInfo;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

// Records every start; refuses those whose job line names a site it was told to refuse.
class RecordingStarter : public fixtures::RecordingStarter {
public:
    QList<QByteArray> refusedSites; // by the quoted site name in the job line

    RecordingStarter()
    {
        refusal = [this](const Start &start) {
            return refusedSites.contains(siteOf(start)) ? QStringLiteral("The program Tallyhub was not found.")
                                                         : QString();
        };
    }

    // The site names of the job lines started, in order; refused starts left out.
    QList<QByteArray> sites() const
    {
        QList<QByteArray> names;
        for (const Start &start : starts) {
            if (!refusedSites.contains(siteOf(start)))
                names.append(siteOf(start));
        }
        return names;
    }

private:
    static QByteArray siteOf(const Start &start)
    {
        return start.arguments.value(0).section(QLatin1Char('"'), 1, 1).toLatin1();
    }
};

// Records what it was shown as lines of text ("open", "count 1 of 3", "site A", "message
// a.msw", "close"); presses Cancel when it is shown a chosen message of a chosen site.
class RecordingProgress : public venuebook::document::TransmissionProgress {
public:
    QStringList shown;
    QByteArray cancelAtSite;
    QByteArray cancelAtMessage; // empty: as soon as the site is shown
    std::function<void()> onCancel;
    std::function<void()> onPump;
    int pumps = 0;
    bool isOpen = false;

    void open() override
    {
        isOpen = true;
        shown.append(QStringLiteral("open"));
    }
    void showCount(int handled, int total) override
    {
        shown.append(QStringLiteral("count %1 of %2").arg(handled).arg(total));
    }
    void showSiteName(const QByteArray &siteName) override
    {
        m_site = siteName;
        shown.append(QStringLiteral("site ") + QString::fromLatin1(siteName));
        if (siteName == cancelAtSite && cancelAtMessage.isEmpty())
            pressCancel();
    }
    void showMessageName(const QByteArray &fileName) override
    {
        shown.append(QStringLiteral("message ") + QString::fromLatin1(fileName));
        if (m_site == cancelAtSite && fileName == cancelAtMessage)
            pressCancel();
    }
    void pump() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    void close() override
    {
        isOpen = false;
        shown.append(QStringLiteral("close"));
    }

    QStringList only(const QString &kind) const { return shown.filter(QRegularExpression(QLatin1Char('^') + kind)); }

private:
    void pressCancel()
    {
        if (onCancel)
            onCancel();
    }
    QByteArray m_site;
};

class ScriptedPassword : public venuebook::document::PasswordGate {
public:
    bool passes = true;
    int asked = 0;
    bool pass() override
    {
        ++asked;
        return passes;
    }
};

// Answers the fill-in questions in order; Abort when the answers run out.
class ScriptedFillIns : public venuebook::document::FillInDialogs {
public:
    QList<venuebook::job::FillInQuestion> questions;
    QList<std::optional<venuebook::job::FillInAnswer>> answers;
    std::optional<venuebook::job::FillInAnswer> ask(const venuebook::job::FillInQuestion &question) override
    {
        questions.append(question);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

// The folders, the profile with one serial device "Direct" as the default, and the document's
// services; the document itself is made by make() once the test has put its sites in place.
class Fixture {
public:
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    fixtures::ScriptedPrompter prompter;
    RecordingStarter starter;
    RecordingProgress progress;
    ScriptedPassword password;
    ScriptedFillIns fillIns;
    suite::profile::VenuebookProfile profile{platform::ProfileFile(windowsFile(QStringLiteral("Venuebook.ini")))};
    // What the program knows of the database, as its context shares it between the document and
    // the other writers; the records its whole checks look into are counted.
    int recordsChecked = 0;
    suite::sitestore::StoreVerdict verdict{countingCheck()};
    std::unique_ptr<venuebook::document::VenuebookDocument> document;

    Fixture()
    {
        QDir().mkpath(messages());
        writeFile(profile.path(), "[DefaultDevice]\r\nDefault=Direct\r\n[Devices]\r\nDevice1=Direct\r\n"
                                  "[Direct]\r\nPort=COM2\r\nBaud Rate=19200\r\nData Format=7E2\r\nModem=0\r\n"
                                  "Wireless=0\r\nTCPIP=0\r\n"
                                  "[Network]\r\nPort=COM1\r\nModem=0\r\nWireless=0\r\nTCPIP=1\r\nIPPort=3100\r\n");
    }

    QString install() const { return folders.install(); }
    QString installFile(const QString &name) const { return QDir(install()).filePath(name); }
    QString windowsFile(const QString &name) const { return QDir(folders.windows()).filePath(name); }
    QString messages() const { return QDir(folders.install()).filePath(QStringLiteral("messages")); }
    QString database() const { return venuebook::document::SiteRecords::databasePath(install()); }

    venuebook::document::DocumentServices services()
    {
        return {prompter, starter, progress, password, fillIns, profile, install(), installFile(QStringLiteral("mimicor.ini")),
                std::chrono::milliseconds(200), &verdict};
    }

    // The document of a program just started: nothing is known of the database yet.
    venuebook::document::VenuebookDocument &make()
    {
        document.reset();
        verdict = suite::sitestore::StoreVerdict(countingCheck());
        document = std::make_unique<venuebook::document::VenuebookDocument>(services());
        progress.onCancel = [this] { document->cancelTransmit(); };
        return *document;
    }

    suite::sitestore::StoreVerdict::RecordCheck countingCheck()
    {
        return [this](const QByteArray &key, QByteArrayView record) {
            ++recordsChecked;
            venuebook::document::SiteRecords::checkRecord(key, record);
        };
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A message file with one line of text.
    static QByteArray messageBytes(const QByteArray &text)
    {
        suite::message::Message message;
        suite::message::MessageLine line;
        for (const char c : text)
            line.cells.append(suite::message::MessageCell::character(quint8(c)));
        message.lines = {line};
        return suite::message::writeMessage(message).bytes;
    }

    // The message `name` in the messages folder, written there.
    MsgInfo message(const QByteArray &name, qint32 sortKey)
    {
        writeFile(QDir(messages()).filePath(QString::fromLatin1(name)), messageBytes("Text of " + name));
        MsgInfo info;
        info.fileName = name;
        info.folder = QFile::encodeName(messages()) + '/';
        info.sortKey = sortKey;
        return info;
    }

    // A site on the device "Direct" with messages of these names.
    SiteInfo site(const QByteArray &name, const QList<QByteArray> &messageNames = {})
    {
        SiteInfo info;
        info.siteName = name;
        info.deviceName = "Direct";
        info.compatibility = 3;
        qint32 sortKey = 0;
        for (const QByteArray &each : messageNames)
            info.insertMessage(message(each, ++sortKey));
        return info;
    }

    void store(const QList<SiteInfo> &sites)
    {
        SiteStore store(database(), SiteStore::Access::Change);
        for (const SiteInfo &each : sites)
            store.insertNew(each.siteName, each.toBytes());
        store.close();
    }

    SiteInfo stored(const QByteArray &name) const
    {
        SiteStore store(database(), SiteStore::Access::Read);
        return venuebook::document::SiteRecords::read(store, name);
    }

    // The message boxes with the warning icon, in order.
    QStringList warnings() const
    {
        QStringList texts;
        for (const auto &shown : prompter.messages) {
            if (shown.icon == platform::Prompter::Icon::Exclamation)
                texts.append(shown.text);
        }
        return texts;
    }

    // The job folders left in the install folder, by number.
    QStringList jobFolders() const
    {
        QStringList numbers;
        for (const QString &name : QDir(install()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool isNumber = false;
            name.toInt(&isNumber);
            if (isNumber)
                numbers.append(name);
        }
        return numbers;
    }
};

} // namespace documenttest
