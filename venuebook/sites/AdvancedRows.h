#pragma once

#include <QStringList>

// The rows of the drop-down lists of the Advanced page; a site record keeps the row index,
// except for the temperature, whose row text it keeps.
namespace venuebook::sites::AdvancedRows {

// "-12:00" .. "-01:00", "00:00", "+01:00" .. "+12:00".
const QStringList &timeZones();
// "N/A", "-9" .. "-1", "+0" .. "+9".
const QStringList &temperatures();
// "12:00 AM", "01:00 AM" .. "11:00 PM", for After and Before.
const QStringList &hours();
// "0", "12.5" .. "100".
const QStringList &brightness();
// The ten-minute slots "12:00 AM" .. "11:50 PM", then "Never".
const QStringList &dimTimes();

} // namespace venuebook::sites::AdvancedRows
