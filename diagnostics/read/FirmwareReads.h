#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The controller's firmware and hardware reads of the 8300 and Wexmoor/Kelvane tabs: its
// firmware record, its running FPGAs and its compact flash card. Every field is shown as the
// controller sends it, byte for byte.
namespace diagnostics {

const ReadRow &ControllerFwRow();      // "Fv", 127 characters from "Ev"
const ReadRow &RunningFpgaRow();       // "FvF", 48 characters from "EvF"
const ReadRow &FlashCardStatusRow();   // "FF", 9 characters from "EF"

// Ten lines, "Firmware Part Number: " to "Turbo FPGA Version: ". Raises error 5 without "Ev".
QByteArray DecodeControllerFirmware(const QByteArray &reply);

// "Controller FPGA:" and its part number and four versions, an empty line, then the same
// for "Turbo FPGA:". Raises error 5 without "EvF".
QByteArray DecodeRunningFpga(const QByteArray &reply);

// "Compact flash card absent" for "0", "Compact flash card present" for "1", else empty
// (the whole text compared).
QByteArray DecodeFlashCard(const QByteArray &status);

// The line of the status character after "EF" (empty for an unknown one), then CR LF.
// Raises error 5 without "EF".
QByteArray DecodeFlashCardReply(const QByteArray &reply);

} // namespace diagnostics
