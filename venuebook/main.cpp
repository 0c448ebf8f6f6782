// The site manager. One copy runs per user: a later start brings the running copy forward and
// ends.
#include "venuebook/app/MainFrame.h"
#include "venuebook/app/VenuebookContext.h"
#include "venuebook/app/VenuebookTexts.h"

#include "platform/Folders.h"
#include "platform/FontConfigPreload.h"
#include "platform/SingleInstanceClaim.h"
#include "platform/StartUpHeap.h"
#include "platform/widgets/QtPrompter.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const platform::FontConfigPreload fonts;
    platform::StartUpHeap::reserve();
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    QApplication::setApplicationDisplayName(venuebook::app::VenuebookTexts::Title);

    platform::SingleInstanceClaim instance(venuebook::app::VenuebookContext::InstanceName,
                                           QStringLiteral("The running site manager neither answers nor ends."));
    switch (instance.claimOrBringForward()) {
    case platform::SingleInstanceClaim::Outcome::HandedOver:
        return 0;
    case platform::SingleInstanceClaim::Outcome::Failed:
        qWarning("Venuebook: %ls", qUtf16Printable(instance.errorString()));
        return 1;
    case platform::SingleInstanceClaim::Outcome::Instance:
        break;
    }

    platform::QtPrompter prompter;
    venuebook::app::VenuebookContext context({prompter, platform::Folders::programFolder()});
    if (!context.start(instance.channel()))
        return 0;
    prompter.setParent(context.frame());
    return app.exec();
}
