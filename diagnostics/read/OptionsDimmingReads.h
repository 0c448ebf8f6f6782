#pragma once

#include "diagnostics/read/ReadRow.h"

#include "diagnostics/link/FunctionsDecoders.h"

#include <QByteArray>

#include <functional>

// The other options register and the two dimming registers of the family tabs, whose texts
// (but for the unit dimming register's) follow the family of the tab the read was started from.
namespace diagnostics {

class ReadDialogControls;

// "FU5", 26 characters from "EU5"; one line per option, in the texts of the family.
const ReadRow &UnitConfigRegisterRow();
// "F@", 19 characters from "E@", explained in the texts of the family.
const ReadRow &DimmingRegisterRow();
// "FUB", 12 characters from "EUB": off, or the setting.
const ReadRow &UnitDimmingRow();

// The family of the other options register's texts, from the boxes as they stand: the
// 7100/7300/8100/Elderline tab's, then the Wexmoor/Kelvane tab's, else the 8300 tab (the read
// runs only when one of the three is set, so the 8300 tab's own box is not asked).
ControllerFamilyKey UnitConfigFamily(const ReadDialogControls *controls);
// The family of the dimming register's texts: the 7100/7300/8100/Elderline tab's box, then the
// 8300 tab's, then the Wexmoor/Kelvane tab's. None set (unset during the wait): an empty key,
// with which the register is explained without the lines of a family.
ControllerFamilyKey DimmingRegisterFamily(const ReadDialogControls *controls);

// Receives each line, CR LF included, as soon as it is made.
using LineSink = std::function<void(const QByteArray &line)>;

// The other options register's lines for an accepted reply, each given to `sink` as it is
// made: the title, then the options in the texts of `family` ("4410", "4415", any other key
// the 8300 tab's). A one-character option is compared as a number: a digit its table does not
// list writes nothing, anything but a digit raises error 13, the lines before it given.
// A reply without "EU5" raises error 5.
void WriteUnitConfigLines(const QByteArray &reply, const ControllerFamilyKey &family, const LineSink &sink);

// The dimming register explained for `family`, from the first "E@" on (error 5 without it;
// error 13 from the explanation when the photocell's dimming code is not a digit).
QByteArray DecodeDimmingRegisterReply(const QByteArray &reply, const ControllerFamilyKey &family);

// "Unit dimming register OFF" for "0" after "EUB", else "Unit dimming register set to: " and
// the hexadecimal setting in decimal; CR LF. A reply without "EUB" raises error 5.
QByteArray DecodeUnitDimmingReply(const QByteArray &reply);

} // namespace diagnostics
