#include "diagnostics/forms/console/DiagnosticsApp.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    return diagnostics::forms::runDiagnostics(app);
}
