#include "diagnostics/forms/console/DiagnosticsApp.h"
#include "platform/FontConfigPreload.h"
#include "platform/StartUpHeap.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const platform::FontConfigPreload fonts;
    platform::StartUpHeap::reserve();
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    return diagnostics::forms::runDiagnostics(app);
}
