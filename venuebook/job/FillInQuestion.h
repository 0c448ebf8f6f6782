#pragma once

#include <QByteArray>

namespace venuebook::job {

// What the operator is asked for one fill-in variable that has no value yet.
struct FillInQuestion {
    QByteArray name;            // as the message has it; case counts
    QByteArray siteName;        // the site the job is built for
    QByteArray messageFileName; // the message the variable is in
    QByteArray context;         // the words around the variable, with the variable's name
    QByteArray offered;         // the value confirmed last time for this name; empty for none
};

// The scopes of an answer.
enum FillInScope : int {
    FillInUnanswered = -1,
    FillInThisMessage = 0,
    FillInThisSite = 1,
    FillInAllSites = 2,
};

// The operator's OK: the value typed and where it holds.
struct FillInAnswer {
    QByteArray value;
    int scope = FillInThisMessage;
};

} // namespace venuebook::job
