#pragma once

#include "venuebook/document/SiteListEntry.h"
#include "venuebook/sites/DeviceKind.h"
#include "venuebook/sites/SitePageValues.h"

#include <QList>
#include <QString>

#include <optional>

// The checks a page of the site editor makes when it is left and on OK: the text of the
// warning that keeps the operator on the page, or nothing when the page may be left.
namespace venuebook::sites::SiteChecks {

inline constexpr int MinKeyboardFileSize = 10;
inline constexpr int MaxKeyboardFileSize = 8000;

// `siteEntries` are the sites of the database, for the name check (none: no check); a name
// that is still `openedName` is not checked against them.
std::optional<QString> siteInfoRefusal(const SiteInfoValues &values, const DeviceKind &device,
                                       const std::optional<QList<document::SiteListEntry>> &siteEntries,
                                       const QString &openedName);

// The address list (after an empty list was replaced by "00"), then the custom tone.
std::optional<QString> signInfoRefusal(const SignInfoValues &values);

// The dimming times at `level`, the keyboard file size and the memory configuration in use.
std::optional<QString> advancedRefusal(const AdvancedValues &values, int level);

} // namespace venuebook::sites::SiteChecks
