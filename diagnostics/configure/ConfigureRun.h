#pragma once

#include "diagnostics/configure/ConfigureControls.h"

#include <QByteArray>
#include <QString>

namespace platform {
class RunTimeError;
}

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// One command of the configure dialog as it runs: the program's context, the dialog it was
// sent from, and what its error handler needs to know (the routine, the error phrase, and
// the last reply with the address it came from).
class ConfigureRun {
public:
    ConfigureRun(DiagnosticsContext &context, ConfigureControls &controls) : context(context), controls(controls) {}

    DiagnosticsContext &context;
    ConfigureControls &controls;
    ResultsBox &status() { return controls.status(); }

    // An information box titled "Diagnostics" and the focus on `control`: a refused input.
    void refuse(const QString &message, const QString &control);

    // The reply the handler shows when a run-time error ends the command: the last one
    // received, with the address in hand when the error came.
    QByteArray address;
    QByteArray reply;
};

// Runs `body` under the configure dialog's error handler: a run-time error shows its box
// ("Generated in: frmConfigure, <routine> function"; error 5 as the note that the sign's
// answer could not be understood), then the error phrase and, when a reply had been
// received, that reply as unrecognizable are appended. gCancelFlag is left as it is.
template <typename Body>
void GuardedCommand(ConfigureRun &run, const QString &routine, const QByteArray &errorPhrase, Body &&body);

void ReportConfigureError(ConfigureRun &run, const platform::RunTimeError &error, const QString &routine,
                          const QByteArray &errorPhrase);

} // namespace diagnostics

#include "platform/RunTimeError.h"

namespace diagnostics {

template <typename Body>
void GuardedCommand(ConfigureRun &run, const QString &routine, const QByteArray &errorPhrase, Body &&body)
{
    try {
        body();
    } catch (const platform::RunTimeError &error) {
        ReportConfigureError(run, error, routine, errorPhrase);
    }
}

} // namespace diagnostics
