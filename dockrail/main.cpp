// The launcher bar: a small bar whose buttons start the suite's programs. One copy runs per
// user: a later start brings the running bar forward and ends.
#include "dockrail/bar/FolderStarter.h"
#include "dockrail/forms/DockrailContext.h"

#include "platform/Folders.h"
#include "platform/FontConfigPreload.h"
#include "platform/SettingsStore.h"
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
    QApplication::setApplicationDisplayName(QLatin1String(dockrail::forms::frmDockrail::Caption));
    // The bar is a tool window, which does not count as a main window: it ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtPrompter prompter;
    platform::QSettingsStore settings;
    dockrail::bar::FolderStarter starter;
    dockrail::forms::DockrailContext context({settings, prompter, starter, platform::Folders::programFolder()});
    switch (context.start()) {
    case dockrail::forms::DockrailContext::Outcome::BroughtForward:
        return 0;
    case dockrail::forms::DockrailContext::Outcome::Failed:
        qWarning("Dockrail: %ls", qUtf16Printable(context.errorString()));
        return 1;
    case dockrail::forms::DockrailContext::Outcome::Running:
        break;
    }
    prompter.setParent(context.bar());
    QObject::connect(context.bar(), &dockrail::forms::frmDockrail::unloaded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // Ended by the session rather than by Exit, the bar still saves what it keeps.
    QObject::connect(&app, &QApplication::aboutToQuit, context.bar(), &QWidget::close);
    return app.exec();
}
