#pragma once

// Takes every "--<name>=<number>" out of the command line, so that the benchmark library does
// not see it: the last number given (at least 1), or `fallback` when there is none.
int takeCountOption(int &argc, char **argv, const char *name, int fallback);
