#pragma once
// Counts the process's heap allocations for the frame profile: the C allocator's entry points are
// replaced by counting ones that hand the work to the C library's own allocator, so what the game,
// the standard library (operator new allocates through malloc), SDL, the GL driver, SQLite and the
// services' threads allocate is all counted. Builds with a sanitizer keep the sanitizer's
// allocator and count nothing (HeapCounting() is false).

#include <cstdint>

namespace Corvane::App {

/// Whether this build counts allocations.
bool HeapCounting();
/// Allocations since the process started, every thread (malloc, calloc, realloc to a new block,
/// the aligned ones); 0 when not counting.
std::uint64_t HeapAllocations();

}  // namespace Corvane::App
