#pragma once

class QWidget;

// The news and counter file editors, for the site manager to call from its menu. Each returns
// TRUE (1) when its editor ran to its end, also after Cancel, and FALSE (0) when the chosen
// file could not be read or written; the user has been told why.
#if defined(TICKERBOX_LIBRARY)
#define TICKERBOX_EXPORT __attribute__((visibility("default")))
#else
#define TICKERBOX_EXPORT
#endif

extern "C" {

// Lets the user choose or name a news file (.nws) and edit its settings in a dialog over
// `owner`.
TICKERBOX_EXPORT int EditNewsFile(QWidget *owner);

// Lets the user choose or name a counter file (.ctw) and edit its five counters and target
// files in a sheet over `owner`; the sheet's Help runs the owner's invokable runCommand(int)
// with its Help command, 57670.
TICKERBOX_EXPORT int EditCounterFile(QWidget *owner);

}
