#include "diagnostics/link/forms/DiagnosticsApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return diagnostics::forms::runDiagnostics(app);
}
