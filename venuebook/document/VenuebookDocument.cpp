#include "venuebook/document/VenuebookDocument.h"

#include "venuebook/document/DocumentTexts.h"
#include "venuebook/document/FillInDialogs.h"
#include "venuebook/document/PasswordGate.h"
#include "venuebook/document/SimulatorSite.h"
#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/TickerSiteFile.h"
#include "venuebook/document/TransmissionProgress.h"

#include "platform/Cp1252.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "venuebook/job/JobHost.h"
#include "venuebook/job/SiteJob.h"
#include "suite/profile/ProfileNames.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <functional>

namespace venuebook::document {

namespace Texts = DocumentTexts;
using platform::Cp1252::fromUnicode;
using platform::Cp1252::toUnicode;
using platform::Prompter;
using platform::RunTimeError;
using platform::RegularFile::Links;
using suite::sitestore::MsgInfo;
using suite::sitestore::MsgListItem;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

namespace {

// The start day of a message sent as soon as it arrives.
constexpr qint32 ImmediateStartDay = 11;
// The sort key of the message an editor or simulator transmission sends.
constexpr qint32 TransmitMessageSortKey = 31;
// The message editor may well not run; asking it to come to the front waits no longer.
constexpr int RaiseEditorTimeoutMs = 1000;

QString storeText(const RunTimeError &error)
{
    return error.description().isEmpty() ? RunTimeError::descriptionOf(error.number()) : error.description();
}

SiteListEntry entryOf(const SiteInfo &site)
{
    return {site.siteName, site.groups, site.sent, site.compatibility & ~SiteInfo::FullColorCapable};
}

bool hasMessage(const SiteInfo &site, const MsgInfo &message)
{
    return std::any_of(site.messages.cbegin(), site.messages.cend(),
                       [&](const MsgInfo &each) { return each.isEqual(message); });
}

// "%m/%d/%y %I:%M%p" of the file's modification time; empty when the file cannot be looked at.
QByteArray fileTimeOf(const QFileInfo &file)
{
    if (!file.exists())
        return {};
    return QLocale::c().toString(file.lastModified(), QStringLiteral("MM/dd/yy hh:mmAP")).toLatin1();
}

} // namespace

class VenuebookDocument::Private : public venuebook::job::JobHost {
public:
    Private(VenuebookDocument &document, DocumentServices services)
        : q(document), services(std::move(services))
    {
    }

    VenuebookDocument &q;
    DocumentServices services;
    QList<SiteListEntry> siteEntries;
    QList<MsgListItem> msgItems;
    QStringList groupEntries;
    QByteArray tickerSite;
    QString messageStatus;
    QList<int> selection; // of the last refresh of the messages
    QString transmitFile;
    bool busy = false;
    bool cancelRequested = false;
    venuebook::job::FillInList fillIns; // the operator's answers, for one transmission

    // The job host -----------------------------------------------------------------------
    void showMessageName(const QByteArray &fileName) override { services.progress.showMessageName(fileName); }
    bool stopRequested() override { return cancelRequested; }
    void pump() override { services.progress.pump(); }
    void warn(const QString &text) override { show(text, Prompter::Icon::Exclamation); }
    void inform(const QString &text) override { show(text, Prompter::Icon::Information); }
    bool ask(const QString &question) override
    {
        return services.prompter.message(question, Prompter::Buttons::YesNo, Prompter::Icon::Question,
                                         Texts::Title) == Prompter::Answer::Yes;
    }
    std::optional<venuebook::job::FillInAnswer> askFillIn(const venuebook::job::FillInQuestion &question) override
    {
        std::optional<venuebook::job::FillInAnswer> answer = services.fillIns.ask(question);
        // Abort is the progress dialog's Cancel.
        if (!answer)
            cancelRequested = true;
        return answer;
    }

    void show(const QString &text, Prompter::Icon icon)
    {
        services.prompter.message(text, Prompter::Buttons::Ok, icon, Texts::Title);
    }

    // The database -------------------------------------------------------------------------
    // What the site list's reading of the whole database found: a damaged database refuses
    // every change with its damage until the file is another.
    suite::sitestore::StoreVerdict ownVerdict{SiteRecords::checkRecord};
    suite::sitestore::StoreVerdict &verdict = services.storeVerdict ? *services.storeVerdict : ownVerdict;

