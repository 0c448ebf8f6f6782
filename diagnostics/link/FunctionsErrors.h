#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class Prompter;
class RunTimeError;
} // namespace platform

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// Where a run-time error was caught: the form or module and the routine.
struct ErrorSite {
    QString module;
    QString routine;
    QString generatedIn() const; // "Generated in: <module>, <routine> function"
};

// The error number, CR LF, the description, CR LF CR LF and the "Generated in: " line.
QString ErrorBoxText(const platform::RunTimeError &error, const ErrorSite &site);

// The box a routine's handler shows for a run-time error: the warning with number and
// description, or, for error 5 in a routine that takes a reply apart, the note that the
// reply could not be understood.
void ShowErrorBox(platform::Prompter &prompter, const platform::RunTimeError &error, const ErrorSite &site,
                  bool takesReplyApart = false);

// What a routine's handler does in full: the box, then CR LF and "Error occurred while "
// + `whatFailed` + "." in the results box, then the unrecognised reply when there was one.
struct ErrorReport {
    ErrorSite site;
    QByteArray whatFailed;      // "sending Color Correction command", ...
    bool takesReplyApart = false;
    QByteArray reply;           // the reply received, if any
    QByteArray address;         // the address it came from
    bool setsCancelFlag = false;
};
void ReportError(DiagnosticsContext &context, const platform::RunTimeError &error, const ErrorReport &report,
                 ResultsBox *box);

} // namespace diagnostics
