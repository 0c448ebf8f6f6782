#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The firmware read of a turbo adapter behind each selected sign, on the turbo adapter and
// channel chosen with the dialog's cboTATurbo and cboTAChannel.
namespace diagnostics {

// "Read Turbo Adapter FW": "EU7G" + turbo field + channel + "Fv", "Ev" + 8 + EOT. The turbo
// field is worked out once per run, the channel taken anew for every address.
const ReadRow &TurboAdapterFWRow();

// "EU7G" + turbo field + channel + "Fv".
QByteArray TurboAdapterFWCommand(const QByteArray &turbo, const QByteArray &channel);

// "Turbo Adapter FW: " and the 8 characters after the first "Ev"; a reply without "Ev"
// raises error 5.
QByteArray DecodeTurboAdapterFW(const QByteArray &reply);

} // namespace diagnostics
