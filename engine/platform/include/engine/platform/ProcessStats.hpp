#pragma once
/// Figures of the running process for the frame profile: how long it has run and the most memory
/// it has held. Read by measurement code only, never by the simulation.

#include <cstdint>

namespace engine {

/// [s] since the process started running its code (the clock starts while static objects are
/// made, before main; the dynamic loader's work before that is not counted).
double SecondsSinceProcessStart();

/// [bytes] the peak resident set size so far (VmHWM); 0 when the system does not tell.
std::uint64_t PeakResidentBytes();

}  // namespace engine
