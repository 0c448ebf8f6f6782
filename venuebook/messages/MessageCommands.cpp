#include "venuebook/messages/MessageCommands.h"

#include "venuebook/messages/ImmediateWarning.h"
#include "venuebook/messages/MessageEdits.h"
#include "venuebook/messages/MessageTexts.h"
#include "venuebook/messages/RememberedSchedules.h"

#include "venuebook/document/DocumentTexts.h"
#include "venuebook/document/SiteRecords.h"
#include "venuebook/schedules/MessagePaths.h"
#include "venuebook/schedules/ScheduleChoice.h"

#include "platform/Cp1252.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/SiteStore.h"

namespace venuebook::messages {

using platform::Cp1252::toUnicode;
using platform::Prompter;
using platform::RunTimeError;
using suite::sitestore::MsgListItem;
using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;
namespace Texts = MessageTexts;

namespace {

QString storeText(const RunTimeError &error)
{
    return error.description().isEmpty() ? RunTimeError::descriptionOf(error.number()) : error.description();
}

QString alreadyContains(const SiteInfo &site, const QByteArray &fileName)
{
    return document::DocumentTexts::AlreadyContains.arg(toUnicode(site.siteName), toUnicode(fileName));
}

int levelOf(const SiteInfo &site)
{
    return site.compatibility & ~SiteInfo::FullColorCapable;
}

} // namespace

MessageCommands::MessageCommands(MessageServices services) : m_services(std::move(services)) {}

void MessageCommands::warn(const QString &text)
{
    m_services.prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Exclamation,
                                document::DocumentTexts::Title);
}

QList<SiteInfo> MessageCommands::changeSites(const QList<QByteArray> &sites, const SiteChange &change)
{
    QList<SiteInfo> changed;
    QStringList notes;
    try {
        SiteStore store(document::SiteRecords::databasePath(m_services.installFolder), SiteStore::Access::Change,
                        m_services.storeLockWait, m_services.storeVerdict);
        for (const QByteArray &name : sites) {
            const std::optional<QByteArray> record = store.get(name);
            if (!record) {
                notes.append(Texts::SiteGone.arg(toUnicode(name)));
                continue;
            }
            SiteInfo site = document::SiteRecords::parse(name, *record);
            if (!change(site, notes))
                continue;
            site.sent = 0;
            store.rewrite(name, site.toBytes());
            changed.append(site);
        }
        store.close();
    } catch (const RunTimeError &error) {
        warn(storeText(error));
        return {};
    }
    for (const QString &note : notes)
        warn(note);
    return changed;
}

MsgListItem MessageCommands::addedMessage(const QString &path) const
{
    MsgListItem item = MessageEdits::newMessage(path);
    if (m_services.profile.read().saveSchedule())
        RememberedSchedules(platform::ProfileFile(m_services.pastScheduleFile)).recall(item);
    return item;
}

QList<SiteInfo> MessageCommands::insertMessages(const QList<QByteArray> &sites, const MsgListItem &anchor,
                                                const QStringList &chosenFiles)
{
    QList<MsgListItem> added;
    for (const schedules::MessagePath &path : schedules::messagePaths(chosenFiles))
        added.append(addedMessage(toUnicode(path.folder + path.fileName)));
    if (added.isEmpty())
        return {};
    return changeSites(sites, [&](SiteInfo &site, QStringList &notes) {
        const MessageEdits::InsertOutcome outcome = MessageEdits::insertMessages(site, anchor, added);
        for (const QByteArray &fileName : outcome.duplicates)
            notes.append(alreadyContains(site, fileName));
        return outcome.changed;
    });
}

QList<SiteInfo> MessageCommands::replaceMessage(const QList<QByteArray> &sites, const MsgListItem &anchor,
                                                const QString &chosenFile)
{
    const MsgListItem replacement = addedMessage(chosenFile);
    return changeSites(sites, [&](SiteInfo &site, QStringList &notes) {
        const MessageEdits::ReplaceOutcome outcome = MessageEdits::replaceMessage(site, anchor, replacement);
        if (outcome == MessageEdits::ReplaceOutcome::AlreadyContains)
            notes.append(alreadyContains(site, replacement.fileName));
        return outcome == MessageEdits::ReplaceOutcome::Replaced;
    });
}

QList<SiteInfo> MessageCommands::removeMessages(const QList<QByteArray> &sites, const QList<MsgListItem> &removed)
{
    return changeSites(sites, [&](SiteInfo &site, QStringList &) { return MessageEdits::removeMessages(site, removed); });
}

QList<SiteInfo> MessageCommands::scheduleMessages(const QList<QByteArray> &sites, const QList<MsgListItem> &selected,
                                                  const schedules::ScheduleChoice &choice)
{
    QList<MsgListItem> rescheduled = selected;
    const suite::profile::VenuebookReading settings = m_services.profile.read();
    RememberedSchedules remembered{platform::ProfileFile(m_services.pastScheduleFile)};
    for (MsgListItem &item : rescheduled) {
        choice.applyTo(item);
        if (settings.saveSchedule())
            remembered.remember(item, settings.saveScheduleCount());
    }
    const QList<SiteInfo> changed = changeSites(
        sites, [&](SiteInfo &site, QStringList &) { return MessageEdits::scheduleMessages(site, rescheduled); });

    for (const SiteInfo &site : changed) {
        // Read again for every site: a No for one site's level holds for the next of that level.
        const std::optional<QString> warning =
            immediateWarning(choice.startDay, levelOf(site), site.siteName, m_services.profile.read());
        if (!warning)
            continue;
        if (m_services.prompter.message(*warning, Prompter::Buttons::YesNo, Prompter::Icon::Information,
                                        document::DocumentTexts::Title)
            != Prompter::Answer::No)
            continue;
        const suite::profile::ProfileResult result = m_services.profile.declineImmediateWarning(levelOf(site));
        for (const QString &text : result.messages())
            warn(result.isDone() ? text : document::DocumentTexts::SettingNotWritten.arg(text));
    }
    return changed;
}

void MessageCommands::editMessages(const QList<MsgListItem> &selected)
{
    if (selected.isEmpty()) {
        m_services.starter.start(Texts::EditorProgram, {}, platform::ShowState::Normal);
        return;
    }
    for (const MsgListItem &item : selected)
        m_services.starter.start(Texts::EditorProgram, {toUnicode(item.folder + item.fileName)},
                                 platform::ShowState::Normal);
}

} // namespace venuebook::messages
