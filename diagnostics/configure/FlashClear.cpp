#include "diagnostics/configure/FlashClear.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/RebootWait.h"
#include "diagnostics/configure/WriteVerifyCycle.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace label = protocol::SpecialFunctionLabel;

void ClearFlash(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("ClearFlash");
    settings.title = "Clear Compact Flash";
    settings.errorPhrase = "Error occurred while sending Clear Compact Flash command.";
    settings.cancelText = "Clear Flash Command Canceled";
    settings.writeLabel = label::MemoryConfiguration;
    settings.writeData = "$$$";
    settings.broadcastLine = "Clear Flash sent to all addresses";

    // Nothing is read back: every address is written, then the signs get one restart wait.
    settings.readBack = false;
    settings.broadcastNote.clear();
    settings.stopBeforeBroadcast = true;
    settings.addressLineHead = "Clear Flash sent to address ";
    settings.afterWrites = [](ConfigureRun &r) {
        RebootWait(r, QStringLiteral("Status: waiting 20 seconds for sign reboot"), 20, true);
    };
    settings.closingLine = "No response from this command\r\nDone";
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
