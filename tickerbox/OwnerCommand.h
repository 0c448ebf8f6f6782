#pragma once

class QObject;

namespace tickerbox::OwnerCommand {

// The owner's Help command.
inline constexpr int Help = 57670;

// Runs `command` as the owner window's menu would, through its invokable runCommand(int);
// false when there is no owner or it takes no commands.
bool send(QObject *owner, int command);

} // namespace tickerbox::OwnerCommand
