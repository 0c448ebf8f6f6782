#pragma once

#include <QList>
#include <QString>

namespace venuebook::app {

// One command of the main window: its caption (the menu text, or a name for a command that
// has no menu entry) and the text the status bar shows while it is pointed at.
struct CommandInfo {
    int id = 0;
    QString caption;
    QString statusText;
};

namespace CommandTable {

// Every command, menu or not.
const QList<CommandInfo> &all();
// The command's entry; an empty one (id 0) for an id that is not a command.
CommandInfo of(int id);
// A caption as a sentence names the command: no "&", no accelerator text, no "...".
QString plainCaption(const QString &caption);

} // namespace CommandTable

} // namespace venuebook::app