    SiteStore openStore(SiteStore::Access access) const
    {
        return SiteStore(SiteRecords::databasePath(services.installFolder), access, services.storeLockWait, &verdict);
    }

    // The edited site with its closing rules, written by `write` into the database opened for
    // a change; nothing, after a warning, when it has no name, the database refuses or `write`
    // does (having said why).
    using SiteWrite = std::function<bool(SiteStore &, const SiteInfo &)>;
    std::optional<SiteInfo> storeEdited(const SiteInfo &edited, const NewSiteChoices &choices, const SiteWrite &write);

    SiteInfo readSite(const QByteArray &name) const
    {
        SiteStore store = openStore(SiteStore::Access::Read);
        SiteInfo site = SiteRecords::read(store, name);
        store.close();
        return site;
    }

    // After its job was started: the site is sent, and so are the messages the job took.
    void recordSent(const SiteInfo &sent)
    {
        SiteStore store = openStore(SiteStore::Access::Change);
        SiteInfo site = SiteRecords::read(store, sent.siteName);
        site.sent = 1;
        for (MsgInfo &message : site.messages) {
            const auto taken = std::find_if(sent.messages.cbegin(), sent.messages.cend(), [&](const MsgInfo &each) {
                return each.isEqual(message) && each.imageIndex == 1;
            });
            if (taken != sent.messages.cend())
                message.imageIndex = 1;
        }
        store.rewrite(site.siteName, site.toBytes());
        store.close();
    }

    QString tickerFilePath() const { return QDir(services.installFolder).filePath(TickerFileName); }

    // Transmissions --------------------------------------------------------------------------
    void setBusy(bool on)
    {
        if (busy == on)
            return;
        busy = on;
        emit q.busyChanged(on);
    }

    // Takes a transmission: false while another one runs.
    bool accept()
    {
        if (busy)
            return false;
        setBusy(true);
        return true;
    }

    void begin()
    {
        fillIns.clear();
        services.progress.open();
    }

    void end()
    {
        fillIns.clear();
        services.progress.close();
        cancelRequested = false;
    }

    QList<QByteArray> namesAt(const QList<int> &indexes) const
    {
        QList<QByteArray> names;
        for (const int index : indexes) {
            if (index >= 0 && index < siteEntries.size())
                names.append(siteEntries.at(index).siteName);
        }
        return names;
    }

    void showSite(int handled, int total, const QByteArray &name)
    {
        services.progress.showCount(handled, total);
        services.progress.showSiteName(name);
        services.progress.pump();
    }

    enum class MessageFailure { Skipped, CancelsRun };
    enum class JobOutcome { Started, Stopped, Refused, NotStarted };

    // One site's turn: its job built from its messages and handed to the communications
    // manager, or removed when the transmission was cancelled or could not be handed over.
    // The editor's hand-over file lies in the program's folder: a link there is not followed.
    JobOutcome runJob(SiteInfo &site, MessageFailure failure, Links links = Links::Follow)
    {
        venuebook::job::SiteJobCreation creation =
            venuebook::job::SiteJob::create(site, *this, fillIns, services.profile, services.installFolder);
        if (!creation.job) {
            warn(creation.refusal);
            return JobOutcome::Refused;
        }
        venuebook::job::SiteJob &job = *creation.job;
        for (MsgInfo &message : site.messages) {
            if (cancelRequested)
                break;
            if (job.addMessage(message, links))
                message.imageIndex = 1;
            else if (failure == MessageFailure::CancelsRun)
                cancelRequested = true;
        }
        if (!cancelRequested)
            job.writeMemoryConfig();
        if (cancelRequested) {
            job.RemoveJobFiles();
            return JobOutcome::Stopped;
        }
        const platform::StartResult started = job.startTallyhub(services.starter);
        if (!started.started) {
            // A job that could not be written says so with the site's name already.
            warn(job.state().writeFailed ? started.error : Texts::NotStarted.arg(toUnicode(site.siteName), started.error));
            job.RemoveJobFiles();
            return JobOutcome::NotStarted;
        }
        return JobOutcome::Started;
    }

