/*
 * The handler only stores the signal's number; ordinary code later polls it and throws, since a
 * handler may do very little. The number is never cleared, so every later poll throws again.
 */
#include "display/devices/ending_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t endingSignal = 0;

void noteEndingSignal(int signal) {
    endingSignal = signal;
}

}  // namespace

void catchEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = noteEndingSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

void endIfSignalled() {
    if (endingSignal) throw EndedBySignal{endingSignal};
}
