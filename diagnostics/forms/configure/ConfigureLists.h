#pragma once

#include <QStringList>

// The entries of the configure dialog's lists.
namespace diagnostics::forms::lists {

// "12:00 AM", "12:10 AM" ... "11:50 PM": one entry per ten minutes of the day.
QStringList DimTimes();
// The dim times, then "Always" and "Never".
QStringList DimOnTimes();
QStringList TimeFormats();
// "0" ... "9", "A" ... "F".
QStringList Digits();
QStringList BrightnessLevels();
// "-9" ... "9".
QStringList TempOffsets();
// Five test modes; the 8300 and Wexmoor/Kelvane tabs (index 1, 2) have two more.
QStringList RunModes(int index);
// Baud rates and data formats in the order of their register codes: from "Autobaud" on the
// Elderline tab (index 0), from "1200 (8N1)" on the others.
QStringList SerialData(int index);
// "Master", "Slave", and on the 8300 and Wexmoor/Kelvane tabs "2ndary Master".
QStringList MasterSlave(int index);
QStringList NoYes();
QStringList OffOn();
QStringList OnOff();
QStringList Colors();
QStringList DriverHeights();
QStringList ColorCorrections();
QStringList UnitTypes();
QStringList ColorTables();

} // namespace diagnostics::forms::lists