    void runSites(const QList<int> &indexes)
    {
        const QList<QByteArray> names = namesAt(indexes);
        // Every site whose job was started is marked as sent: a database that would refuse the
        // change refuses the run before any job is built.
        try {
            SiteStore store = openStore(SiteStore::Access::Read);
            store.checkForChange();
            store.close();
        } catch (const RunTimeError &error) {
            warn(storeText(error));
            return;
        }
        begin();
        try {
            for (qsizetype i = 0; i < names.size() && !cancelRequested; ++i) {
                SiteInfo site = readSite(names.at(i));
                showSite(int(i + 1), int(names.size()), site.siteName);
                if (site.messages.isEmpty() || cancelRequested)
                    continue;
                if (runJob(site, MessageFailure::Skipped) != JobOutcome::Started)
                    continue;
                recordSent(site);
                for (SiteListEntry &entry : siteEntries) {
                    if (entry.siteName == names.at(i))
                        entry.sent = 1;
                }
            }
        } catch (const RunTimeError &error) {
            warn(storeText(error));
        }
        end();
        q.refreshMessages(selection);
        emit q.sitesChanged();
    }

    // The message editor's saved message, as a message of the sites it goes to.
    MsgInfo transmitMessage() const
    {
        const QFileInfo file(transmitFile);
        MsgInfo message;
        message.fileName = fromUnicode(file.fileName());
        message.folder = fromUnicode(file.absolutePath());
        message.sortKey = TransmitMessageSortKey;
        return message;
    }

    void runEditor(EditorScope scope)
    {
        if (!services.password.pass()) {
            setBusy(false);
            return;
        }
        QList<QByteArray> names;
        for (const SiteListEntry &entry : siteEntries)
            names.append(entry.siteName);
        bool found = false;
        bool failed = false;
        begin();
        try {
            for (qsizetype i = 0; i < names.size() && !cancelRequested; ++i) {
                SiteInfo site = readSite(names.at(i));
                showSite(int(i + 1), int(names.size()), site.siteName);
                if (scope == EditorScope::EditorTransmitSites && site.editorTransmit == 0)
                    continue;
                found = true;
                site.messages = {transmitMessage()};
                runJob(site, MessageFailure::CancelsRun, Links::Refuse);
            }
        } catch (const RunTimeError &error) {
            failed = true;
            warn(storeText(error));
        }
        QFile::remove(transmitFile);
        end();
        if (!found && !failed)
            warn(scope == EditorScope::EditorTransmitSites ? Texts::NoEditorTransmitSites : Texts::NoSites);
        setBusy(false);
        platform::InstanceChannel::send(EditorInstanceName, platform::InstanceKind::Activate, 0, 0, {},
                                        RaiseEditorTimeoutMs);
    }

    void runSimulator()
    {
        SiteInfo site = simulatorSite(platform::ProfileFile(services.mimicorIni).read());
        site.messages = {transmitMessage()};
        begin();
        showSite(1, 1, site.siteName);
        try {
            if (!cancelRequested)
                runJob(site, MessageFailure::CancelsRun, Links::Refuse);
        } catch (const RunTimeError &error) {
            warn(storeText(error));
        }
        QFile::remove(transmitFile);
        end();
        setBusy(false);
    }

