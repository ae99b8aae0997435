#include "display/devices/ending_signals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace {

// Long enough for the event loop's longest sleep (to the clock's next second) and the
// window's closing; a run that takes longer is waiting on something that may never come.
constexpr unsigned graceSeconds = 2;

volatile std::sig_atomic_t endingSignal = 0;

void endAsSignalled(int) {
    std::signal(endingSignal, SIG_DFL);
    std::raise(endingSignal);
}

void noteEndingSignal(int signal) {
    if (endingSignal) return;
    endingSignal = signal;
    struct sigaction action {};
    action.sa_handler = endAsSignalled;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    alarm(graceSeconds);
}

}  // namespace

void catchEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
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
