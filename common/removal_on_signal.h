#pragma once

#include <csignal>

// A new file that every signal ending the program removes before it ends it (all but SIGKILL
// and SIGSTOP, which no handler sees: crashes, SIGPIPE, SIGALRM, the user's and the real-time
// signals too), and exit() before the program ends, for as long as it is noted. The first note
// sets the handler for each of those signals still at its default action; a program's own
// handler, or a signal it was started with ignored, is left as it is. The handler removes the
// files with unlink() alone and ends the program with the signal itself, at its default
// action, as it would have ended without us. The programs make and note their files on one
// thread.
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
