#include "venuebook/app/CommandTable.h"

#include "venuebook/app/FrameCommandIds.h"

#include "platform/MenuCaption.h"

namespace venuebook::app::CommandTable {

namespace {

namespace Id = FrameCommandIds;

CommandInfo now(int id, const char *caption, const char *statusText)
{
    return {id, QString::fromUtf8(caption), QString::fromUtf8(statusText)};
}

QList<CommandInfo> build()
{
    return {
        now(Id::NewSite, "&New Site\tCtrl+N", "Create a new site"),
        now(Id::OpenSite, "Open &Site\tCtrl+O", "Open the selected site for editing"),
        now(Id::NewGroup, "New &Group\tAlt+N", "Create a new group of sites"),
        now(Id::OpenGroup, "&Open Group  \tAlt+O", "Open the selected group for editing"),
        now(Id::Remove, "&Remove...\tDel", "Remove the selected sites, groups or messages"),
        now(Id::Transmit, "&Transmit...\tAlt-T", "Build and send the jobs of the sites"),
        now(Id::Exit, "E&xit", "Quit the site manager"),
        now(Id::ConnectionDevice, "Connection &Device...\tAlt+D", "Create new or edit existing connection device"),
        now(Id::CounterFile, "&Counter File...\tAlt+C", "Create new or edit existing counter file"),
        now(Id::NewsFile, "&News File...", "Create new or edit existing news file"),
        now(Id::AutomodeFile, "A&utomode File...\tAlt+U", "Create new or edit existing automode file"),
        now(Id::TuneFile, "T&une File...", "Create new or edit existing tune file"),
        now(Id::SelectAll, "Select All\tCtrl+[", "Select every entry of the list"),
        now(Id::DeselectAll, "Deselect All\tCtrl+]", "Clear the selection of the list"),
        now(Id::SwitchPane, "Switch Pane\tF6", "Move to the next pane"),
        now(Id::PreviousPane, "Previous Pane", "Move to the previous pane"),
        now(Id::Preferences, "&Preferences\tAlt+P", "Change the site manager's preferences"),
        now(Id::SetPassword, "Set Pass&word...", "Set, change or remove the site manager password"),
        now(Id::Copy, "&Copy", "Copy the selection to the clipboard"),
        now(Id::Paste, "&Paste", "Insert the contents of the clipboard"),
        now(Id::Cut, "Cu&t", "Cut the selection to the clipboard"),
        now(Id::Undo, "&Undo", "Undo the last edit"),
        now(Id::Add, "&Add...\tCtrl+A", "Add messages to the selected sites"),
        now(Id::Insert, "&Insert...\tCtrl+I", "Insert a message before the selected one"),
        now(Id::Replace, "&Replace...\tCtrl+R", "Replace the selected message"),
        now(Id::Schedule, "&Schedule...\tCtrl+S", "Schedule the selected messages"),
        now(Id::Edit, "&Edit\tCtrl+E", "Edit messages in the message editor"),
        now(Id::ViewToolbar, "&Toolbar", "Show or hide the toolbar"),
        now(Id::ViewStatusBar, "&Status Bar", "Show or hide the status bar"),
        now(Id::HelpContents, "&Contents\tF1", "List the help topics"),
        now(Id::Help, "Help", "List the help topics"),
        now(Id::About, "&About Site Manager", "Show the program's name, version and copyright"),
    };
}

} // namespace

const QList<CommandInfo> &all()
{
    static const QList<CommandInfo> table = build();
    return table;
}

CommandInfo of(int id)
{
    for (const CommandInfo &command : all())
        if (command.id == id)
            return command;
    return {};
}

QString plainCaption(const QString &caption)
{
    QString plain = platform::withoutMnemonicMarks(caption.section(QLatin1Char('\t'), 0, 0));
    plain.remove(QStringLiteral("..."));
    return plain.trimmed();
}

} // namespace venuebook::app::CommandTable
