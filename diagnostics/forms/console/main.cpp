#include "diagnostics/forms/console/DiagnosticsApp.h"
#include "platform/widgets/DeferredIconStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::DeferredIconStyle::install();
    return diagnostics::forms::runDiagnostics(app);
}
