#pragma once

#include "venuebook/app/SiteManagerPassword.h"

#include "suite/password/PasswordStore.h"
#include "suite/profile/VenuebookProfile.h"
#include "suite/sitestore/StoreVerdict.h"

#include "platform/Clock.h"
#include "platform/ProgramLauncher.h"

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class InstanceChannel;
class Prompter;
class WindowActivation;
} // namespace platform

namespace venuebook::document {
class SiteDeviceUsers;
class VenuebookDocument;
} // namespace venuebook::document

namespace venuebook::app {

class FillInVariableDialogs;
class MainFrame;
class ProgressDialog;

// What the program is started with.
struct VenuebookServices {
    platform::Prompter &prompter;
    QString programFolder;                       // the help file
    platform::ProgramStarter *starter = nullptr; // nullptr: the programs of the program folder
};

// Everything the running site manager holds: its profile, the password and whether it was
// given, what is known of the site database (the verdict of the document's reading of it, which
// every writer of the database goes by), the document with its progress dialog, the sites the
// device dialogs look at, and the main window.
class VenuebookContext {
public:
    static inline const QString InstanceName = QStringLiteral("KTRVenuebook");
    static constexpr char HelpFile[] = "tarsel.html";
    static constexpr char EditorProgram[] = "Quillpad";

    explicit VenuebookContext(VenuebookServices services);
    ~VenuebookContext();

    // The start once this process holds the instance name: the password (unless the program
    // was started minimised without activation: then the window's first restore or the first
    // command that changes or transmits asks), the document, and the main window at its
    // placement. False when the password was not given: the program ends, and no window was
    // shown. `channel` takes the message editor's transmission requests and the activation;
    // nullptr takes none.
    bool start(platform::InstanceChannel *channel);

    // The message editor's request, answered at once (0 taken, 1 busy); the transmission runs
    // after the answer has gone back.
    qint32 answerTransmitRequest(qint32 which);

    platform::Prompter &prompter() { return m_services.prompter; }
    const QString &programFolder() const { return m_services.programFolder; }
    suite::profile::VenuebookProfile &profile() { return m_profile; }
    suite::password::PasswordStore &passwordStore() { return m_passwordStore; }
    SiteManagerPassword &password() { return m_password; }
    bool passwordGiven() const { return m_password.isGiven(); }
    platform::Clock &clock() { return m_clock; }
    platform::ProgramStarter &starter() { return m_services.starter ? *m_services.starter : m_launcher; }
    suite::sitestore::StoreVerdict &storeVerdict() { return m_storeVerdict; }
    document::SiteDeviceUsers &deviceUsers() { return *m_deviceUsers; }
    document::VenuebookDocument *document() { return m_document.get(); }
    ProgressDialog *progress() { return m_progress.get(); }
    MainFrame *frame() { return m_frame.get(); }

    // Tells the user what a profile write came to, when it did not simply work.
    void tellProfileResult(const suite::profile::ProfileResult &result);

private:
    void askOnRestore();

    VenuebookServices m_services;
    suite::profile::VenuebookProfile m_profile;
    suite::password::PasswordStore m_passwordStore;
    SiteManagerPassword m_password;
    platform::SystemClock m_clock;
    platform::ProgramLauncher m_launcher;
    suite::sitestore::StoreVerdict m_storeVerdict;
    std::unique_ptr<document::SiteDeviceUsers> m_deviceUsers;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<ProgressDialog> m_progress;
    std::unique_ptr<FillInVariableDialogs> m_fillIns;
    std::unique_ptr<document::VenuebookDocument> m_document;
    std::unique_ptr<platform::WindowActivation> m_activation;
    QObject m_requests; // what the transmission requests are answered on: it goes first
};

} // namespace venuebook::app
