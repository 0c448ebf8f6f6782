#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// The data of the dimming level write for the entry chosen in cboBrightnessLevel (0 "12.5%"
// to 7 "100%"): the photocell flag, "1" enabled or "0", then the level as two digits, the
// percentage without its fraction and "99" for 100% ("12", "25", "37", "50", "62", "75",
// "87", "99"). Empty for an entry the list does not have.
QByteArray DimLevelCode(int entry, bool photocellEnabled);

// "Set Dim Level": the level chosen in cboBrightnessLevel(index) and the photocell flag of
// chkLightSensorOn(index), both read once when the command starts, under label "@". Each
// address is read back with "F@" and its dimming register shown in the texts of the tab's
// controller family (index 0 "4410", 1 "4420", 2 "4415"). Nothing is read back after the
// write to all signs.
void SetDimLevel(ConfigureRun &run, qint16 index);

} // namespace diagnostics
