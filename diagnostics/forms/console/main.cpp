#include "diagnostics/forms/console/DiagnosticsApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return diagnostics::forms::runDiagnostics(app);
}
