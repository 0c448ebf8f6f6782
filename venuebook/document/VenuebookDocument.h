#pragma once

#include "venuebook/document/SiteListEntry.h"

#include "platform/FileLock.h"
#include "suite/sitestore/MsgListItem.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <memory>

namespace platform {
class Prompter;
class ProgramStarter;
} // namespace platform

namespace suite::profile {
class VenuebookProfile;
}

namespace suite::sitestore {
struct SiteInfo;
class StoreVerdict;
}

namespace venuebook::document {

class FillInDialogs;
class PasswordGate;
class TransmissionProgress;

// What the document is given by the program that runs it. Every path is absolute.
struct DocumentServices {
    platform::Prompter &prompter;
    platform::ProgramStarter &starter; // starts the communications manager with a job line
    TransmissionProgress &progress;
    PasswordGate &password;
    FillInDialogs &fillIns; // asked for the fill-in variables of the messages sent
    suite::profile::VenuebookProfile &profile;
    QString installFolder; // sitebase32.dat, the job folders, transmit.$$$ and kelt_com.ini
    QString mimicorIni;    // the simulator's settings, read for a simulator transmission
    // How long a command waits for another program's session of the site database.
    std::chrono::milliseconds storeLockWait = platform::FileLock::DefaultWait;
    // What is known of the site database, shared with the program's other writers of it, who
    // go by what the site list's reading found; none: the document keeps its own.
    suite::sitestore::StoreVerdict *storeVerdict = nullptr;
};

// What the New Site pages choose beyond the fields of the site record.
struct NewSiteChoices {
    int level = 0; // the compatibility index 0-4
    bool fullColour = false;
    bool extendedMemory = true;
    bool memoryConfigInUse = false;
    bool useSendTimes = false;
    bool tickerSite = false;
    bool wirelessDevice = false; // the "Wireless" key of the site's connection device
};

// The site manager's one document: the lists the panes show (every site, the messages of the
// selected sites, the groups), the ticker site, and the transmissions. It keeps no site record
// between commands: every command opens the site database, does its work and closes it again,
// and a database failure stops the command with the store's text and leaves the file as it was.
// A damaged database, found when the site list reads it whole or when a change checks it, is
// never written: every change is refused with its damage until the file is another one, and a
// Transmit, which marks the sites it sends, before it builds a job.
class VenuebookDocument : public QObject {
    Q_OBJECT
public:
    static inline const QString TransmitFileName = QStringLiteral("transmit.$$$");
    static inline const QString TickerFileName = QStringLiteral("kelt_com.ini");
    // The message editor's main window, raised at the end of an editor transmission.
    static inline const QString EditorInstanceName = QStringLiteral("KTRMessageQuillpad");

    // Loads the site list, the group list and the ticker site.
    explicit VenuebookDocument(DocumentServices services, QObject *parent = nullptr);
    ~VenuebookDocument() override;

    // The lists ---------------------------------------------------------------------------
    const QList<SiteListEntry> &siteEntries() const;
    const QList<suite::sitestore::MsgListItem> &msgItems() const;
    const QStringList &groupEntries() const;
    const QByteArray &tickerSite() const;
    const QString &installFolder() const;
    // What status pane 1 shows: "COMMON MESSAGES", "ALL MESSAGES", or empty text.
    const QString &messageStatus() const;

    void loadSiteList();
    void loadGroupList();
    // Both lists again; the views are told (sitesChanged, groupsChanged).
    void refreshAll();
    // The messages the sites at these indexes of siteEntries() have in common.
    void refreshMessages(const QList<int> &selectedSites);

    // Transmissions ---------------------------------------------------------------------------
    // While a transmission runs (from its acceptance to its end).
    bool isBusy() const;
    // The message editor's request (0 all sites, 1 the editor transmit sites, 2 the simulator):
    // 1 while busy, and nothing else happens; otherwise 0, and for 0 to 2 the document becomes
    // busy at once and posts itself the transmission of transmit.$$$, which runs after the
    // answer has gone back.
    qint32 answerTransmitRequest(qint32 which);
    // The Transmit command: the password, then the sites `chooseSites` names (the Transmit
    // dialog; nothing: cancelled); without a chooser every site of the database.
    void transmit(const std::function<std::optional<QList<int>>()> &chooseSites = {});
    // Transmits the sites at these indexes of siteEntries(), in order (the caller has asked
    // for the password).
    void transmitSites(const QList<int> &siteIndexes);
    enum class EditorScope { AllSites, EditorTransmitSites };
    void editorTransmit(EditorScope scope);
    void simulateTransmit();
    // The progress dialog's Cancel.
    void cancelTransmit();

    // Sites -------------------------------------------------------------------------------
    // kelt_com.ini, after a site was stored: for the ticker site its connection; for another
    // site that was the ticker site, the site key removed.
    void writeTickerSite(const suite::sitestore::SiteInfo &site, bool isTickerSite);

    // New Site may go on: a default connection device exists. Without one the user is asked
    // whether to create one now; on Yes `openDeviceEditor` runs and the default is looked at
    // again.
    bool haveDefaultDevice(const std::function<void()> &openDeviceEditor);
    // New Site's OK: applies the page choices to the edited record, remembers the level for
    // the next new site, stores the site, writes the ticker site file and reloads the lists.
    // False, with the reason shown, when the name is taken or the database fails.
    bool storeNewSite(const suite::sitestore::SiteInfo &edited, const NewSiteChoices &choices);

    // Open Site: the stored record of a listed site; nothing, with the reason shown, when it is
    // no longer in the database or the database fails.
    std::optional<suite::sitestore::SiteInfo> readSite(const QByteArray &siteName);
    // Open Site's OK: the page choices applied as for a new site, the record stored under its
    // (possibly new) name in place of `oldName`, the ticker site file written and the lists
    // reloaded. False, with the reason shown, when the new name is another site's, the site has
    // gone or the database fails.
    bool storeOpenedSite(const QByteArray &oldName, const suite::sitestore::SiteInfo &edited,
                         const NewSiteChoices &choices);
    // A message command changed these sites: their entries are no longer sent.
    void markUnsent(const QList<QByteArray> &siteNames);
    // Remove: the sites at these indexes of siteEntries() leave the database; one that has gone
    // already is passed over. The lists are reloaded.
    void removeSites(const QList<int> &siteIndexes);

    // Add Messages: the chosen message files (absolute paths, all of one folder) added to the
    // sites at these indexes of siteEntries(), after the messages they have, in file name
    // order. A file a site already has is not added to it again.
    // `takeRemembered`, when given, gives each new message the schedule remembered for its name.
    void addMessages(const QList<int> &selectedSites, const QStringList &chosenFiles,
                     const std::function<void(suite::sitestore::MsgInfo &message)> &takeRemembered = {});

    // The message file of the editor transmissions, once a request was accepted.
    const QString &transmitFile() const;

signals:
    void sitesChanged();
    // The sent state of some entries changed; the entries themselves are the same.
    void siteStatesChanged();
    void groupsChanged();
    void messagesChanged();
    void messageStatusChanged(const QString &text);
    // A transmission began or ended.
    void busyChanged(bool busy);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace venuebook::document
