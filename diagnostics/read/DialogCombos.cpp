#include "diagnostics/read/DialogCombos.h"

#include "diagnostics/read/ReadDialogControls.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/Cp1252.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

constexpr int ObjectNotSet = 91;

QString comboOf(ReadReportCycle &cycle, const QString &combo)
{
    if (!cycle.controls())
        throw platform::RunTimeError(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return cycle.controls()->comboText(combo);
}

} // namespace

QByteArray DialogComboText(ReadReportCycle &cycle, const QString &combo)
{
    return platform::Cp1252::fromUnicode(comboOf(cycle, combo));
}

QByteArray DialogTurboField(ReadReportCycle &cycle, const QString &combo)
{
    return TurboField(comboOf(cycle, combo));
}

} // namespace diagnostics
