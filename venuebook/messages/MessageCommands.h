#pragma once

#include "platform/FileLock.h"
#include "suite/sitestore/MsgListItem.h"
#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform {
class Prompter;
class ProgramStarter;
} // namespace platform

namespace suite::profile {
class VenuebookProfile;
}

namespace suite::sitestore {
class StoreVerdict;
}

namespace venuebook::schedules {
struct ScheduleChoice;
}

namespace venuebook::messages {

// What the message list's commands are given. Every path is absolute.
struct MessageServices {
    platform::Prompter &prompter;
    platform::ProgramStarter &starter;           // starts the message editor
    suite::profile::VenuebookProfile &profile;   // SaveSchedule, its count, the Immediate warnings
    QString installFolder;                       // sitebase32.dat
    QString pastScheduleFile;                    // pastschd.ini in the program folder
    std::chrono::milliseconds storeLockWait = platform::FileLock::DefaultWait;
    // What the program knows of the site database (the document's verdict); none: every
    // command checks the whole file before it changes it.
    suite::sitestore::StoreVerdict *storeVerdict = nullptr;
};

// The message list's commands on the selected sites, named in selection order. Each opens the
// site database once, changes the sites that it concerns, clears their `sent` and closes the
// database again; a database failure is shown with the store's text and leaves the file as it
// was. A selected site no longer in the database is skipped with a message. The messages of
// a command (a site that has a file already, a site gone) are shown after the database was
// closed. Each returns the sites changed, as they are now stored.
class MessageCommands {
public:
    explicit MessageCommands(MessageServices services);

    // Insert: the chosen files, in name order, directly above the anchor in every site.
    QList<suite::sitestore::SiteInfo> insertMessages(const QList<QByteArray> &sites,
                                                     const suite::sitestore::MsgListItem &anchor,
                                                     const QStringList &chosenFiles);
    // Replace: the chosen file takes the anchor's place, with its own remembered schedule or
    // "Always".
    QList<suite::sitestore::SiteInfo> replaceMessage(const QList<QByteArray> &sites,
                                                     const suite::sitestore::MsgListItem &anchor,
                                                     const QString &chosenFile);
    // Remove: the messages leave every site.
    QList<suite::sitestore::SiteInfo> removeMessages(const QList<QByteArray> &sites,
                                                     const QList<suite::sitestore::MsgListItem> &removed);
    // Schedule: the choice goes to each of the messages (remembered when the settings ask for
    // it) and to every site that has them; a site then gets the Immediate warning once, and a
    // No to it is written to the settings.
    QList<suite::sitestore::SiteInfo> scheduleMessages(const QList<QByteArray> &sites,
                                                       const QList<suite::sitestore::MsgListItem> &selected,
                                                       const schedules::ScheduleChoice &choice);
    // Edit: the message editor, once for each message, with its file; without a message, once
    // with none. A failed start is not reported.
    void editMessages(const QList<suite::sitestore::MsgListItem> &selected);

    // A message file as Insert and Replace add it, with the schedule remembered for its name
    // when the settings ask for that.
    suite::sitestore::MsgListItem addedMessage(const QString &path) const;

private:
    // Changes one site; true when it changed. Texts for the user go to `notes`.
    using SiteChange = std::function<bool(suite::sitestore::SiteInfo &site, QStringList &notes)>;
    QList<suite::sitestore::SiteInfo> changeSites(const QList<QByteArray> &sites, const SiteChange &change);
    void warn(const QString &text);

    MessageServices m_services;
};

} // namespace venuebook::messages
