#include "diagnostics/read/DriverBoardInfoRead.h"

#include "diagnostics/read/DialogCombos.h"
#include "diagnostics/read/DriverBoardLevels.h"
#include "diagnostics/read/DriverBoardReads.h"
#include "diagnostics/read/DriverBoardRelay.h"
#include "diagnostics/read/ReadReportCycle.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/RunTimeError.h"

#include <functional>

namespace diagnostics {

namespace {

const QByteArray FailureLine = "Error occurred while sending Driver Board Info commands.";

ReadRow driverBoardInfoRow(std::function<QLocale()> numbers)
{
    return {
        .heading = "Read Driver Board Info",
        .routineName = QStringLiteral("DriverBoardInfo"),
        .failureLine = FailureLine,
        .addressStep =
            [numbers](ReadReportCycle &cycle, const QByteArray &address) {
                try {
                    cycle.results().append(DriverBoardAddressLine(address,
                                                                  DialogComboText(cycle, kDriverChannelCombo),
                                                                  DialogComboText(cycle, kDriverTurboCombo),
                                                                  DialogComboText(cycle, kDriverBoardCombo)));
                    RunDriverBoardChain(cycle, address, numbers());
                } catch (const platform::RunTimeError &error) {
                    // The chain's reads report their own replies; this read holds none.
                    cycle.reportFailure(error, {.routine = QStringLiteral("DriverBoardInfo"),
                                                .line = FailureLine,
                                                .dumpReply = false});
                }
            },
    };
}

} // namespace

QByteArray DriverBoardAddressLine(const QByteArray &address, const QByteArray &channel, const QByteArray &turbo,
                                  const QByteArray &board)
{
    return "\r\nResponse From Address " + address + " (channel " + channel + ", turbo adapter " + turbo
        + ", driver board " + board + "):\r\n";
}

void RunDriverBoardChain(ReadReportCycle &cycle, const QByteArray &address, const QLocale &numbers)
{
    using Step = std::function<bool(ReadReportCycle &, const QByteArray &)>;
    const Step steps[] = {
        ReadDriverFW,
        [&numbers](ReadReportCycle &c, const QByteArray &a) { return ReadDriverRev(c, a, numbers); },
        ReadDriverStatus,
        ReadDriverTemperature,
        ReadBrightnessLevels,
        ReadCalibrationRecords,
    };
    bool &cancel = cycle.context().globals.gCancelFlag;
    const Step &last = steps[std::size(steps) - 1];
    for (const Step &step : steps) {
        if (cancel)
            return;
        if (!step(cycle, address)) {
            if (&step != &last)
                cancel = true;
            return;
        }
    }
}

const ReadRow &DriverBoardInfoRow()
{
    static const ReadRow row = driverBoardInfoRow([] { return QLocale::system(); });
    return row;
}

ReadRow DriverBoardInfoRow(const QLocale &numbers)
{
    return driverBoardInfoRow([numbers] { return numbers; });
}

} // namespace diagnostics
