#include "diagnostics/read/TurboAdapterRead.h"

#include "diagnostics/read/DialogCombos.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SubDeviceRelay.h"

namespace diagnostics {

namespace {

const QString TurboCombo = QStringLiteral("cboTATurbo");
const QString ChannelCombo = QStringLiteral("cboTAChannel");
const QString TurboState = QStringLiteral("turbo adapter field");

QByteArray commandFor(ReadReportCycle &cycle, const QByteArray &)
{
    QVariantHash &state = cycle.runState();
    if (!state.contains(TurboState))
        state.insert(TurboState, DialogTurboField(cycle, TurboCombo));
    return TurboAdapterFWCommand(state.value(TurboState).toByteArray(), DialogComboText(cycle, ChannelCombo));
}

} // namespace

QByteArray TurboAdapterFWCommand(const QByteArray &turbo, const QByteArray &channel)
{
    return RelayCommand(RelayDevice::TurboAdapter, turbo + channel, "Fv");
}

QByteArray DecodeTurboAdapterFW(const QByteArray &reply)
{
    return "Turbo Adapter FW: " + ReplyCut(reply, "Ev").at(3, 8) + "\r\n";
}

const ReadRow &TurboAdapterFWRow()
{
    static const ReadRow row{
        .heading = "Read Turbo Adapter FW",
        .reply = RelayedAnswer("Ev", 8),
        .decoder = DecodeTurboAdapterFW,
        .routineName = QStringLiteral("TurboAdapterFW"),
        .commandName = "Turbo Adapter FW",
        .commandFor = commandFor,
    };
    return row;
}

} // namespace diagnostics
