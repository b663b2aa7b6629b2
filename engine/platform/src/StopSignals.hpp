#pragma once
// SIGINT and SIGTERM during a run: the first asks the app loop to stop after the frame it is in, so
// the run ends as when asked to quit (the game saves and closes its services) and exits with
// 128 + the signal's number; a second of either ends the process at once, as the signal would.
// SDL is told to install no handlers of its own, so a headless run, which reads no SDL events,
// is stopped the same way as a window.

#include <csignal>

namespace engine {

class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that asked the run to stop, 0 while none has.
    static int Caught();
    /// The name of a caught signal ("SIGTERM").
    static const char* Name(int signal);

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace engine