    void runRequest(qint32 which)
    {
        switch (which) {
        case 0: runEditor(EditorScope::AllSites); break;
        case 1: runEditor(EditorScope::EditorTransmitSites); break;
        default: runSimulator(); break;
        }
    }
};

VenuebookDocument::VenuebookDocument(DocumentServices services, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(*this, std::move(services)))
{
    loadSiteList();
    loadGroupList();
    d->tickerSite = TickerSiteFile::readSite(platform::ProfileFile(d->tickerFilePath()));
}

VenuebookDocument::~VenuebookDocument() = default;

const QList<SiteListEntry> &VenuebookDocument::siteEntries() const { return d->siteEntries; }
const QList<MsgListItem> &VenuebookDocument::msgItems() const { return d->msgItems; }
const QStringList &VenuebookDocument::groupEntries() const { return d->groupEntries; }
const QByteArray &VenuebookDocument::tickerSite() const { return d->tickerSite; }

const QString &VenuebookDocument::installFolder() const
{
    return d->services.installFolder;
}
const QString &VenuebookDocument::messageStatus() const { return d->messageStatus; }
bool VenuebookDocument::isBusy() const { return d->busy; }
const QString &VenuebookDocument::transmitFile() const { return d->transmitFile; }

void VenuebookDocument::loadSiteList()
{
    QList<SiteListEntry> entries;
    try {
        SiteStore store = d->openStore(SiteStore::Access::Read);
        // The list shows no messages: they are read past.
        SiteRecords::visit(store, [&](const SiteInfo &site) { entries.append(entryOf(site)); }, SiteInfo::Messages::Skipped);
        store.close();
    } catch (const RunTimeError &error) {
        entries.clear();
        d->warn(storeText(error));
    }
    d->siteEntries = entries;
    d->msgItems.clear();
    d->selection.clear();
    d->messageStatus.clear();
    emit sitesChanged();
    emit messagesChanged();
    emit messageStatusChanged(d->messageStatus);
}

void VenuebookDocument::loadGroupList()
{
    d->groupEntries = d->services.profile.read().groups();
    emit groupsChanged();
}

void VenuebookDocument::refreshAll()
{
    loadSiteList();
    loadGroupList();
}

void VenuebookDocument::refreshMessages(const QList<int> &selectedSites)
{
    d->selection = selectedSites;
    d->msgItems.clear();
    QString status;
    const QList<QByteArray> names = d->namesAt(selectedSites);
    if (!names.isEmpty()) {
        try {
            QList<SiteInfo> sites;
            SiteStore store = d->openStore(SiteStore::Access::Read);
            for (const QByteArray &name : names)
                sites.append(SiteRecords::read(store, name));
            store.close();

            qsizetype fewest = 0;
            bool anyMessages = false;
            for (qsizetype i = 0; i < sites.size(); ++i) {
                if (sites.at(i).messages.size() < sites.at(fewest).messages.size())
                    fewest = i;
                anyMessages = anyMessages || !sites.at(i).messages.isEmpty();
            }
            const qsizetype fewestCount = sites.at(fewest).messages.size();
            bool differ = anyMessages && fewestCount == 0;
            for (const MsgInfo &message : sites.at(fewest).messages) {
                bool common = true;
                for (qsizetype other = 0; other < sites.size() && common; ++other) {
                    if (other == fewest)
                        continue;
                    if (sites.at(other).messages.size() > fewestCount)
                        differ = true;
                    if (!hasMessage(sites.at(other), message)) {
                        differ = true;
                        common = false;
                    }
                }
                if (common)
                    d->msgItems.append(MsgListItem(message));
            }
            const bool immediate = std::any_of(d->msgItems.cbegin(), d->msgItems.cend(), [](const MsgListItem &item) {
                return item.startDay == ImmediateStartDay;
            });
            for (MsgListItem &item : d->msgItems)
                item.listHasImmediate = immediate;
            status = differ ? Texts::CommonMessages : Texts::AllMessages;
        } catch (const RunTimeError &error) {
            d->msgItems.clear();
            d->warn(storeText(error));
        }
    }
    d->messageStatus = status;
    emit messagesChanged();
    emit messageStatusChanged(status);
}

qint32 VenuebookDocument::answerTransmitRequest(qint32 which)
{
    if (d->busy)
        return 1;
    d->transmitFile = QDir(d->services.installFolder).filePath(TransmitFileName);
    if (which < 0 || which > 2)
        return 0;
    d->setBusy(true);
    QMetaObject::invokeMethod(this, [this, which] { d->runRequest(which); }, Qt::QueuedConnection);
    return 0;
}

void VenuebookDocument::transmit(const std::function<std::optional<QList<int>>()> &chooseSites)
{
    if (d->busy || !d->services.password.pass())
        return;
    std::optional<QList<int>> sites;
    if (chooseSites) {
        sites = chooseSites();
        if (!sites)
            return;
    } else {
        sites.emplace();
        for (qsizetype i = 0; i < d->siteEntries.size(); ++i)
            sites->append(int(i));
    }
    // A transmission the editor asked for meanwhile has gone first; this one waits for none.
    if (!d->accept())
        return;
    d->runSites(*sites);
    d->setBusy(false);
}

void VenuebookDocument::transmitSites(const QList<int> &siteIndexes)
{
    if (!d->accept())
        return;
    d->runSites(siteIndexes);
    d->setBusy(false);
}

void VenuebookDocument::editorTransmit(EditorScope scope)
{
    if (!d->accept())
        return;
    d->transmitFile = QDir(d->services.installFolder).filePath(TransmitFileName);
    d->runEditor(scope);
}

void VenuebookDocument::simulateTransmit()
{
    if (!d->accept())
        return;
    d->transmitFile = QDir(d->services.installFolder).filePath(TransmitFileName);
    d->runSimulator();
}

void VenuebookDocument::cancelTransmit()
{
    d->cancelRequested = true;
}

void VenuebookDocument::writeTickerSite(const SiteInfo &site, bool isTickerSite)
{
    platform::ProfileFile file(d->tickerFilePath());
    if (isTickerSite) {
        if (!file.write(TickerSiteFile::tickerSiteChanges(site, d->services.profile.read().file()))) {
            d->warn(Texts::TickerNotWritten.arg(QDir::toNativeSeparators(file.path()), file.errorString()));
            return;
        }
        d->tickerSite = site.siteName;
    } else if (!d->tickerSite.isEmpty() && d->tickerSite == site.siteName) {
        if (!file.removeKey(TickerSiteFile::Section, TickerSiteFile::SiteKey)) {
            d->warn(Texts::TickerNotWritten.arg(QDir::toNativeSeparators(file.path()), file.errorString()));
            return;
        }
        d->tickerSite.clear();
    }
}

bool VenuebookDocument::haveDefaultDevice(const std::function<void()> &openDeviceEditor)
{
    if (!d->services.profile.read().defaultDevice().isEmpty())
        return true;
    const Prompter::Answer answer = d->services.prompter.message(
        Texts::CreateDeviceFirst, Prompter::Buttons::YesNoCancel, Prompter::Icon::Question, Texts::Title);
    if (answer != Prompter::Answer::Yes)
        return false;
    if (openDeviceEditor)
        openDeviceEditor();
    return !d->services.profile.read().defaultDevice().isEmpty();
}

namespace {

// What the site editor's OK does to the record beyond its fields, for a new site and an opened one.
SiteInfo withClosingRules(const SiteInfo &edited, const NewSiteChoices &choices)
{
    SiteInfo site = edited;
    if (!choices.wirelessDevice)
        site.capCode.clear();
    if (!choices.memoryConfigInUse) {
        site.keyboardFileSize = 10;
        site.memoryConfig.clear();
    }
    site.useSendTimes = choices.useSendTimes ? 1 : 0;
    if (!choices.useSendTimes) {
        site.sendAfter = 0;
        site.sendBefore = 0;
    }
    if (choices.level < 3) {
        site.brightness = 4;
        site.dimOnTime = 144;
        site.dimOffTime = -1;
        site.photocell = 1;
        if (site.toneType == 3)
            site.toneType = 0;
        site.tuneFile = "None";
    }
    site.compatibility = choices.level | (choices.fullColour ? SiteInfo::FullColorCapable : 0);
    site.noExtendedMemory = choices.extendedMemory ? 0 : 1;
    return site;
}

} // namespace

std::optional<SiteInfo> VenuebookDocument::Private::storeEdited(const SiteInfo &edited, const NewSiteChoices &choices,
                                                                const SiteWrite &write)
{
    const SiteInfo site = withClosingRules(edited, choices);
    if (site.siteName.isEmpty()) {
        warn(Texts::SiteWithoutName);
        return std::nullopt;
    }
    try {
        SiteStore store = openStore(SiteStore::Access::Change);
        if (!write(store, site))
            return std::nullopt;
        store.close();
    } catch (const RunTimeError &error) {
        warn(storeText(error));
        return std::nullopt;
    }
    return site;
}

bool VenuebookDocument::storeNewSite(const SiteInfo &edited, const NewSiteChoices &choices)
{
    const auto insert = [this](SiteStore &store, const SiteInfo &site) {
        if (store.insertNew(site.siteName, site.toBytes()))
            return true;
        d->warn(Texts::SiteNameTaken.arg(toUnicode(site.siteName)));
        return false;
    };
    const std::optional<SiteInfo> stored = d->storeEdited(edited, choices, insert);
    if (!stored)
        return false;
    const suite::profile::ProfileResult remembered = d->services.profile.setCompatibility(choices.level);
    for (const QString &text : remembered.messages())
        d->warn(remembered.isDone() ? text : Texts::SettingNotWritten.arg(text));
    writeTickerSite(*stored, choices.tickerSite);
    refreshAll();
    return true;
}

std::optional<SiteInfo> VenuebookDocument::readSite(const QByteArray &siteName)
{
    try {
        return d->readSite(siteName);
    } catch (const RunTimeError &error) {
        d->warn(storeText(error));
        return std::nullopt;
    }
}

bool VenuebookDocument::storeOpenedSite(const QByteArray &oldName, const SiteInfo &edited,
                                        const NewSiteChoices &choices)
{
    const auto replace = [this, &oldName](SiteStore &store, const SiteInfo &site) {
        if (site.siteName != oldName && store.get(site.siteName)) {
            d->warn(Texts::SiteNameTaken.arg(toUnicode(site.siteName)));
            return false;
        }
        if (store.replace(oldName, site.siteName, site.toBytes()))
            return true;
        d->warn(Texts::SiteGone.arg(toUnicode(oldName)));
        return false;
    };
    const std::optional<SiteInfo> stored = d->storeEdited(edited, choices, replace);
    if (!stored)
        return false;
    writeTickerSite(*stored, choices.tickerSite);
    refreshAll();
    return true;
}

void VenuebookDocument::markUnsent(const QList<QByteArray> &siteNames)
{
    for (SiteListEntry &entry : d->siteEntries) {
        if (siteNames.contains(entry.siteName))
            entry.sent = 0;
    }
    emit siteStatesChanged();
}

void VenuebookDocument::removeSites(const QList<int> &siteIndexes)
{
    const QList<QByteArray> names = d->namesAt(siteIndexes);
    if (names.isEmpty())
        return;
    try {
        SiteStore store = d->openStore(SiteStore::Access::Change);
        for (const QByteArray &name : names)
            store.remove(name);
        store.close();
    } catch (const RunTimeError &error) {
        d->warn(storeText(error));
    }
    refreshAll();
}

void VenuebookDocument::addMessages(const QList<int> &selectedSites, const QStringList &chosenFiles,
                                    const std::function<void(MsgInfo &message)> &takeRemembered)
{
    struct Chosen {
        QByteArray fileName;
        QByteArray folder;
        QByteArray fileTime;
    };
    QList<Chosen> chosen;
    for (const QString &path : chosenFiles) {
        const QFileInfo file(path);
        chosen.append({fromUnicode(file.fileName()), fromUnicode(file.absolutePath() + QLatin1Char('/')), fileTimeOf(file)});
    }
    std::sort(chosen.begin(), chosen.end(), [](const Chosen &a, const Chosen &b) { return a.fileName < b.fileName; });
    const QList<QByteArray> names = d->namesAt(selectedSites);
    if (chosen.isEmpty() || names.isEmpty())
        return;

    QStringList duplicates;
    QList<QByteArray> changed;
    try {
        SiteStore store = d->openStore(SiteStore::Access::Change);
        for (const QByteArray &name : names) {
            SiteInfo site = SiteRecords::read(store, name);
            qint32 sortKey = 0;
            for (const MsgInfo &message : site.messages)
                sortKey = std::max(sortKey, message.sortKey);
            bool added = false;
            for (const Chosen &file : chosen) {
                MsgInfo message;
                message.fileName = file.fileName;
                message.folder = file.folder;
                if (hasMessage(site, message)) {
                    duplicates.append(Texts::AlreadyContains.arg(toUnicode(site.siteName), toUnicode(file.fileName)));
                    continue;
                }
                message.fileTime = file.fileTime;
                message.startDayText = "Always";
                message.sortKey = ++sortKey;
                if (takeRemembered)
                    takeRemembered(message);
                site.insertMessage(message);
                added = true;
            }
            if (!added)
                continue;
            site.sent = 0;
            store.rewrite(name, site.toBytes());
            changed.append(name);
        }
        store.close();
    } catch (const RunTimeError &error) {
        d->warn(storeText(error));
        return;
    }
    for (const QString &text : duplicates)
        d->warn(text);
    for (SiteListEntry &entry : d->siteEntries) {
        if (changed.contains(entry.siteName))
            entry.sent = 0;
    }
    refreshMessages(selectedSites);
    emit sitesChanged();
}

} // namespace venuebook::document
