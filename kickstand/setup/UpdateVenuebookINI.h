#pragma once

#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/WizardChoices.h"

#include <QStringList>

namespace kickstand::setup {

// The lines of the site manager's profile holding only the first connection device.
QStringList venuebookLines(const WizardChoices &choices, const QString &deviceName);

// Replaces Venuebook.ini (Windows folder) with those lines; a failure is reported here.
void UpdateVenuebookINI(KickstandContext &context, const WizardChoices &choices, const QString &deviceName);

inline constexpr char UpdateVenuebookStep[] = "Update Site Manager INI";

} // namespace kickstand::setup
