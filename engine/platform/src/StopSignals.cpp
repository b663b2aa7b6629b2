/*
 * Holds one handler on both signals for the lifetime of a StopSignals object, then restores the
 * previous ones; the handler only records the number that Caught returns.
 */
#include "StopSignals.hpp"

#include <SDL.h>

namespace engine {

namespace {
volatile std::sig_atomic_t caught = 0;

extern "C" void OnStopSignal(int signal) {
    if (caught != 0) {
        // Asked twice: the run is not stopping fast enough, so the signal takes its usual course.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the default action strikes when
        // this returns.
        std::raise(signal);
        return;
    }
    caught = signal;
}
}  // namespace

StopSignals::StopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    caught = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume where possible instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int StopSignals::Caught() {
    return caught;
}

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace engine
