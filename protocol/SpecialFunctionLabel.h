#pragma once

// Labels of the special functions, written right after "E" (write) or "F" (read). The reply to
// a read carries "E" + the same label + data.
namespace protocol::SpecialFunctionLabel {

// Read: general information; its first nine data characters are the firmware part number.
inline constexpr char GeneralInformation[] = "\"";
inline constexpr int PartNumberLength = 9;
// Read: the serial number.
inline constexpr char SerialNumber[] = "A";
inline constexpr int SerialNumberLength = 20;
// Read: sign size, columns then rows, four hexadecimal digits each.
inline constexpr char SignSize[] = "U1";
inline constexpr int SignSizeLength = 8;
// Read: DIP switch banks and memory size.
inline constexpr char DipSwitches[] = "U6";
// Write, no data: reset the sign.
inline constexpr char Reset[] = ",";
// Write: memory configuration entries; with no data it clears the sign's memory.
inline constexpr char MemoryConfiguration[] = "$";
// Write with data "1": sound the beeper.
inline constexpr char Beeper[] = "(";
inline constexpr char BeeperSound[] = "1";
// Read and write: time format letter.
inline constexpr char TimeFormat[] = "'";
// Read: the error status byte.
inline constexpr char ErrorStatus[] = "*";
// Write: clear the error status.
inline constexpr char ClearErrorStatus[] = "4";
// Read and write: dim-on and dim-off times.
inline constexpr char DimTimes[] = "/";
// Read (as "F:0") and write: run time table.
inline constexpr char RunTimeTable[] = ":";
// Read and write: date.
inline constexpr char Date[] = ";";
// Write: day of the week.
inline constexpr char DayOfWeek[] = "&";
// Read and write: time of day.
inline constexpr char TimeOfDay[] = " ";
// Read and write: dimming register.
inline constexpr char DimmingRegister[] = "@";
// Read and write: colour correction mode.
inline constexpr char ColorCorrection[] = "C";
// Read and write: colour table.
inline constexpr char ColorTable[] = "C3";
// Read and write: custom colour table.
inline constexpr char CustomColorTable[] = "CX";
// Read and write: test and run mode.
inline constexpr char TestMode[] = "U2";
// Read: the serial address register.
inline constexpr char SerialAddressRegister[] = "U3";
// Read and write: serial data code.
inline constexpr char SerialData[] = "U4";
// Read: the other options register.
inline constexpr char OtherOptions[] = "U5";
// Read: the unit dimming register.
inline constexpr char UnitDimming[] = "UB";
// Read and write: unit type.
inline constexpr char UnitType[] = "UA";
// Read: relayed to a device behind the sign, whose reply ends with EOT and no checksum.
inline constexpr char RelayedRead[] = "U7";

// Written by the site manager's job files and the communications manager's own frames.
// Write: the temperature offset, "-9" to "+9".
inline constexpr char TemperatureOffset[] = "T";
// Write: the automode table.
inline constexpr char AutomodeTable[] = ">";
// Write: the large dots picture entries of the memory configuration.
inline constexpr char LargePictureTable[] = "8";
// Write: the run day table, a file label and two day characters per file.
inline constexpr char RunDayTable[] = "2";
// Write: the run sequence, "DL" and then the file labels in the order they run.
inline constexpr char RunSequence[] = ".";
// Write: the five counter records.
inline constexpr char Counters[] = "5";
// Write: the start of compressed data.
inline constexpr char StartOfCompressedData[] = "s";

} // namespace protocol::SpecialFunctionLabel
