#pragma once

#include "diagnostics/configure/ConfigureRun.h"

namespace diagnostics {

// The routines of Reconfigure Unit run one after the other within one command, each under
// its own error handler and each with its own reply: the handler of one never shows the
// reply another received.
template <typename Body>
void GuardedUnitRoutine(ConfigureRun &run, const QString &routine, const QByteArray &errorPhrase, Body &&body)
{
    run.reply.clear();
    GuardedCommand(run, routine, errorPhrase, body);
    run.reply.clear();
}

} // namespace diagnostics
