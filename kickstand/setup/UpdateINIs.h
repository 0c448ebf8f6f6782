#pragma once

#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SeriesTable.h"
#include "kickstand/setup/WizardChoices.h"

namespace kickstand::setup {

// The sign's series from the series table: Quillpad.ini (Windows folder) replaced with the
// series and its menu items from Edseries.ini, and the display recorded in mimicor.ini
// (install folder; begun from the shipped one when it has none yet). Gives the compatibility
// value, or -1 after a failure, which is reported here. Quillpad.ini is written only when the
// series has menu items.
int UpdateINIs(KickstandContext &context, const WizardChoices &choices, const SeriesTable &table);

inline constexpr char UpdateInisStep[] = "Update INIs";

} // namespace kickstand::setup
