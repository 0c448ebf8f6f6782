// The site setup wizard: on first use of the suite it sets up the first sign connection and
// site, then has the site database built from it.
#include "kickstand/forms/KickstandWizard.h"
#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SeriesTable.h"

#include "platform/Clock.h"
#include "platform/FontConfigPreload.h"
#include "platform/ProgramLauncher.h"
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
    platform::QtPrompter prompter;
    platform::ProgramLauncher launcher;
    platform::SystemClock clock;
    kickstand::setup::KickstandContext context{prompter, launcher, clock};
    kickstand::forms::KickstandWizard wizard(context, kickstand::setup::SeriesTable::readShipped());
    QObject::connect(&wizard, &kickstand::forms::KickstandWizard::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!wizard.start())
        return 0;
    return app.exec();
}
