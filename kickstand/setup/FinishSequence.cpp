#include "kickstand/setup/FinishSequence.h"

#include "kickstand/setup/CreateDATFiles.h"
#include "kickstand/setup/SetupFailure.h"
#include "kickstand/setup/UpdateINIs.h"
#include "kickstand/setup/UpdateVenuebookINI.h"

#include "platform/Prompter.h"

namespace kickstand::setup {

void runFinish(KickstandContext &context, const WizardChoices &choices, const SeriesTable &table)
{
    const QString deviceName = deviceNameOf(choices.method);
    const QString siteName = siteNameOf(choices.method);
    UpdateVenuebookINI(context, choices, deviceName);
    const int compatibility = UpdateINIs(context, choices, table);
    if (compatibility == -1) {
        context.prompter.message(QString::fromLatin1(FirstSiteProblem), platform::Prompter::Buttons::Ok,
                                 platform::Prompter::Icon::Critical, QString::fromLatin1(WizardTitle));
        return;
    }
    CreateDATFiles(context, choices, compatibility, siteName, deviceName);
}

} // namespace kickstand::setup
