#pragma once

#include <QByteArray>

namespace diagnostics {

class ConfigureRun;

// The code an entry of the dim time lists stands for: entry k of the 144 times (k x 10
// minutes after midnight) is k as two upper-case hexadecimal digits ("00" to "8F"); entry 144
// of cboDimOn, "Always", is "FF"; entry 145, "Never", is "FE". Any other entry: empty.
QByteArray DimTimeCode(int entry);

// "Set Dim Times": the codes of the entries chosen in cboDimOn and cboDimOff under label "/",
// read back and shown, not compared.
void SetDimTime(ConfigureRun &run);

} // namespace diagnostics
