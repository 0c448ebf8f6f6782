#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// "Light Sensor Soft Reset": the sign relays "E," (restart) to its light sensor, addressed
// with the sign's own address, for each selected address or, with All Addresses, for "01" ..
// "FF" one by one (never "00"); a Stop is looked at before each address. Nothing is read
// back: once all resets have gone out, one 5-second wait with Stop disabled for the sensors
// to restart.
void LightSensorReset(ConfigureRun &run);

// "Set Light Sensor Serial Address" of tab member `index`: after an OK to the reminder that
// sensor and sign address must match, the one sign S of the frame relays "E7" + Q to its
// light sensor at the current address P, then asks the sensor at Q for its address and
// reports it. S, P and Q come from the frame's digit lists, read once when Send is pressed;
// a sign address "00" is refused, as it would reach every sign on the line.
void SetLightSensorAddress(ConfigureRun &run, qint16 index);

} // namespace diagnostics
