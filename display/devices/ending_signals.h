#pragma once

// SIGINT or SIGTERM came from outside: the run ends, and the program with that signal.
struct EndedBySignal {
    int signal;
};

// From now on SIGINT and SIGTERM are only noted; the window's event loop then ends the run.
// A signal the program was started with ignored (as a shell does for a background job)
// stays ignored.
void catchEndingSignals();

// Throws EndedBySignal once an ending signal has come.
void endIfSignalled();
