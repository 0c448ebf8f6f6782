#pragma once

#include "diagnostics/actions/LampTestPackets.h"

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// Sends the test picture to the targets of the address selection over the chosen link:
// all signs at once (address "00") or each listed address in turn, three packets each, with
// a report line per target and "Done" at the end. False, after its own report, when Stop,
// a port that does not open, a missing modem or network link, or a failure ended it; the
// packets already sent stay on the signs. Stop is looked at before each listed address and
// before and after each pause between the packets of a target.
bool SendLampTest(DiagnosticsContext &context, const LampTestRequest &request, const LampTestPicture &picture,
                  ResultsBox &results);

// Replaces the picture on the same targets by the text "Lamp Test Complete". Stop and a port
// that does not open end it with their report lines; the link itself is not checked again.
void SendLampTestDone(DiagnosticsContext &context, LampTestSignType type, ResultsBox &results);

} // namespace diagnostics
