#pragma once

#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SeriesTable.h"
#include "kickstand/setup/WizardChoices.h"

namespace kickstand::setup {

// Finish: the site manager's profile, then the editor's and the simulator's, then the import
// file and the database rebuild; a failure of the second stops there with the problem message.
void runFinish(KickstandContext &context, const WizardChoices &choices, const SeriesTable &table);

inline constexpr char FirstSiteProblem[] = "There was a problem creating your first site, you will have to manually "
                                           "setup your site through Tarselink's Site Manager.";

} // namespace kickstand::setup
