#pragma once

#include "venuebook/document/SiteListEntry.h"
#include "venuebook/schedules/NoneFileChoice.h"
#include "venuebook/sites/GroupLists.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Prompter;
}

namespace suite::profile {
class VenuebookProfile;
}

namespace venuebook::siteforms {

// How the file dialog with a "None" button closed, and the file chosen.
struct FileChoice {
    schedules::NoneFileChoice::Outcome outcome = schedules::NoneFileChoice::Outcome::Cancelled;
    QString path;
};

// What the site editor is given by the command that runs it.
struct SiteEditorServices {
    platform::Prompter &prompter; // every warning and information box
    // The device list and device kinds are read from it, and Group Info writes [Groups] on OK.
    suite::profile::VenuebookProfile &profile;
    // The sites of the database, for the site name check; none: no check.
    std::optional<QList<document::SiteListEntry>> siteEntries;
    // The Create New Group dialog: the name and join choice, or nothing when cancelled.
    std::function<std::optional<sites::CreatedGroup>()> createGroup;
    // The open-file dialog with its "None" button, for the counter, automode and tune files.
    std::function<FileChoice(const schedules::NoneFileChoice::Kind &kind)> chooseFile;
    // Help: the main window opens the help file.
    std::function<void()> help;
};

} // namespace venuebook::siteforms
