#pragma once

#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SetupFailure.h"
#include "kickstand/setup/WizardChoices.h"

#include <QByteArray>

#include <variant>

namespace kickstand::setup {

// The one line of SITE.DAT for the first site, CR LF included; a failure when a typed field
// holds what would split it (FieldCheck).
std::variant<QByteArray, SetupFailure> siteDatLine(const WizardChoices &choices, int compatibility,
                                                   const QString &siteName, const QString &deviceName);

// Replaces SITE.DAT (install folder) with that line, starts "Corbelon /n" without waiting for
// it and pauses 3 seconds; a failure is reported here.
void CreateDATFiles(KickstandContext &context, const WizardChoices &choices, int compatibility, const QString &siteName,
                    const QString &deviceName);

inline constexpr char CreateDatFilesStep[] = "Create DAT Files";
inline constexpr char SiteFileName[] = "SITE.DAT";
inline constexpr int CorbelonPauseMs = 3000;

} // namespace kickstand::setup
