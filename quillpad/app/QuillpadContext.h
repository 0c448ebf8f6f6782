#pragma once

#include "quillpad/document/RecentFileList.h"
#include "quillpad/icons/IconLibrary.h"
#include "quillpad/settings/CustomizeChoice.h"
#include "quillpad/settings/MenuMasks.h"
#include "quillpad/settings/QuillpadProfile.h"
#include "quillpad/snippets/SnippetLibrary.h"
#include "quillpad/transmit/TransmissionHandOver.h"

#include "suite/password/PasswordStore.h"

#include "platform/Clock.h"
#include "platform/ProgramLauncher.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform {
class InstanceChannel;
class Prompter;
class WindowActivation;
} // namespace platform

namespace quillpad::commands {
class CodeDialogs;
class OptionDialogs;
} // namespace quillpad::commands

namespace quillpad::app {

class MainFrame;
class MessageWindow;

// What the program is started with.
struct QuillpadServices {
    platform::Prompter &prompter;
    QString programFolder;                           // the icon bundles and the help file
    commands::CodeDialogs *codeDialogs = nullptr;     // nullptr: the real dialogs
    commands::OptionDialogs *optionDialogs = nullptr; // nullptr: the real dialogs
    platform::ProgramStarter *starter = nullptr;      // nullptr: programs of the program folder
    platform::Clock *clock = nullptr;                 // nullptr: the system clock
};

// Everything the running editor holds: its profile, icon library and command masks, the
// password, the recent files and the main window.
class QuillpadContext {
public:
    static inline const QString InstanceName = QStringLiteral("KTRMessageQuillpad");
    static constexpr char HelpFile[] = "tarsel.html";

    explicit QuillpadContext(QuillpadServices services);
    ~QuillpadContext();

    // The start once this process holds the instance name: the password (when one is set),
    // the icon library, the masks, the main window at its placement, and the message of the
    // command line (`path`) or else a new one. False when the program is to end: the password
    // was not given, or the user was told why it cannot go on. `channel` takes the hand-overs
    // of later starts; nullptr takes none.
    bool start(const QString &path, platform::InstanceChannel *channel);

    // A later start's message: the path of its command line is opened (after the answer).
    qint32 takeHandOver(qint32 kind, const QByteArray &data);

    platform::Prompter &prompter() { return m_services.prompter; }
    const QString &programFolder() const { return m_services.programFolder; }
    settings::QuillpadProfile &profile() { return m_profile; }
    const icons::IconLibrary &icons() const { return m_icons; }
    const settings::MenuMasks &masks() const { return m_masks; }
    suite::password::PasswordStore &password() { return m_password; }
    document::RecentFileList &recentFiles() { return m_recentFiles; }
    commands::CodeDialogs &codeDialogs();
    commands::OptionDialogs *optionDialogs();
    snippets::SnippetLibrary &snippets() { return m_snippets; }
    platform::Clock &clock() { return m_services.clock ? *m_services.clock : m_clock; }
    transmit::TransmissionHandOver &transmission() { return m_transmission; }
    MainFrame *frame() { return m_frame.get(); }

    // Loads the icon library of the style and keeps the style in the profile. When it cannot
    // be loaded the user is told, and the library in use stays.
    bool loadIconStyle(icons::IconStyle style);

    // Customize's OK for the active message: the series and its masks at once, the icon style,
    // the message's tab width.
    void applyCustomizeChoice(const settings::CustomizeChoice &choice, MessageWindow &window);

    // Tells the user what a profile write came to, when it did not simply work.
    void tellProfileResult(const suite::profile::ProfileResult &result);

private:
    bool passPasswordGate();

    QuillpadServices m_services;
    settings::QuillpadProfile m_profile;
    icons::IconLibrary m_icons;
    settings::MenuMasks m_masks;
    suite::password::PasswordStore m_password;
    document::RecentFileList m_recentFiles;
    std::unique_ptr<commands::CodeDialogs> m_ownCodeDialogs;
    platform::SystemClock m_clock;
    platform::ProgramLauncher m_launcher;
    transmit::TransmissionHandOver m_transmission;
    std::unique_ptr<commands::OptionDialogs> m_ownOptionDialogs;
    snippets::SnippetLibrary m_snippets;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<platform::WindowActivation> m_activation;
};

} // namespace quillpad::app
