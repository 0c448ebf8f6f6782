#include "diagnostics/read/TempProbeRead.h"

#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SubDeviceRelay.h"

namespace diagnostics {

namespace {

constexpr char kProbePrefix[] = "Et"; // not the controller's own "ET"

} // namespace

QByteArray DecodeTempProbeReply(const QByteArray &reply)
{
    return "Temp Probe Temperature: " + ReplyCut(reply, kProbePrefix).at(3, 4) + "\r\n";
}

const ReadRow &TempProbeTemperatureRow()
{
    static const ReadRow row{
        .heading = "Read Temp Probe Temperature",
        .command = RelayCommand(RelayDevice::TemperatureProbe, "01", "Ft"),
        .reply = RelayedAnswer(kProbePrefix, 4),
        .decoder = DecodeTempProbeReply,
        .routineName = QStringLiteral("TempProbeTemperature"),
        .commandName = "Temp Probe Temperature",
    };
    return row;
}

} // namespace diagnostics
