#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace diagnostics {

class ConfigureRun;
class ConfigureControls;
class DiagnosticsContext;

// One row of the Send dispatch: the option tested, the command it runs, with the argument
// the command takes (the member of a set of like controls, or the port choice).
struct ConfigureCommand {
    QString option;   // ControlName of the option button
    QString method;   // the command's routine
    int argument = 0; // what the routine is given; 0 for routines without argument
    std::function<void(ConfigureRun &)> run;
};

// The 38 commands in the order Send tests their options.
const QList<ConfigureCommand> &ConfigureCommands();

// Send of the configure dialog: clears gCancelFlag and gComPortError, empties the main
// window's results, disables Send, Close and Select Address, makes the network connection
// when TCP/IP is chosen, runs the first command whose option is selected (or says that none
// is), then enables Send and Close, and Select Address unless the selected command names its
// own sign address (Change Sign Address, Set Light Sensor Serial Address).
void ConfigureSend(DiagnosticsContext &context, ConfigureControls &controls);

} // namespace diagnostics
