#pragma once

#include <csignal>

// A new file that SIGINT, SIGTERM or SIGHUP removes before the signal ends the program, and
// exit() before the program ends, for as long as it is noted. The first note sets the handler for
// each of those signals still at its default action; a program's own handler, or a signal it was
// started with ignored, is left as it is. The programs make and note their files on one thread.
struct RemovalNote {
    const char* path = nullptr;
    RemovalNote* previous = nullptr;
    RemovalNote* next = nullptr;
};

// While it lives, the signals wait in this thread: a file is made and noted, or removed and
// dropped, with no signal in between.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Both called with the signals held.
void noteForRemoval(RemovalNote& note);
void dropRemovalNote(RemovalNote& note);
