#pragma once

#include "platform/ProfileFile.h"
#include "suite/sitestore/SiteInfo.h"

// The site a simulator transmission sends to: the sign simulator's display as its settings
// file (mimicor.ini) describes it, reached through the simulator device.
namespace venuebook::document {

// From [Settings]: "ExtendedMem" (default 1) gives the extended memory, a non-zero
// "RgbDotPics" (default 0) full colour; the level is always 4.
suite::sitestore::SiteInfo simulatorSite(const platform::ProfileFile::Snapshot &simulatorSettings);

} // namespace venuebook::document
