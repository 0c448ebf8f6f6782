// The sign simulator: a window that shows what a sign would show of the jobs it is handed.
// One copy runs per window class; a later start with the same class brings it forward.
#include "mimicor/app/SimulatorApp.h"
#include "platform/FontConfigPreload.h"
#include "platform/StartUpHeap.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const platform::FontConfigPreload fonts;
    platform::StartUpHeap::reserve();
    mimicor::app::SimulatorApp::Setup setup;
    setup.arguments = mimicor::app::SimulatorApp::commandLine(argc, argv);
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    mimicor::app::SimulatorApp simulator(std::move(setup));
    switch (simulator.start()) {
    case mimicor::app::SimulatorApp::Outcome::BroughtForward:
        return 0;
    case mimicor::app::SimulatorApp::Outcome::Failed:
        qWarning("Mimicor: %ls", qUtf16Printable(simulator.errorString()));
        return 1;
    case mimicor::app::SimulatorApp::Outcome::Running:
        break;
    }
    return app.exec();
}
