#include "common/removal_on_signal.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace {

RemovalNote* noted = nullptr;

sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    return signals;
}

void removeNoted() {
    for (const RemovalNote* note = noted; note; note = note->next) unlink(note->path);
}

// Only async-signal-safe calls. The handler was reset on entry and the signal waits until it
// returns, so the program then ends with that signal, as it would have without us.
void removeNotedAndEnd(int signal) {
    removeNoted();
    raise(signal);
}

void handleEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = removeNotedAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void noteForRemoval(RemovalNote& note) {
    // exit() leaves the files' owners alive, so their destructors never remove them.
    static const bool handled = (handleEndingSignals(), std::atexit(removeNoted), true);
    (void)handled;
    note.previous = nullptr;
    note.next = noted;
    if (noted) noted->previous = &note;
    noted = &note;
}

void dropRemovalNote(RemovalNote& note) {
    if (note.previous)
        note.previous->next = note.next;
    else if (noted == &note)
        noted = note.next;
    if (note.next) note.next->previous = note.previous;
    note.previous = note.next = nullptr;
}
