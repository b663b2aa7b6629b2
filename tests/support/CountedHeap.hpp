#pragma once
// Counts the heap allocations of the test program it is linked into, to prove that some work
// allocates nothing. Linking it replaces the global operator new, so each such test lives in an
// executable of its own.

#include <cstddef>

namespace engine::test {

/// Allocations through the global operator new so far, and those counted in by `CountAllocation`.
std::size_t CountedAllocations();
/// Counts one allocation made around operator new (a library's own allocator hook).
void CountAllocation();

}  // namespace engine::test
