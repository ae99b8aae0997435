#pragma once

// SIGINT, SIGTERM or SIGHUP came from outside: the run ends, and the program with that signal.
struct EndedBySignal {
    int signal;
};

// From now on SIGINT, SIGTERM and SIGHUP are only noted; the window's event loop then ends
// the run. Should the run not have ended within a grace of seconds, because SDL waits
// without end (for a window manager that never maps the window, say), the signal ends the
// program itself. A signal the program was started with ignored (as a shell does for a
// background job) stays ignored.
void catchEndingSignals();

// Throws EndedBySignal once an ending signal has come.
void endIfSignalled();
