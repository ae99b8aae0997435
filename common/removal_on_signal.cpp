#include "common/removal_on_signal.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace {

RemovalNote* noted = nullptr;

// Every signal whose default action ends the process, less SIGKILL and SIGSTOP.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal :
         {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
          SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
          SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS})
        sigaddset(&signals, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&signals, signal);
    return signals;
}

void removeNoted() {
    for (const RemovalNote* note = noted; note; note = note->next) unlink(note->path);
}

// A write past the file size limit: the system sends the writer SIGXFSZ as if from itself, and
// the write then fails with EFBIG, which the file reports. Sent by anyone else, or raised, the
// signal ends the program as any other.
bool isOwnWritePastTheSizeLimit(int signal, const siginfo_t& info) {
    return signal == SIGXFSZ && info.si_code == SI_USER && info.si_pid == getpid();
}

// Only async-signal-safe calls. Every signal waits while it runs, so the one raised again at
// its default action ends the program as soon as the handler returns, before a faulting
// instruction can run again.
void removeNotedAndEnd(int signal, siginfo_t* info, void*) {
    if (isOwnWritePastTheSizeLimit(signal, *info)) return;
    removeNoted();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

// A stack of its own for the handler, so that a stack overflowed still has its files removed.
void giveHandlerAStack() {
    static char handlerStack[64 * 1024];
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t ours{};
    ours.ss_sp = handlerStack;
    ours.ss_size = sizeof handlerStack;
    sigaltstack(&ours, nullptr);
}

void handleEndingSignals() {
    giveHandlerAStack();
    const sigset_t signals = endingSignals();
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (sigismember(&signals, signal) != 1) continue;
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0) continue;
        if ((before.sa_flags & SA_SIGINFO) || before.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_sigaction = removeNotedAndEnd;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        action.sa_mask = signals;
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
